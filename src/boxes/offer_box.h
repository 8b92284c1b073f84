#pragma once

#include "boxes/box.h"

namespace wobble {

// One picture that says what the player gets, a confirm button that grants it, and a close button.
class OfferBox : public Box {
 protected:
  using Box::Box;

  // Returns the confirm button, which makes no sound of its own.
  MenuItem& addOffer(const std::string& picture, std::function<void()> onConfirm, std::function<void()> onClose);
  // Whatever becomes of the box or its scene meanwhile.
  void saveSoon() const;
};

}  // namespace wobble
