#pragma once

#include "boxes/box.h"

namespace wobble {

// Offers the one-time pack of gold and props, which also doubles the energy meter for good.
class GiftPackPanel : public Box {
 public:
  explicit GiftPackPanel(Services& services);

 private:
  bool isOwned() const { return services_.infoSours.isBuyLibao.value_or(false); }
  void buyLibao_Callback();
  void close();
};

}  // namespace wobble
