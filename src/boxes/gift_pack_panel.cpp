/*
 * Grants a pack of gold and props once, with a flag in the player's record as the guard. The flag
 * hides the button of a panel built after the purchase and turns a later confirmation into a plain
 * close.
 */
#include "boxes/gift_pack_panel.h"

namespace wobble {
namespace {

constexpr Reward kPack{.jinbi = 2999, .jiasu = 2, .xingfen = 2, .jiaqiang = 2, .meihuo = 4};
constexpr double kCatchUpWait = 1.5;
constexpr double kButtonGap = 63;

}  // namespace

GiftPackPanel::GiftPackPanel(Services& services) : Box(services) {
  const Sprite& picture = addPicture(REPATHBJ + "libao_bg.png");
  addCloseButton({352, 192}, [this] { close(); });
  auto ok = util::createButton(services, services.translation.picture(REPATHAN + "ok"),
                               clicking([this] { buyLibao_Callback(); }));
  addButton(std::move(ok), {0, -picture.size().height / 2 - kButtonGap}).setVisible(!isOwned());
}

// The energy services save the record: the catch-up, or the tick while the meter is full.
void GiftPackPanel::buyLibao_Callback() {
  if (!isOwned()) {
    services_.infoSours.grant(kPack);
    services_.infoSours.isBuyLibao = true;
    // Captures the energy service and not the panel, which has shrunk away long before the 1.5
    // seconds are over.
    services_.schedule.delayRun(kCatchUpWait, [&energy = services_.energy] { energy.initEnergyManagement(); });
  }
  close();
}

void GiftPackPanel::close() {
  closeInto({kSideButtonX, services_.res.screenHeight / 2 - 150}, kTinyScale);
}

}  // namespace wobble
