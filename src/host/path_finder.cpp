#include "host/path_finder.h"

#include <algorithm>

namespace wobble {

using engine::Vec2;

Footprint::Footprint(const BattleInfoEntry& entry, int level, engine::Size picture)
    : centre(placeInBattle(entry, level)) {
  constexpr double kBodyRadius = 0.4;  // Of the picture's width.
  constexpr double kObstacleMargin = 6;
  if (entry.type == BattleInfoEntry::Type::Jelly) {
    radius = kBodyRadius * picture.width;
    return;
  }
  const double turn = (entry.angle + (picture.height > picture.width ? 90 : 0)) * engine::kRadiansPerDegree;
  halfLine = Vec2{std::cos(turn), -std::sin(turn)} * (std::abs(picture.width - picture.height) / 2);
  radius = std::min(picture.width, picture.height) / 2 - kObstacleMargin;
}

double Footprint::distanceTo(Vec2 point) const {
  const Vec2 offset = point - centre;
  const double projection = offset.x * halfLine.x + offset.y * halfLine.y;
  const double along = projection == 0 ? 0 : std::clamp(projection / halfLine.lengthSquared(), -1.0, 1.0);
  return (offset - halfLine * along).length() - radius;
}

void PathFinder::initCollisionMapWithFile(int level, int cellWidth, int cellHeight, int columns, int rows) {
  grid_ = {columns, rows};
  cell_ = {1.0 * cellWidth, 1.0 * cellHeight};
  for (const BattleInfoEntry& entry : readLevelLayout(files_, level).entries) {
    const std::optional<engine::Size> picture = pictures_.sizeOf(entry.picture());
    if (entry.type == BattleInfoEntry::Type::Decoration || !picture) continue;
    const Footprint footprint(entry, level, *picture);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (footprint.distanceTo(centreOf({column, row})) < 0) grid_.block({column, row});
      }
    }
  }
}

std::vector<Vec2> PathFinder::getPath(int startColumn, int startRow, int endColumn, int endRow) const {
  std::vector<Vec2> points;
  for (const PathGrid::Cell cell : grid_.shortestWay({startColumn, startRow}, {endColumn, endRow})) {
    points.push_back(centreOf(cell));
  }
  return points;
}

Vec2 PathFinder::centreOf(PathGrid::Cell cell) const {
  return {(cell.column + 0.5) * cell_.width, (cell.row + 0.5) * cell_.height};
}

}  // namespace wobble
