#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

// The nodes whose actions one pause has stopped.
using PausedActions = std::vector<Handle<Node>>;

// The root of a tree of nodes; it knows which of them act, update and listen.
class Scene : public Node {
 public:
  explicit Scene(Director& director);

  // Holds the actions that run now; those started afterwards run as usual.
  PausedActions pauseAllRunningActions();
  static void resumeActions(const PausedActions& paused);

 private:
  friend class Director;
  friend class Node;

  void listActing(Node& node);
  void listUpdating(Node& node) { updating_.push_back(&node); }
  void listListening(Node& node);
  void forgetRemovedNodesSoon() { holdsRemovedNodes_ = true; }

  void runActions();
  void runUpdates();
  void touch(TouchPhase phase, Vec2 point);
  void beginTouch(Vec2 point);
  void forgetRemovedNodes();

  std::vector<Node*> acting_;
  std::vector<Node*> updating_;
  std::vector<Node*> listening_;
  std::vector<Handle<Node>> claimants_;
  bool holdsRemovedNodes_ = false;
  bool touchInterrupted_ = false;
};

// A node of the design size that is placed by its lower left corner and scales about its centre.
class Layer : public Node {
 public:
  explicit Layer(Director& director);

  // Nothing that is asked after this layer gets a touch.
  void swallowTouches(int priority = kWidgetPriority);
};

}  // namespace engine
