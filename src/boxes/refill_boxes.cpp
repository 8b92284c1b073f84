/*
 * Refills the energy meter or adds gold, each in a box of the shared offer layout. Confirming
 * changes the record at once, schedules the save and shrinks the box into the counter concerned.
 */
#include "boxes/refill_boxes.h"

#include <algorithm>

namespace wobble {
namespace {

constexpr Amount kGoldGranted = 1990;
constexpr double kCounterDrop = 40;  // From the top of the screen.

}  // namespace

std::unique_ptr<Box> AddEnergyBox::entry(Services& services) {
  return std::make_unique<AddEnergyBox>(services);
}

AddEnergyBox::AddEnergyBox(Services& services) : OfferBox(services) {
  const bool isFull = services.energy.isFull();
  addOffer(
      isFull ? "addEnergy_0" : "addEnergy", [this] { addEnergyCallback(); }, [this] { flyToCounter(); })
      .setVisible(!isFull);
}

void AddEnergyBox::addEnergyCallback() {
  services_.music.soundButtons();
  Amount& energy = services_.infoSours.Energy;
  // Energy above the restore limit is kept: with a limit of 30, 12 becomes 30 but 35 stays 35.
  energy = std::max(energy, services_.energy.all_theMaxRestoreEnergy);
  saveSoon();
  flyToCounter();
}

void AddEnergyBox::flyToCounter() {
  closeInto({kEnergyCounterX, services_.res.screenHeight - kCounterDrop}, kSmallScale);
}

std::unique_ptr<Box> AddGoldBox::entry(Services& services, Mode mode) {
  return std::make_unique<AddGoldBox>(services, mode);
}

AddGoldBox::AddGoldBox(Services& services, Mode mode) : OfferBox(services) {
  addOffer(
      "addGoldBG", [this] { addGoldCallback(); }, [this, mode] { close(mode); })
      .setScale(kTinyScale);
}

void AddGoldBox::addGoldCallback() {
  services_.music.soundBuyGold();
  services_.infoSours.goldCount += kGoldGranted;
  saveSoon();
  services_.music.soundButtons();
  flyToCounter();
}

// The mode matters to the close button alone: from the wardrobe the box goes at once, without
// shrinking. Confirming shrinks it into the gold counter in either mode.
void AddGoldBox::close(Mode mode) {
  if (mode == Mode::Buy) {
    flyToCounter();
  } else {
    dismiss();
    vanish();
  }
}

void AddGoldBox::flyToCounter() {
  closeInto({kGoldCounterX, services_.res.screenHeight - kCounterDrop}, kSmallScale);
}

}  // namespace wobble
