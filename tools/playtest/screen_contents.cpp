/*
 * Walks the running scene from its root, carrying each parent's transform down, and lists what it
 * meets in the order of drawing.
 */
#include "playtest/screen_contents.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace wobble {
namespace {

using engine::Node;

void collect(Node& node, const engine::Transform& parentToScreen, std::vector<ShownNode>& shown) {
  // Leaves out the whole subtree, so a visible child of a hidden node is not listed.
  if (!node.isVisible() || node.opacity() <= 0) return;
  const engine::Transform toScreen = parentToScreen * node.toParent();
  const engine::Rect box = toScreen.bounds(node.size());
  if (const auto* button = dynamic_cast<engine::MenuItem*>(&node)) {
    // A button counts as enabled only when its direct parent is a menu and that menu is enabled
    // too.
    const auto* menu = dynamic_cast<engine::Menu*>(node.parent());
    shown.push_back({&node, box, "", "", button->isEnabled() && menu != nullptr && menu->isEnabled()});
  }
  // Relies on the children being sorted by depth. With depths -1, 0 and 2, the first is listed
  // before the node's own picture or text, and the same iterator then goes on with the other two.
  auto child = node.children().begin();
  for (; child != node.children().end() && (*child)->depth() < 0; ++child) collect(**child, toScreen, shown);
  if (const auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite != nullptr && sprite->frame().texture) {
    shown.push_back({&node, box, node.director().pictures().nameOf(sprite->frame())});
  }
  if (const auto* label = dynamic_cast<engine::Label*>(&node); label != nullptr && !label->text().empty()) {
    shown.push_back({&node, box, "", label->text()});
  }
  for (; child != node.children().end(); ++child) collect(**child, toScreen, shown);
}

}  // namespace

std::vector<ShownNode> screenContents(engine::Director& director) {
  std::vector<ShownNode> shown;
  collect(director.runningScene(), {}, shown);
  return shown;
}

}  // namespace wobble
