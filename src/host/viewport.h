#pragma once

#include "engine/geometry.h"
#include "host/bitmap.h"

namespace wobble {

// The frame for a window of that many pixels: all of it, unless it is narrower than 4:3 or wider than 16:9.
engine::Size frameFor(engine::Size window);

// Where the visible part of the design lies in a window: centred, as large as fits, with bars beside or above it.
class Viewport {
 public:
  Viewport(engine::Rect visibleArea, engine::Size window);

  engine::Rect visibleArea() const { return visibleArea_; }
  double pixelsPerUnit() const { return toPixels_.xAxis.x; }
  // Pixels count from the window's top left.
  const engine::Transform& toPixels() const { return toPixels_; }
  PixelRect toPixels(engine::Rect area) const;
  engine::Vec2 toDesign(engine::Vec2 pixel) const { return toPixels_.unapply(pixel); }

 private:
  engine::Rect visibleArea_;
  engine::Transform toPixels_;
};

}  // namespace wobble
