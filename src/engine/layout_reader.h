#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

// A node of a layout file, known by its name.
class LayoutNode : public Sprite {
 public:
  LayoutNode(Director& director, std::string name) : Sprite(director), name_(std::move(name)) {}

  // This node or the first below it that has the name.
  LayoutNode* find(std::string_view name);

 private:
  std::string name_;
};

// Builds the tree that a layout file describes: {"name", "x", "y", "picture", "children"}, each optional. A picture is
// centred on its point. A text that is no layout gives an empty node.
std::unique_ptr<LayoutNode> readLayout(Director& director, std::string_view json);

}  // namespace engine
