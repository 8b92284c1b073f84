#pragma once

#include "engine/director.h"
#include "host/renderer.h"
#include "playtest/headless_host.h"

namespace wobble {

// Takes pictures of a headless game with the real renderer.
class Camera {
 public:
  explicit Camera(HeadlessHost& host)
      : window_(host.options.size, Window::Mode::Offscreen), renderer_(window_, host.pictures, host.typesetter) {}

  Bitmap photograph(const engine::Director& director) {
    engine::DrawList list;
    director.draw(list);
    return renderer_.photograph(list, director.visibleArea());
  }

 private:
  Window window_;
  Renderer renderer_;
};

}  // namespace wobble
