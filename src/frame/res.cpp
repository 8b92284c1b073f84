/*
 * Works out once, from the sizes of the design, the visible area and the frame, the factors that
 * fit a battle onto the screen, and maps touches into scaled layers with them.
 */
#include "frame/res.h"

#include <algorithm>

namespace wobble {

Res::Res(engine::Size design, engine::Rect visible, engine::Size frame)
    : winsizeWidth(design.width),
      winsizeHeight(design.height),
      screenWidth(visible.width),
      screenHeight(visible.height),
      origin{visible.x, visible.y},
      FramesizeWidth(frame.width),
      FramesizeHeight(frame.height) {
  const double widthRatio = frame.width / design.width;
  const double largerRatio = std::max(widthRatio, frame.height / design.height);
  ReEngineScale2 = 1 / largerRatio;
  Changescale2 = widthRatio / largerRatio;
  // A 500 by 500 design on a 1000 by 2000 frame has the ratios 2 and 4, so the scale is 0.5,
  // `DistanceX` is 1000 * 0.5 / 2 / 2 = 125 and `DistanceY` is 250.
  DistanceX = frame.width * (1 - Changescale2) / 2 / widthRatio;
  DistanceY = frame.height * (1 - Changescale2) / 2 / widthRatio;
}

engine::Vec2 Res::changeXY_scale(double layerScale, engine::Vec2 touch) const {
  // Undoes the scaling about the centre, so `layerScale` must not be 0.
  return screenCentre() + (touch - origin - screenCentre()) * (1 / layerScale);
}

}  // namespace wobble
