#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bake {

// A rectangle of pixels, from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels that SVG documents are painted on and that are then saved as a PNG or a JPEG.
class Canvas {
 public:
  Canvas(int width, int height);

  void paint(const std::string& svg, PixelRect where);
  void save(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace bake
