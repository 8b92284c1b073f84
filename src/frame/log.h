#pragma once

#include <string_view>

#include "engine/platform.h"

namespace wobble {

// Switch on to hear the game's own checks of its data.
constexpr bool limit_log = false;

namespace util {

inline void cclog(engine::Console& console, std::string_view message) {
  if (limit_log) console.print(message);
}

}  // namespace util
}  // namespace wobble
