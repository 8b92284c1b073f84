#pragma once

#include "boxes/offer_box.h"

namespace wobble {

// Fills the energy meter. A full meter gets a picture of its own and no confirm button.
class AddEnergyBox : public OfferBox {
 public:
  static std::unique_ptr<Box> entry(Services& services);

  explicit AddEnergyBox(Services& services);

 private:
  void addEnergyCallback();
  void flyToCounter();
};

// Adds gold.
class AddGoldBox : public OfferBox {
 public:
  // Who opened it: the map's gold counter, or the wardrobe.
  enum class Mode { Buy, Shop };

  static std::unique_ptr<Box> entry(Services& services, Mode mode);

  AddGoldBox(Services& services, Mode mode);

 private:
  void addGoldCallback();
  void close(Mode mode);
  void flyToCounter();
};

}  // namespace wobble
