#pragma once

#include "boxes/box.h"

namespace wobble {

// A list that explains the jellies, the props, infection and freezing.
class HelpBox : public Box {
 public:
  static std::unique_ptr<Box> entry(Services& services);

  explicit HelpBox(Services& services);
};

}  // namespace wobble
