#pragma once

#include <cstddef>
#include <vector>

namespace wobble {

// A grid of free and blocked cells, and the shortest ways across it.
class PathGrid {
 public:
  struct Cell {
    int column = 0, row = 0;

    friend bool operator==(Cell, Cell) = default;
  };

  PathGrid(int columns, int rows) : columns_(columns), rows_(rows), blocked_(static_cast<size_t>(columns) * rows) {}

  void block(Cell cell) { blocked_.at(indexOf(cell)) = true; }
  bool isFree(Cell cell) const;
  // Over eight neighbours, never across a blocked cell's corner; both ends included, or empty when there is no way.
  // Of equally short ways it takes the one that keeps closest to the straight line.
  std::vector<Cell> shortestWay(Cell start, Cell end) const;

 private:
  size_t indexOf(Cell cell) const { return static_cast<size_t>(cell.row) * columns_ + cell.column; }
  bool canStep(Cell from, Cell to) const;

  int columns_, rows_;
  std::vector<bool> blocked_;
};

}  // namespace wobble
