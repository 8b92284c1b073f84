#pragma once

#include <array>
#include <string>

#include "frame/level_catalogue.h"
#include "frame/translation.h"

namespace wobble {

// The task texts of the level last prepared, ready to be shown.
class StringsConst {
 public:
  StringsConst(const LevelCatalogue& levels, const Translation& translation)
      : levels_(levels), translation_(translation) {}

  void initTaskStrings(int level);
  const std::string& task(TaskType type) const { return task_.at(static_cast<size_t>(type) - 1); }

 private:
  const LevelCatalogue& levels_;
  const Translation& translation_;
  std::array<std::string, kTaskTypeCount> task_;
};

}  // namespace wobble
