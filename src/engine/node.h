#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/touch.h"

namespace engine {

class Director;
class Scene;

constexpr int kNoTag = -1;

// Where and how a new child joins its parent.
struct Placement {
  Vec2 at;
  int depth = 0;
  int tag = kNoTag;
  double scale = 1;
  bool visible = true;
};

// A thing in the scene tree. It owns its children and its actions, and acts only while it is in the running scene.
class Node {
 public:
  explicit Node(Director& director);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Director& director() const { return director_; }

  // Makes a T from the director and the arguments, as a child: `add<Sprite>({.at = {10, 20}, .depth = 2}, "a.png")`.
  template <class T, class... Arguments>
  T& add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<T>(director_, std::forward<Arguments>(arguments)...);
    child->setPosition(placement.at);
    child->setScale(placement.scale);
    child->setVisible(placement.visible);
    return addChild(std::move(child), placement.depth, placement.tag);
  }

  template <class T>
  T& addChild(std::unique_ptr<T> child, int depth = 0, int tag = kNoTag) {
    T& added = *child;
    adopt(std::move(child), depth, tag);
    return added;
  }

  // The first child with the tag, if it is a T.
  template <class T = Node>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }

  // For good, with its children and actions. Safe inside any callback: the memory lasts to the end of the step.
  void removeFromParent();
  void removeChildByTag(int tag);
  Node* parent() const { return parent_; }
  // In drawing order. Those of negative depth are drawn behind the node itself.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int depth() const { return depth_; }
  // Puts the node in front of its siblings of that depth.
  void setDepth(int depth);

  // Where the anchor stands in the parent's space, whose origin is the parent's lower left corner.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  // The point that the node turns and scales about, from (0, 0) at the lower left to (1, 1); the centre at first.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  // Degrees clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }
  // Degrees by which the top leans to the right.
  double skew() const { return skew_; }
  void setSkew(double degrees) { skew_ = degrees; }
  // From 0 to 1; the children fade with it.
  double opacity() const { return opacity_; }
  void setOpacity(double opacity) { opacity_ = opacity; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // What lies outside the node's own rectangle is then neither drawn nor touched.
  void setClipsChildren(bool clips) { clipsChildren_ = clips; }

  Transform toParent() const;
  Transform toScreen() const;
  // The upright rectangle round the node, in its parent's space.
  Rect boundingBox() const { return toParent().bounds(size_); }
  // Whether the node is shown and the screen point lies on a part of it that is not clipped away.
  bool isHitBy(Vec2 screenPoint) const;

  // The action starts from the state of this moment and first advances in the next step.
  void runAction(ActionPtr action);
  void stopAllActions();
  bool hasActions() const;
  // Called once a step, after actions and timers. A node has one for life.
  void setUpdate(std::function<void()> update);
  // A node has one for life.
  void setTouchHandler(TouchHandler handler);

  // Appends the node and its children to the frame.
  void render(DrawList& list, const Transform& parentToScreen, double parentOpacity, Rect clip) const;
  // What handles watch.
  std::shared_ptr<const bool> lifeline();

 protected:
  virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/, double /*opacity*/) const {}
  // The position then names the lower left corner, though the node still scales about its anchor.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  friend class Scene;

  struct Running {
    ActionPtr action;
    int64_t firstStep = 0;
    bool stopped = false;
    bool paused = false;
  };

  void adopt(std::unique_ptr<Node> child, int depth, int tag);
  void insertByDepth(std::unique_ptr<Node> child);
  std::unique_ptr<Node> takeOutOfParent();
  Node* findChild(int tag) const;
  void enter(Scene& scene);
  void retire();
  void advanceActions();

  Director& director_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Running>> actions_;
  std::function<void()> update_;
  std::unique_ptr<TouchHandler> touchHandler_;
  std::shared_ptr<bool> alive_;

  Vec2 position_;
  Vec2 anchor_{0.5, 0.5};
  Vec2 scale_{1, 1};
  Size size_;
  double rotation_ = 0;
  double skew_ = 0;
  double opacity_ = 1;
  int depth_ = 0;
  int tag_ = kNoTag;
  bool visible_ = true;
  bool clipsChildren_ = false;
  bool placedByCorner_ = false;
  bool removed_ = false;
  bool listedAsActing_ = false;
};

}  // namespace engine
