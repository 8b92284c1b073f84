#include "host/path_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace wobble {
namespace {

using Cell = PathGrid::Cell;

constexpr std::array<Cell, 8> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The length of the shortest way if nothing were blocked.
double openDistance(Cell from, Cell to) {
  const int across = std::abs(to.column - from.column);
  const int up = std::abs(to.row - from.row);
  return std::max(across, up) + (std::numbers::sqrt2 - 1) * std::min(across, up);
}

// Grows with a cell's distance from the straight line, but too little ever to favour a longer way.
double strayingCost(Cell cell, Cell start, Cell end) {
  constexpr double kTieBreaker = 1e-9;
  return kTieBreaker * std::abs((cell.column - start.column) * (end.row - start.row) -
                                (cell.row - start.row) * (end.column - start.column));
}

struct Candidate {
  double estimate;
  size_t index;
  Cell cell;

  // The queue hands out its greatest.
  bool operator<(const Candidate& other) const {
    return estimate != other.estimate ? estimate > other.estimate : index > other.index;
  }
};

}  // namespace

bool PathGrid::isFree(Cell cell) const {
  return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_ && !blocked_[indexOf(cell)];
}

bool PathGrid::canStep(Cell from, Cell to) const {
  return isFree(to) && isFree({from.column, to.row}) && isFree({to.column, from.row});
}

// A*, searching from the end so that the way can be read off forwards.
std::vector<Cell> PathGrid::shortestWay(Cell start, Cell end) const {
  if (!isFree(start) || !isFree(end)) return {};
  std::vector<double> cost(blocked_.size(), std::numeric_limits<double>::infinity());
  std::vector<Cell> next(blocked_.size());
  std::vector<bool> settled(blocked_.size());
  std::priority_queue<Candidate> open;
  cost[indexOf(end)] = 0;
  open.push({0, indexOf(end), end});
  while (!open.empty() && open.top().cell != start) {
    const Candidate best = open.top();
    open.pop();
    if (settled[best.index]) continue;
    settled[best.index] = true;
    for (const Cell offset : kNeighbours) {
      const Cell cell{best.cell.column + offset.column, best.cell.row + offset.row};
      if (!canStep(best.cell, cell)) continue;
      const double through = cost[best.index] + openDistance(best.cell, cell) + strayingCost(cell, start, end);
      if (through >= cost[indexOf(cell)]) continue;
      cost[indexOf(cell)] = through;
      next[indexOf(cell)] = best.cell;
      open.push({through + openDistance(cell, start), indexOf(cell), cell});
    }
  }
  if (open.empty()) return {};
  std::vector<Cell> way{start};
  while (way.back() != end) way.push_back(next[indexOf(way.back())]);
  return way;
}

}  // namespace wobble
