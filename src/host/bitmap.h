#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/owned.h"

namespace wobble {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// In the byte order that textures take without conversion; not premultiplied.
struct Pixel {
  uint8_t blue = 0, green = 0, red = 0, alpha = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  friend bool operator==(PixelRect, PixelRect) = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
  int width = 0, height = 0;
  bool opaque = false;
  std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<size_t>(width) * height);

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Shares the bitmap's pixels.
Surface surfaceOver(const Bitmap& bitmap);

std::optional<Bitmap> loadBitmap(const std::filesystem::path& file);
// For a file from outside: a PNG, JPEG or GIF whose header promises a modest size, checked before it is decoded.
std::optional<Bitmap> loadForeignBitmap(const std::filesystem::path& file);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

// Half the width and height, rounded up.
Bitmap halved(const Bitmap& bitmap);
// Rectangles, apart from each other, that hold all that is not fully transparent.
std::vector<PixelRect> paintedAreas(const Bitmap& bitmap);

}  // namespace wobble
