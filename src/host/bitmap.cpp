/*
 * Decodes pictures into BGRA pixels through SDL_image, saves them as PNG, halves them and finds
 * the parts that hold paint. Both loaders end in the same conversion, but the one for foreign
 * files first bounds the file's size and the side that its header declares. SDL reaches a bitmap's
 * memory through a borrowed surface, so a blit to that surface fills the bitmap itself.
 */
#include "host/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace wobble {
namespace {

constexpr int kLongestForeignSide = 2048;
constexpr uintmax_t kLargestForeignFile = uintmax_t{16} << 20;

std::optional<Bitmap> toBitmap(const Surface& decoded) {
  if (!decoded) return std::nullopt;
  const SDL_PixelFormat& format = *decoded->format;
  Bitmap bitmap{decoded->w, decoded->h,
                format.Amask == 0 && format.palette == nullptr && SDL_HasColorKey(decoded.get()) == SDL_FALSE};
  // Blending would multiply the colours by their alpha on the way into the zeroed bitmap; this
  // copies all four channels as they are.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
  return bitmap;
}

// The longer side that a picture's header declares; 0 for an unknown format.
int64_t declaredSide(std::string_view bytes) {
  // Reading past the end gives 0, so a cut-off header ends the loops below instead of overrunning
  // the bytes.
  const auto byte = [&](size_t at) -> int64_t { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; };
  const auto big16 = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
  const auto big32 = [&](size_t at) { return big16(at) << 16 | big16(at + 2); };
  const auto little16 = [&](size_t at) { return byte(at + 1) << 8 | byte(at); };

  if (bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12) return std::max(big32(16), big32(20));
  // If byte 10 is 0xF7, the palette takes 6 << 7 = 768 bytes and the scan starts at 13 + 768 =
  // 781.
  if (bytes.starts_with("GIF8")) {
    // The first frame has a size of its own, behind the palette and any extension blocks.
    size_t at = 13 + ((byte(10) & 0x80) != 0 ? 6 << (byte(10) & 7) : 0);
    // An extension is '!', a label and blocks that begin with their length; a length of 0 ends it.
    for (; byte(at) == '!'; ++at) {
      for (at += 2; byte(at) != 0;) at += byte(at) + 1;
    }
    return byte(at) == ',' ? std::max(little16(at + 5), little16(at + 7)) : 0;
  }
  if (bytes.starts_with("\xFF\xD8")) {
    constexpr int kFirstFrameMarker = 0xC0, kLastFrameMarker = 0xC2;
    // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 is
    // followed by one at 20.
    for (size_t at = 2; byte(at) == 0xFF && byte(at + 1) != 0xFF && big16(at + 2) >= 2; at += 2 + big16(at + 2)) {
      if (byte(at + 1) >= kFirstFrameMarker && byte(at + 1) <= kLastFrameMarker)
        return std::max(big16(at + 5), big16(at + 7));
    }
  }
  return 0;
}

// Colours count by their opacity, so that what cannot be seen does not tint the edges.
Pixel average(const std::array<Pixel, 4>& pixels) {
  unsigned blue = 0, green = 0, red = 0, alpha = 0;
  for (const Pixel pixel : pixels) {
    blue += pixel.blue * pixel.alpha;
    green += pixel.green * pixel.alpha;
    red += pixel.red * pixel.alpha;
    alpha += pixel.alpha;
  }
  if (alpha == 0) return {};
  // Adding half the divisor rounds to nearest. One pixel of red 200 and alpha 255 among three
  // transparent ones gives red 200 and alpha 64.
  const auto share = [&](unsigned sum) { return static_cast<uint8_t>((sum + alpha / 2) / alpha); };
  return {share(blue), share(green), share(red), static_cast<uint8_t>((alpha + 2) / 4)};
}

// Smooth scaling mixes transparent pixels into their neighbours; left black, they would draw a dark fringe.
void bleedColours(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).alpha > 0) continue;
      Pixel colour = average({bitmap.at(std::max(x - 1, 0), y), bitmap.at(std::min(x + 1, bitmap.width - 1), y),
                              bitmap.at(x, std::max(y - 1, 0)), bitmap.at(x, std::min(y + 1, bitmap.height - 1))});
      // With alpha 0 the pixel stays invisible and has no weight when its neighbours are averaged
      // later in this pass, so colour spreads by one pixel only.
      colour.alpha = 0;
      bitmap.at(x, y) = colour;
    }
  }
}

