#pragma once

#include <string>

#include "frame/level_catalogue.h"
#include "frame/translation.h"

namespace wobble {

// The task texts of the level last prepared, ready to be shown.
class StringsConst {
 public:
  StringsConst(const LevelCatalogue& levels, const Translation& translation)
      : levels_(levels), translation_(translation) {}

  void initTaskStrings(int level) { level_ = level; }
  // Put together only when asked for: a level's parameters make sense in its own task alone.
  std::string task(TaskType type) const;

 private:
  const LevelCatalogue& levels_;
  const Translation& translation_;
  int level_ = 1;
};

}  // namespace wobble
