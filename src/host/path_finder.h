#pragma once

#include "battle/level_layout.h"
#include "engine/platform.h"
#include "host/path_grid.h"

namespace wobble {

// The ground that an obstacle or a jelly takes up: every point within `radius` of a line through its centre.
struct Footprint {
  // An obstacle fills its picture but for the corners; a jelly's body is a little smaller than its picture.
  Footprint(const BattleInfoEntry& entry, int level, engine::Size picture);

  // Negative inside.
  double distanceTo(engine::Vec2 point) const;

  engine::Vec2 centre;
  engine::Vec2 halfLine;
  double radius = 0;
};

// Makes a level's grid from its layout, and finds the balls' ways across it.
class PathFinder : public engine::CollisionUtil {
 public:
  PathFinder(const engine::Files& files, engine::PictureStore& pictures) : files_(files), pictures_(pictures) {}

  void initCollisionMapWithFile(int level, int cellWidth, int cellHeight, int columns, int rows) override;
  bool checkIfPosCanThrough(int column, int row) const override { return grid_.isFree({column, row}); }
  std::vector<engine::Vec2> getPath(int startColumn, int startRow, int endColumn, int endRow) const override;

 private:
  engine::Vec2 centreOf(PathGrid::Cell cell) const;

  const engine::Files& files_;
  engine::PictureStore& pictures_;
  PathGrid grid_{0, 0};
  engine::Size cell_;
};

}  // namespace wobble
