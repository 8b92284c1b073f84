/*
 * Keeps the scene tree: ownership, drawing order, geometry, actions and hit tests. Children stay
 * sorted by depth, and `render` relies on that to draw negative depths before the node itself. A
 * subtree may be built outside a scene; `enter` lists its actions, updates and touch handlers once
 * it is attached. On removal `retire` only marks the subtree, while the director holds the memory
 * until the step ends, so a callback still running in the node can finish.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {

Node::Node(Director& director) : director_(director) {}

Node::~Node() {
  if (alive_) *alive_ = false;
}

void Node::adopt(std::unique_ptr<Node> child, int depth, int tag) {
  Node& added = *child;
  added.parent_ = this;
  added.depth_ = depth;
  // A child added without a tag keeps the one that it already has.
  if (tag != kNoTag) added.tag_ = tag;
  insertByDepth(std::move(child));
  if (scene_ != nullptr) added.enter(*scene_);
}

void Node::insertByDepth(std::unique_ptr<Node> child) {
  // The newcomer goes after its equals: depth 0 among 0, 0, 2 becomes third, in front of its
  // peers.
  const auto place = std::upper_bound(children_.begin(), children_.end(), child->depth_,
                                      [](int depth, const auto& other) { return depth < other->depth_; });
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeOutOfParent() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  // Moved out before the erase, which would otherwise destroy the node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::setDepth(int depth) {
  depth_ = depth;
  if (parent_ != nullptr) parent_->insertByDepth(takeOutOfParent());
}

Node* Node::findChild(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

void Node::removeFromParent() {
  if (parent_ == nullptr || removed_) return;
  // Saved because `retire` clears `scene_`.
  Scene* scene = scene_;
  std::unique_ptr<Node> self = takeOutOfParent();
  parent_ = nullptr;
  retire();
  if (scene != nullptr) scene->forgetRemovedNodesSoon();
  director_.destroyAfterStep(std::move(self));
}

void Node::removeChildByTag(int tag) {
  if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::enter(Scene& scene) {
  scene_ = &scene;
  if (!actions_.empty()) scene.listActing(*this);
  if (update_) scene.listUpdating(*this);
  if (touchHandler_) scene.listListening(*this);
  for (const auto& child : children_) child->enter(scene);
}

void Node::retire() {
  scene_ = nullptr;
  removed_ = true;
  if (alive_) *alive_ = false;
  stopAllActions();
  for (const auto& child : children_) child->retire();
}

std::shared_ptr<const bool> Node::lifeline() {
  // A handle first taken after the removal thus starts out empty.
  if (!alive_) alive_ = std::make_shared<bool>(!removed_);
  return alive_;
}

Transform Node::toParent() const {
  Transform result{{scale_.x, 0}, {0, scale_.y}, position_};
  if (skew_ != 0) result.yAxis.x = std::tan(skew_ * kRadiansPerDegree) * scale_.x;
  if (rotation_ != 0) {
    const double sine = std::sin(rotation_ * kRadiansPerDegree);
    const double cosine = std::cos(rotation_ * kRadiansPerDegree);
    // Scale and skew act first, then the rotation. At 90 degrees the x axis becomes (0, -1), so
    // what pointed right points down.
    result = Transform{{cosine, -sine}, {sine, cosine}, position_} * Transform{result.xAxis, result.yAxis};
  }
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Shifts by the pivot so that the anchor lands on `position_`. With a centred anchor, width 100,
  // scale 2 and x = 10 put the left edge at -90, or at -40 when placed by corner.
  result.origin = result.apply(pivot * -1) + (placedByCorner_ ? pivot : Vec2{});
  return result;
}

Transform Node::toScreen() const {
  return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent();
}

bool Node::isHitBy(Vec2 screenPoint) const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) return false;
    // An ancestor that does not clip counts only for its visibility, as children may reach beyond
    // it.
    if (node != this && !node->clipsChildren_) continue;
    if (!Rect{0, 0, node->size_.width, node->size_.height}.contains(node->toScreen().unapply(screenPoint)))
      return false;
  }
  return true;
}

void Node::runAction(ActionPtr action) {
  if (removed_) return;
  action->start(*this);
  // Each entry has its own allocation, so the reference held in `advanceActions` survives when a
  // callback adds an action and the vector grows.
  actions_.push_back(std::make_unique<Running>(Running{std::move(action), director_.stepCount() + 1}));
  if (scene_ != nullptr) scene_->listActing(*this);
}

void Node::stopAllActions() {
  // Only marks them, since a callback may call this while `advanceActions` walks the list.
  for (const auto& running : actions_) running->stopped = true;
}

bool Node::hasActions() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& running) { return !running->stopped; });
}

void Node::advanceActions() {
  const size_t count = actions_.size();  // A callback may add more, which wait for the next step.
  for (size_t i = 0; i < count; ++i) {
    Running& running = *actions_[i];
    if (running.stopped || running.paused || running.firstStep > director_.stepCount()) continue;
    // Any result means finished, even 0 seconds left over; the leftover time is dropped here.
    if (running.action->advance(*this, kStepSeconds, running.stopped)) running.stopped = true;
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

void Node::setUpdate(std::function<void()> update) {
  if (scene_ != nullptr && !update_) scene_->listUpdating(*this);
  update_ = std::move(update);
}

void Node::setTouchHandler(TouchHandler handler) {
  const bool isFirst = !touchHandler_;
  touchHandler_ = std::make_unique<TouchHandler>(std::move(handler));
  if (scene_ != nullptr && isFirst) scene_->listListening(*this);
}

void Node::render(DrawList& list, const Transform& parentToScreen, double parentOpacity, Rect clip) const {
  const double opacity = parentOpacity * opacity_;
  if (!visible_ || opacity <= 0) return;
  const Transform transform = parentToScreen * toParent();
  const Rect innerClip = clipsChildren_ ? clip.intersection(transform.bounds(size_)) : clip;
  if (clipsChildren_) list.emplace_back(DrawClip{innerClip});
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->depth_ < 0; ++child)
    (*child)->render(list, transform, opacity, innerClip);
  draw(list, transform, opacity);
  for (; child != children_.end(); ++child) (*child)->render(list, transform, opacity, innerClip);
  // Clips do not nest in the list, so the outer area is set again for what follows.
  if (clipsChildren_) list.emplace_back(DrawClip{clip});
}

}  // namespace engine
