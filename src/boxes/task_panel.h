#pragma once

#include <memory>

#include "frame/ui_kit.h"

namespace wobble {

// The task of `all_playingLevel` with its stamp and rewards, on a panel that slides out from under a board.
// Stand it behind the board, on the middle of the board's lower edge. It needs a board of 630 by 270 to hide behind,
// and with its buttons it reaches 205 below that edge.
class TaskPanel : public Node {
 public:
  TaskPanel(Director& director, const Services& services);

  // On the panel's lower edge, `x` right of the middle.
  MenuItem& addButton(std::unique_ptr<MenuItem> button, double x);
  // The stamp of a task that is done waits so long and then comes down on the panel.
  void stampAfter(double seconds);
  // Lays a picture along the panel's lower edge.
  void decorate(const std::string& picture);

 private:
  void addHeading(const std::string& text, Vec2 at, double anchorX);
  void addRewards(const Reward& reward);

  const Services& services_;
  const bool isDone_;
  Node& sheet_;
  Sprite& stamp_;
  Menu& menu_;
};

}  // namespace wobble
