/*
 * Lays out what the offering boxes share, a picture, a close button and a confirm button that pops
 * in, and gives them a delayed save. What confirming and closing do comes from the derived box.
 */
#include "boxes/offer_box.h"

namespace wobble {
namespace {

constexpr double kConfirmWait = 0.2;
constexpr double kSaveWait = 1.5;

}  // namespace

MenuItem& OfferBox::addOffer(const std::string& picture, std::function<void()> onConfirm,
                             std::function<void()> onClose) {
  addPicture(services_.translation.picture(REPATHBJ + picture), {0, 25});
  addCloseButton({288, 198}, std::move(onClose));

  const auto face = [this](Vec2 scale) {
    auto sprite = std::make_unique<Sprite>(director(), services_.translation.picture(REPATHAN + "ok"));
    sprite->setScale(scale);
    return sprite;
  };
  auto button = util::createUnitItemWithSprite(face({1.3, 1}), face({1.35, 1.1}), {},
                                               [onConfirm = std::move(onConfirm)](int, MenuItem&) { onConfirm(); });
  // Has to come before the move below, which leaves `button` empty.
  popIn(*button, kConfirmWait);
  return addButton(std::move(button), {0, -248});
}

void OfferBox::saveSoon() const {
  // Captures the service alone, since `this` may be gone by then.
  services_.schedule.delayRun(kSaveWait, [&playerInfo = services_.playerInfo] { playerInfo.saveInfoSep(); });
}

}  // namespace wobble
