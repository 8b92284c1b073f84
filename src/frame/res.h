#pragma once

#include <string>

#include "engine/geometry.h"

namespace wobble {

inline const std::string REPATHXG = "res/xg/";          // Effects and animation frames.
inline const std::string REPATHBJ = "res/bj/";          // Backgrounds.
inline const std::string REPATHAN = "res/an/";          // Buttons, icons and badges.
inline const std::string REPATHEF = "res/ef/";          // Music and sounds.
inline const std::string REPATHENTITY = "res/entity/";  // Jellies, outfits and what stands on the map.
inline const std::string REPATHFONTS = "res/fonts/";    // Pictures of digits.

// The screen's measures, in design units unless they say otherwise, and the factors that fit a battle onto it.
struct Res {
  Res(engine::Size design, engine::Rect visible, engine::Size frame);

  // The middle of the visible area, for a layer that stands at `origin`.
  engine::Vec2 screenCentre() const { return {screenWidth / 2, screenHeight / 2}; }
  // Maps a touch into the battle layer.
  engine::Vec2 changeXY(engine::Vec2 touch) const { return changeXY_scale(Changescale2, touch); }
  // Maps a touch into a layer that is scaled about the middle of the visible area.
  engine::Vec2 changeXY_scale(double layerScale, engine::Vec2 touch) const;

  double winsizeWidth, winsizeHeight;      // The design size.
  double screenWidth, screenHeight;        // The part of it that is visible.
  engine::Vec2 origin;                     // The visible part's lower left corner.
  double FramesizeWidth, FramesizeHeight;  // In pixels.

  double ReEngineScale2;        // Design units to a pixel.
  double Changescale2;          // The battle layer's scale, at which the field's whole width shows.
  double DistanceX, DistanceY;  // How far HUD items of the scaled battle layer move out to reach the screen's edges.

  // Scales and offsets of the map and the boxes, the same on every screen.
  static constexpr double ReEngineScale = 1, Showallscale = 1, Changescale = 1;
  static constexpr double Distance3layer = 0, DistancePreViewlayer = 0;
};

}  // namespace wobble
