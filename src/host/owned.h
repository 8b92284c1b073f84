#pragma once

#include <memory>

namespace wobble {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library and gives it back through that library's function.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace wobble
