#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"

namespace wobble {

// A picture, a label or a button of the running scene. It is good until the next step.
struct ShownNode {
  engine::Node* node;
  engine::Rect box;     // In touch coordinates. A label's is only its anchor point: its size takes a typesetter.
  std::string picture;  // A resource path or a frame's name.
  std::string text;
  std::optional<bool> enabled;  // For a button.
};

// What is visible, in drawing order, though it may be covered or scrolled out of sight. A button comes before its
// faces.
std::vector<ShownNode> screenContents(engine::Director& director);

}  // namespace wobble
