#pragma once

#include "frame/ui_kit.h"

namespace wobble {

// The start screen: the poster, and the button that loads the world map.
class LoginPage : public Layer {
 public:
  static std::unique_ptr<LoginPage> entry(Services& services) { return std::make_unique<LoginPage>(services); }

  explicit LoginPage(Services& services);

 private:
  void addStartButton();
  void startLoading(MenuItem& button);

  Services& services_;
  int frame_ = 0;
};

}  // namespace wobble
