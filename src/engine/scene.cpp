/*
 * Drives the actions and updates of a tree's nodes and passes touches to those that listen. The
 * three node lists hold plain pointers, so a removed node has to be swept out by
 * `forgetRemovedNodes` before it is destroyed. A touch is settled in `beginTouch`, which collects
 * the claimants; later phases go to them alone, through handles, because a node may be gone by
 * then.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"

namespace engine {

Scene::Scene(Director& director) : Node(director) {
  scene_ = this;
}

PausedActions Scene::pauseAllRunningActions() {
  PausedActions paused;
  for (Node* node : acting_) {
    bool wasRunning = false;
    // The exchange pauses the action and tells whether it was running. A node whose actions were
    // all paused already is left out, so resuming this pause does not wake what an earlier one
    // stopped there.
    for (const auto& running : node->actions_) wasRunning |= !std::exchange(running->paused, true);
    if (wasRunning) paused.emplace_back(*node);
  }
  return paused;
}

void Scene::resumeActions(const PausedActions& paused) {
  for (const Handle<Node>& node : paused) {
    if (!node) continue;
    for (const auto& running : node->actions_) running->paused = false;
  }
}

void Scene::listActing(Node& node) {
  // The flag keeps a node from being listed twice, and so from advancing twice in a step, when it
  // starts several actions.
  if (!std::exchange(node.listedAsActing_, true)) acting_.push_back(&node);
}

void Scene::listListening(Node& node) {
  listening_.push_back(&node);
  touchInterrupted_ |= node.touchHandler_->modal;
}

void Scene::runActions() {
  const size_t count = acting_.size();  // A callback may list more.
  // Goes by index because a callback that lists a node may make the vector reallocate, which would
  // invalidate iterators.
  for (size_t i = 0; i < count; ++i) acting_[i]->advanceActions();
  std::erase_if(acting_, [](Node* node) {
    node->listedAsActing_ = !node->actions_.empty();
    return !node->listedAsActing_;
  });
}

void Scene::runUpdates() {
  const size_t count = updating_.size();
  for (size_t i = 0; i < count; ++i) {
    // An update earlier in this pass may have removed the node, which stays listed until the
    // sweep.
    if (!updating_[i]->removed_) updating_[i]->update_();
  }
}

void Scene::touch(TouchPhase phase, Vec2 point) {
  if (phase == TouchPhase::Began) {
    beginTouch(point);
    return;
  }
  if (phase == TouchPhase::Ended && touchInterrupted_) phase = TouchPhase::Cancelled;
  // The listeners run over a separate list, so they may change `claimants_` safely. At the end of
  // a touch it is emptied first, which leaves it clear for the next one.
  const std::vector<Handle<Node>> claimants = phase == TouchPhase::Moved ? claimants_ : std::exchange(claimants_, {});
  for (const Handle<Node>& node : claimants) {
    if (!node) continue;
    const TouchHandler& handler = *node->touchHandler_;
    const auto& finished = phase == TouchPhase::Cancelled && handler.cancelled ? handler.cancelled : handler.ended;
    if (const auto& listener = phase == TouchPhase::Moved ? handler.moved : finished) listener(point);
  }
}

void Scene::beginTouch(Vec2 point) {
  touchInterrupted_ = false;
  // Works on a copy, since a handler may add listeners. Reversing before the stable sort puts the
  // latest first among equals: A at 0, B at -128 and C at 0, joined in that order, are asked as B,
  // C, A.
  std::vector<Node*> asked(listening_.rbegin(), listening_.rend());
  std::stable_sort(asked.begin(), asked.end(),
                   [](Node* a, Node* b) { return a->touchHandler_->priority < b->touchHandler_->priority; });
  for (Node* node : asked) {
    if (node->removed_) continue;
    const Claim claim = node->touchHandler_->began(point);
    if (claim != Claim::Refuse) claimants_.emplace_back(*node);
    if (claim == Claim::Swallow) return;
  }
}

void Scene::forgetRemovedNodes() {
  if (!std::exchange(holdsRemovedNodes_, false)) return;
  for (std::vector<Node*>* list : {&acting_, &updating_, &listening_}) {
    std::erase_if(*list, [](Node* node) { return node->removed_; });
  }
}

Layer::Layer(Director& director) : Node(director) {
  setSize(director.designSize());
  placeByCorner();
}

void Layer::swallowTouches(int priority) {
  setTouchHandler({.priority = priority, .began = [](Vec2) { return Claim::Swallow; }, .modal = true});
}

}  // namespace engine
