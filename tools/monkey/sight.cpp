/*
 * Sorts the enabled buttons on the screen into those a player can press and those that are
 * covered. It relies on the shown nodes running from back to front: the frontmost box is sought
 * from the end, and has to be known before the buttons are judged against it.
 */
#include "monkey/sight.h"

#include <algorithm>

#include "playtest/screen_contents.h"

namespace wobble::monkey {
namespace {

constexpr double kSmallestButton = 30;

// The node itself or the nearest of its ancestors that is a T.
template <class T>
T* enclosing(Node* node) {
  while (node != nullptr && dynamic_cast<T*>(node) == nullptr) node = node->parent();
  return dynamic_cast<T*>(node);
}

}  // namespace

Sight::Sight(HeadlessGame& game) {
  const std::vector<ShownNode> contents = screenContents(game.director());
  for (auto shown = contents.rbegin(); shown != contents.rend() && box == nullptr; ++shown)
    box = enclosing<Box>(shown->node);

  for (auto shown = contents.begin(); shown != contents.end(); ++shown) {
    isDimmed |= shown->picture.ends_with("menghui.png");
    SeenButton button{shown->box};
    if (shown->enabled != true || !game.director().visibleArea().contains(button.centre())) continue;
    if (!shown->node->isHitBy(button.centre())) continue;
    // What is drawn on a button follows it directly in the list, so the run ends at the first node
    // that belongs to another item or to none.
    for (auto face = shown; face != contents.end() && enclosing<MenuItem>(face->node) == shown->node; ++face)
      button.pictures += face->picture;
    const auto liesOver = [&](const ShownNode& later) {
      return later.enabled == true && later.node->isHitBy(button.centre());
    };
    // With a box open, buttons outside it count as covered even where nothing lies over them.
    const bool isCovered = shown->box.height < kSmallestButton || enclosing<Box>(shown->node) != box ||
                           std::any_of(shown + 1, contents.end(), liesOver);
    (isCovered ? coveredButtons : buttons).push_back(button);
  }
}

std::optional<Vec2> Sight::find(std::string_view picture) const {
  for (const SeenButton& button : buttons) {
    if (button.pictures.find(picture) != std::string::npos) return button.centre();
  }
  return std::nullopt;
}

}  // namespace wobble::monkey
