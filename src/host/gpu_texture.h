#pragma once

#include <SDL.h>

#include "host/bitmap.h"
#include "host/owned.h"

namespace wobble {

using GpuTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Empty when the renderer cannot hold the bitmap.
inline GpuTexture upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
  GpuTexture texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (texture) {
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace wobble
