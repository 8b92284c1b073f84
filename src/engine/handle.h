#pragma once

#include <memory>

namespace engine {

// A reference to a node that reads as empty once the node has been removed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& node) : node_(&node), alive_(node.lifeline()) {}  // NOLINT(google-explicit-constructor)

  T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // Removes the node from its parent, if it is still there.
  void remove() const {
    if (T* node = get()) node->removeFromParent();
  }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
