#pragma once

#include <optional>
#include <vector>

#include "battle_screen/tutorial/guide_overlay.h"
#include "battle_screen/tutorial/script.h"

namespace wobble {

// A jelly that a lesson needs in its level's layout.
struct Role {
  int jelly;
  std::optional<Side> side;  // It must still have this at each step that names it.
  std::optional<Kind> kind;
};

// What one level teaches.
struct Lesson {
  int level;
  // Shows the opening and writes the script.
  void (*begin)(Script& script, GuideOverlay& guide);
  std::vector<Role> roles;
};

std::optional<Lesson> lessonOf(int level);

}  // namespace wobble
