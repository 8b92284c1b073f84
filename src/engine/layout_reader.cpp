/*
 * Turns JSON text into a tree of sprites, built recursively, that can then be searched by name.
 */
#include "engine/layout_reader.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::unique_ptr<LayoutNode> build(Director& director, const nlohmann::json& entry) {
  auto node = std::make_unique<LayoutNode>(director, entry.value("name", ""));
  node->setPosition({entry.value("x", 0.0), entry.value("y", 0.0)});
  if (entry.contains("picture")) node->setPicture(entry.at("picture").get<std::string>());
  for (const auto& child : entry.value("children", nlohmann::json::array())) node->addChild(build(director, child));
  return node;
}

}  // namespace

LayoutNode* LayoutNode::find(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children()) {
    // The search goes depth first in drawing order; a child of another type is skipped together
    // with what lies below it.
    auto* named = dynamic_cast<LayoutNode*>(child.get());
    if (LayoutNode* found = named != nullptr ? named->find(name) : nullptr) return found;
  }
  return nullptr;
}

std::unique_ptr<LayoutNode> readLayout(Director& director, std::string_view json) {
  try {
    return build(director, nlohmann::json::parse(json));
  } catch (const nlohmann::json::exception&) {
    // Broken JSON and a field of the wrong type both end here, and the nodes built so far are
    // freed.
    return std::make_unique<LayoutNode>(director, "");
  }
}

}  // namespace engine
