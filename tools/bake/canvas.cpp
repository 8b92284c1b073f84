/*
 * Paints SVG documents into rectangles of one cairo surface and saves the result through
 * gdk-pixbuf. Paint may be called many times before save, once for each frame of a sheet. Cairo
 * keeps premultiplied 32-bit words while gdk-pixbuf takes plain bytes, so save converts the
 * pixels, spreads colour into transparent edges and packs three or four channels. Library errors
 * become exceptions in check.
 */
#include "canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

using Pixel = std::array<uint8_t, 4>;  // Red, green, blue, alpha; not premultiplied.
template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// The message is copied first, because freeing the error frees it too.
void check(GError* error) {
  if (error == nullptr) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Divides the colours by alpha, adding half of alpha to round to nearest. 0x80400000 has alpha 128
// and red 64, so red becomes (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and
// would divide by zero.
Pixel straightened(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>((((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Scaling mixes transparent pixels into their neighbours; left black, they would draw a dark fringe.
void bleedColours(std::vector<Pixel>& pixels, int width, int height) {
  constexpr int kReach = 3;
  std::vector<bool> coloured(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) coloured[i] = pixels[i][3] > 0;
  for (int pass = 0; pass < kReach; ++pass) {
    // Each pass reads this snapshot and so spreads colour by one pixel. Without it, colour would
    // run on to the right and downwards within a single pass.
    const std::vector<bool> before = coloured;
    for (int i = 0; i < width * height; ++i) {
      if (before[i]) continue;
      const int x = i % width;
      // Left and right are checked by column, so colour does not wrap round to another row; up and
      // down are caught by the range check below.
      for (const int from : {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, i - width, i + width}) {
        if (from < 0 || from >= width * height || !before[from]) continue;
        // Alpha stays 0, so the picture itself looks the same.
        pixels[i] = {pixels[from][0], pixels[from][1], pixels[from][2], 0};
        coloured[i] = true;
        break;
      }
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

// Scales the document to the rectangle, given in pixels, and clips it there so that a frame cannot
// spill onto its neighbours.
void Canvas::paint(const std::string& svg, PixelRect where) {
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  // On failure the handle is null, which unique_ptr does not try to release.
  check(error);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface_.get()), cairo_destroy);
  const RsvgRectangle viewport{1.0 * where.x, 1.0 * where.y, 1.0 * where.width, 1.0 * where.height};
  cairo_rectangle(pen.get(), viewport.x, viewport.y, viewport.width, viewport.height);
  cairo_clip(pen.get());
  rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error);
  check(error);
}

void Canvas::save(const std::filesystem::path& file) const {
  // Cairo requires a flush before its pixels are read directly.
  cairo_surface_flush(surface_.get());
  const int width = cairo_image_surface_get_width(surface_.get());
  const int height = cairo_image_surface_get_height(surface_.get());
  const std::span painted(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get())),
                          static_cast<size_t>(width) * height);
  std::vector<Pixel> pixels(painted.size());
  std::ranges::transform(painted, pixels.begin(), straightened);
  bleedColours(pixels, width, height);

  // An opaque picture is saved without alpha, which tells the renderer that it need not blend it.
  const bool isJpeg = file.extension() == ".jpg";
  const bool hasAlpha = !isJpeg && std::ranges::any_of(pixels, [](Pixel pixel) { return pixel[3] < 255; });
  const int channels = hasAlpha ? 4 : 3;
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.size() * channels);
  for (const Pixel& pixel : pixels) bytes.insert(bytes.end(), pixel.begin(), pixel.begin() + channels);
  // The pixbuf does not copy the bytes, so they must outlive it; they are declared first and
  // therefore destroyed last.
  const Owned<GdkPixbuf> image(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, hasAlpha ? TRUE : FALSE, 8,
                                                        width, height, width * channels, nullptr, nullptr),
                               g_object_unref);
  GError* error = nullptr;
  if (isJpeg) {
    gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", "93", nullptr);
  } else {
    gdk_pixbuf_save(image.get(), file.c_str(), "png", &error, "compression", "3", nullptr);
  }
  check(error);
}

}  // namespace bake
