#pragma once

#include <stdexcept>
#include <vector>

#include "engine/platform.h"
#include "frame/goods.h"

namespace wobble {

// A data file that the game cannot do without is broken; the message says which, and where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a level asks for beyond the win, by its number in the catalogue.
enum class TaskType {
  WinInTime = 1,     // Within `para1` seconds.
  UseSkill,          // At least once.
  UseNoSkill,        // Not once.
  LowBarracks,       // No barrack of the player's reaches level `para2`.
  OnlyKind,          // Never a guard or a magic jelly; the text names the kind `para1`.
  Win,               // Nothing more.
  FewJellies,        // Always fewer than `para1` jellies.
  FewOfKind,         // Always fewer than `para2` jellies of the kind `para1`.
  FewEnemiesOfKind,  // The other sides always have fewer than `para2` of the kind `para1`.
};
constexpr int kTaskTypeCount = 9;

// One level's line in the catalogue.
struct LevelRecord {
  // The energy that entering takes and winning gives back.
  Amount energyCost() const { return Amount{5} * energyConsume; }

  bool isBossLevel = false;
  bool isOrdinaryLevel = true;  // Its icon shows its number. A level with an unknown mark is neither.
  TaskType task_type = TaskType::Win;
  int para1 = 0, para2 = 0;
  int passTime = 0;  // A win within so many seconds of the battle clock earns a star.
  int energyConsume = 1;
  Reward reward;  // For the first win that fulfils the task.
};

// Where a level's icon stands.
struct LevelIconPos {
  engine::Vec2 pos;  // From the map picture's top left corner, y downward.
};

// What the data files say of every level; levels count from 1.
class LevelCatalogue {
 public:
  // Throws `DataError`.
  void initLevelData(const engine::Files& files);

  const LevelRecord& all_levelMapData(int level) const { return records_.at(level - 1); }
  const LevelIconPos& all_levelMapIconPos(int level) const { return icons_.at(level - 1); }

 private:
  std::vector<LevelRecord> records_;
  std::vector<LevelIconPos> icons_;
};

}  // namespace wobble
