#pragma once

// The measures of the world map's picture, and where its points lie in the scrolling container.

#include <string>

#include "frame/services.h"

namespace wobble {

constexpr engine::Size kMapSize{8581, 768};
constexpr int kMapSlices = 7;
constexpr double kMapSliceWidth = 1136;  // The last slice is wider.

inline std::string mapSlicePicture(int slice) {
  return REPATHBJ + "mapSelectBg_" + std::to_string(slice) + ".png";
}

inline std::string mapEffectPicture(const std::string& name) {
  return REPATHXG + "mapXG/" + name + ".png";
}

// The point counts from the picture's top left, and the picture is centred on the screen's height.
inline engine::Vec2 placeOnMap(const Res& res, engine::Vec2 point) {
  return {point.x, (kMapSize.height + res.screenHeight) / 2 - point.y};
}

inline engine::Vec2 iconPlace(const Services& services, int level) {
  return placeOnMap(services.res, services.levels.all_levelMapIconPos(level).pos);
}

}  // namespace wobble
