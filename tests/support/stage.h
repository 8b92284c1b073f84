#pragma once

#include "engine/director.h"
#include "playtest/headless_host.h"
#include "playtest/temporary_folder.h"

namespace wobble {

// A director with one empty scene and no game, whose resources are the pictures that a test gives it.
class Stage {
 public:
  explicit Stage(const std::map<std::string, Bitmap>& pictures = {}, Options options = {});

  engine::Scene& scene() const { return director.runningScene(); }
  void step(int steps = 1);
  void tap(engine::Vec2 point);

 private:
  TemporaryFolder folder_;

 public:
  HeadlessHost host;
  engine::Director director;
};

// The pictures of a stage have two pixels to a design unit, like most of the game's.
Bitmap plainPicture(engine::Size designSize, Pixel colour = {255, 255, 255, 255});

}  // namespace wobble
