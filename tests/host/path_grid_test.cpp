/*
 * Compares the grid's shortest ways with those of a slow but simple search on 300 seeded random
 * grids. One step rule serves both sides: it prices the moves of the returned way and feeds the
 * reference search, so a way that cuts a corner cannot pass as a short one.
 */
#include "host/path_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "frame/random.h"

namespace wobble {
namespace {

using Cell = PathGrid::Cell;
constexpr int kSide = 16;
constexpr double kNoWay = 1e9;

// Infinite for a step that is too long, ends on a blocked cell or cuts one's corner.
double stepLength(const PathGrid& grid, Cell from, Cell to) {
  const double length = std::hypot(to.column - from.column, to.row - from.row);
  // For a diagonal from (2, 2) to (3, 3) the last two checks look at (2, 3) and (3, 2). For a
  // straight step they fall on its own two ends and add nothing.
  const bool isOpen =
      grid.isFree(from) && grid.isFree(to) && grid.isFree({from.column, to.row}) && grid.isFree({to.column, from.row});
  return isOpen && length < 1.5 ? length : kNoWay;
}

// Relaxes every step until nothing changes.
double referenceLength(const PathGrid& grid, Cell start, Cell end) {
  std::array<double, size_t{kSide} * kSide> best{};
  best.fill(kNoWay);
  const auto at = [&best](Cell cell) -> double& { return best.at(cell.row * kSide + cell.column); };
  if (grid.isFree(start)) at(start) = 0;
  for (bool changed = true; changed;) {
    changed = false;
    // One counter covers each cell and its nine neighbours, itself included: i = 158 is cell 17,
    // so column 1 and row 1, with offset (1, 0).
    for (int i = 0; i < kSide * kSide * 9; ++i) {
      const Cell from{i / 9 % kSide, i / 9 / kSide};
      const Cell to{from.column + i % 3 - 1, from.row + i % 9 / 3 - 1};
      const double through = at(from) + stepLength(grid, from, to);
      // The free check comes first because a neighbour may lie outside the grid, where the array
      // has no entry. Gains below 1e-9 count as rounding.
      if (!grid.isFree(to) || through >= at(to) - 1e-9) continue;
      at(to) = through;
      changed = true;
    }
  }
  return at(end);
}

TEST(PathGrid, WaysAreAsShortAsAPlainSearchFindsAndCutNoCorner) {
  Random random(1);
  const auto anyCell = [&random] { return Cell{random.pick(kSide) - 1, random.pick(kSide) - 1}; };
  int found = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    PathGrid grid(kSide, kSide);
    for (int blocks = round % 100; blocks > 0; --blocks) grid.block(anyCell());
    const Cell start = anyCell();
    const Cell end = anyCell();
    const std::vector<Cell> way = grid.shortestWay(start, end);
    // No way is priced like an unreachable end in the reference, so the two agree when both find
    // nothing.
    double length = way.empty() ? kNoWay : 0;
    for (size_t i = 1; i < way.size(); ++i) length += stepLength(grid, way[i - 1], way[i]);
    EXPECT_NEAR(length, referenceLength(grid, start, end), 1e-6);
    if (way.empty()) continue;
    EXPECT_TRUE(way.front() == start && way.back() == end);
    ++found;
  }
  // Both outcomes must have occurred, or the comparison would have tested only one of them.
  EXPECT_GT(found, 100);
  EXPECT_LT(found, 300);
}

}  // namespace
}  // namespace wobble
