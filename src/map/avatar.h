#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/ui_kit.h"

namespace wobble {

// The player's framed picture, which stands over a level's icon.
class Avatar : public Sprite {
 public:
  Avatar(Director& director, const Services& services);

  // Without a file, or with one that does not load, it shows the default one.
  void showPicture(const std::optional<std::string>& file);
  void standOn(int level) { setPosition(placeOver(level)); }
  // From the level before.
  void walkTo(int level, std::function<void()> onArrival);
  bool isWalking() const { return hasActions(); }

 private:
  Vec2 placeOver(int level) const;

  const Services& services_;
  Sprite& border_;
};

}  // namespace wobble
