#pragma once

#include <SDL.h>

namespace wobble {

// Waits until the frame has really been drawn, by reading a pixel back. Without a window, nothing else does.
inline void finish(SDL_Renderer& renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
}

}  // namespace wobble
