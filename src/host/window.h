#pragma once

#include <SDL.h>

#include "engine/geometry.h"
#include "host/bitmap.h"
#include "host/owned.h"

namespace wobble {

// An SDL window with its renderer. Making one throws, with a line for the player, when there is no display.
class Window {
 public:
  enum class Mode {
    Resizable,
    Fullscreen,
    Offscreen,  // Needs no display.
  };

  Window(engine::Size size, Mode mode);

  SDL_Renderer& renderer() const { return *renderer_; }
  engine::Size pixelSize() const;
  // On a high-density display, events measure in points of several pixels.
  engine::Vec2 toPixels(engine::Vec2 point) const;
  void setIcon(const Bitmap& icon);
  Bitmap readPixels() const;
  void present() { SDL_RenderPresent(renderer_.get()); }

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace wobble