bool isPainted(const Bitmap& bitmap, PixelRect area) {
  constexpr int kMargin = 4;  // Scaling smears paint this far.
  const int left = std::max(area.x - kMargin, 0);
  const int right = std::min(area.x + area.width + kMargin, bitmap.width);
  for (int y = std::max(area.y - kMargin, 0); y < std::min(area.y + area.height + kMargin, bitmap.height); ++y) {
    for (int x = left; x < right; ++x) {
      if (bitmap.at(x, y).alpha > 0) return true;
    }
  }
  return false;
}

// Lets the area above grow downward where the two line up.
void addArea(std::vector<PixelRect>& areas, PixelRect area) {
  const auto above = std::ranges::find_if(areas, [&](PixelRect other) {
    return other.x == area.x && other.width == area.width && other.y + other.height == area.y;
  });
  if (above == areas.end()) {
    areas.push_back(area);
  } else {
    above->height += area.height;
  }
}

}  // namespace

// The pixels are neither copied nor owned: the bitmap must outlive the surface, and its vector
// must not be reallocated meanwhile. The const is cast away because SDL takes a plain pointer, and
// toBitmap does write through it.
Surface surfaceOver(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_BGRA32));
}

std::optional<Bitmap> loadBitmap(const std::filesystem::path& file) {
  return toBitmap(Surface(IMG_Load(file.c_str())));
}

std::optional<Bitmap> loadForeignBitmap(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestForeignFile) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  const int64_t side = declaredSide(bytes);
  if (side == 0 || side > kLongestForeignSide) return std::nullopt;
  // Decodes the very bytes that were checked, not the file again. The 1 makes SDL_image close the
  // stream.
  return toBitmap(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(size)), 1)));
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface converted(SDL_ConvertSurfaceFormat(surfaceOver(bitmap).get(),
                                                   bitmap.opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32, 0));
  return converted && IMG_SavePNG(converted.get(), file.c_str()) == 0;
}

Bitmap halved(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, bitmap.opaque};
  for (int y = 0; y < half.height; ++y) {
    // An odd last row or column is averaged with itself: at width 5, x = 2 reads column 4 twice.
    const int below = std::min(2 * y + 1, bitmap.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, bitmap.width - 1);
      half.at(x, y) =
          average({bitmap.at(2 * x, 2 * y), bitmap.at(right, 2 * y), bitmap.at(2 * x, below), bitmap.at(right, below)});
    }
  }
  if (!half.opaque) bleedColours(half);
  return half;
}

std::vector<PixelRect> paintedAreas(const Bitmap& bitmap) {
  constexpr int kTile = 64;
  std::vector<PixelRect> areas;
  for (int y = 0; y < bitmap.height; y += kTile) {
    // Gathers adjoining painted tiles of one row. At width 200 with only the third tile blank, a
    // run of width 128 is added, and the next starts at 192 with the last tile's 8 pixels.
    PixelRect run{0, y, 0, std::min(kTile, bitmap.height - y)};
    for (int x = 0; x < bitmap.width; x += kTile) {
      const int width = std::min(kTile, bitmap.width - x);
      if (isPainted(bitmap, {x, y, width, run.height})) {
        run.width += width;
        continue;
      }
      if (run.width > 0) addArea(areas, run);
      run = {x + width, y, 0, run.height};
    }
    if (run.width > 0) addArea(areas, run);
  }
  return areas;
}

}  // namespace wobble
