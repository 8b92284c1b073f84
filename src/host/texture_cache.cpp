/*
 * Decodes a picture on its first fetch, uploads it with up to three halved copies and keeps it
 * under its path. fetch stamps the picture with the current frame, and finishFrame, called once a
 * frame's drawing is over, goes by those stamps to evict the longest unused. A reference from
 * fetch holds until release, clear or finishFrame erases that picture.
 */
#include "host/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace wobble {
namespace {

constexpr size_t kBudget = size_t{104} << 20;
constexpr size_t kMostCopies = 4;
constexpr size_t kLargePicture = size_t{400} * 400;  // In pixels.
// Smooth scaling looks at two pixels each way; shrunk any further, a picture starts to glitter.
constexpr double kMostShrinking = 2.1;

std::vector<engine::Rect> paintedParts(const Bitmap& bitmap, engine::Size size) {
  if (bitmap.opaque || bitmap.pixels.size() < kLargePicture) return {{0, 0, size.width, size.height}};
  const double across = size.width / bitmap.width;
  const double down = size.height / bitmap.height;
  std::vector<engine::Rect> parts;
  for (const PixelRect area : paintedAreas(bitmap)) {
    parts.push_back({area.x * across, area.y * down, area.width * across, area.height * down});
  }
  return parts;
}

}  // namespace

// Needs at least one copy. Copy n has density / 2^n: with density 2 and 0.4 pixels to a unit, the
// limits 0.84 and 1.68 are passed but 3.36 is not, so copy 2 is taken and shrunk just 1.25 times.
const TextureCache::Copy& TextureCache::Picture::copyFor(double pixelsPerUnit) const {
  size_t index = 0;
  while (index + 1 < copies.size() && density > kMostShrinking * pixelsPerUnit * (1 << index)) ++index;
  return copies[index];
}

void TextureCache::preload(const std::string& path) {
  if (const std::optional<engine::Size> size = sizeOf(path)) fetch({path, *size});
}

const TextureCache::Picture& TextureCache::fetch(const engine::Texture& texture) {
  auto found = pictures_.find(texture.path);
  if (found == pictures_.end()) {
    // A failed load is stored too, as a picture without copies, so that a broken file is not
    // decoded again at each draw.
    found = pictures_.emplace(texture.path, load(texture)).first;
    hasGrown_ = true;
  }
  found->second.lastFrame = frame_;
  return found->second;
}

TextureCache::Picture TextureCache::load(const engine::Texture& texture) {
  std::optional<Bitmap> bitmap = catalogue_.decode(texture.path);
  if (!bitmap) return {};
  Picture picture{.density = bitmap->width / texture.size.width,
                  .opaque = bitmap->opaque,
                  .painted = paintedParts(*bitmap, texture.size)};
  // A background fills the window, so it is never drawn small.
  const bool isBackground = bitmap->opaque && texture.size.height >= 600;
  engine::Size covers = texture.size;
  for (size_t copy = 0; copy < (isBackground ? 1 : kMostCopies); ++copy) {
    if (copy > 0) {
      // Must come before the halving, as it needs the old width: 5 pixels over 10 units become 3,
      // which stand for 6, so covers grows to 12.
      covers.width += covers.width / bitmap->width * (bitmap->width % 2);
      covers.height += covers.height / bitmap->height * (bitmap->height % 2);
      bitmap = halved(*bitmap);
    }
    if (GpuTexture uploaded = upload(renderer_, *bitmap)) picture.copies.push_back({std::move(uploaded), covers});
    picture.bytes += bitmap->pixels.size() * sizeof(Pixel);
  }
  return picture;
}

void TextureCache::finishFrame() {
  if (std::exchange(hasGrown_, false)) {
    size_t bytes = 0;
    for (const auto& [path, picture] : pictures_) bytes += picture.bytes;
    while (bytes > kBudget) {
      const auto oldest =
          std::ranges::min_element(pictures_, {}, [](const auto& entry) { return entry.second.lastFrame; });
      // If even the oldest was drawn in this frame, so were all the others, and they stay despite
      // the budget.
      if (oldest->second.lastFrame == frame_) break;
      bytes -= oldest->second.bytes;
      pictures_.erase(oldest);
    }
    malloc_trim(0);  // Decoding leaves holes of many megabytes in the heap, which would stay resident.
  }
  ++frame_;
}

}  // namespace wobble
