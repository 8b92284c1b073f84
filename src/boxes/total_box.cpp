/*
 * Builds one of three panels and grows it over the map, the wardrobe from a side button and the
 * others from where they stand. Calendar and wardrobe keep references into this object, so it must
 * outlive them.
 */
#include "boxes/total_box.h"

#include "boxes/gift_pack_panel.h"
#include "boxes/sign_in_panel.h"
#include "boxes/wardrobe_panel.h"

namespace wobble {

void TotalBox::open(Node& map, Kind kind) {
  hideOpenerButtons(map);
  Box& panel = Box::openOver(map, entry(kind));
  const Vec2 wardrobeButton{kSideButtonX, services_.res.screenHeight / 2 + 150};
  panel.growFrom(kind == Kind::Shop ? wardrobeButton : panel.position(), kSmallScale);
}

std::unique_ptr<Box> TotalBox::entry(Kind kind) {
  if (kind == Kind::Qiandao) return std::make_unique<SignInPanel>(services_, daysInFlight_);
  if (kind == Kind::Shop) return std::make_unique<WardrobePanel>(services_, currentSelect);
  return std::make_unique<GiftPackPanel>(services_);
}

}  // namespace wobble
