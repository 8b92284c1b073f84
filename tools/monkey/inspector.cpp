/*
 * Checks the game as it stands and throws at the first thing that is wrong. inspect draws a frame,
 * looks for warnings, and then goes through the record in memory, the saved file and the battle.
 * Record and file are each held against the last version that passed, so that lost progress shows.
 */
#include "monkey/inspector.h"

#include <algorithm>
#include <cmath>

#include "frame/save_format.h"

namespace wobble::monkey {
namespace {

void require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

void requireSound(const PlayerRecord& record) {
  require(record.Energy >= 0 && record.goldCount >= 0, "energy or gold is below zero");
  for (const PropKind prop : kPropKinds) require(record.stock(prop) >= 0, "the stock of a prop is below zero");
  require(record.owns(record.usingClothingNo), "an outfit is worn that is not owned");
  for (int level = 1; level <= levelsCount; ++level) {
    const bool hasStars = record.level(level).passStarNum > 0;
    // With current_level at 4, levels 1 to 3 must have stars and level 4 none. The last level is
    // exempt, since no further one opens to show that it was won.
    require(level == levelsCount || hasStars == (level < record.current_level), "stars and open levels disagree");
  }
}

void requireNothingLost(const PlayerRecord& earlier, const PlayerRecord& later) {
  require(later.current_level >= earlier.current_level, "a level is locked again");
  for (int level = 1; level <= levelsCount; ++level) {
    const LevelProgress &was = earlier.level(level), &is = later.level(level);
    require(is.passStarNum >= was.passStarNum && is.isTaskFinish >= was.isTaskFinish, "a star or a task is lost");
  }
  // Goes pair by pair: an outfit owned before and not now fails, and so do lists of different
  // lengths.
  require(std::ranges::equal(earlier.gotClothing, later.gotClothing, std::less_equal()), "an outfit is lost");
}

}  // namespace

void Inspector::inspect(const Sight& sight) {
  // Drawn first, so that a warning from the drawing is caught in the same inspection.
  game_.main().draw(frame_);
  const std::vector<std::string>& warnings = game_.host().console.warnings;
  if (!warnings.empty()) throw std::runtime_error("the game warns: " + warnings.front());
  // Has to come before inspectBattle, which takes the highest open level from earlier_.
  inspectRecord();
  inspectSavedFile();
  inspectBattle(sight);
}

void Inspector::inspectRecord() {
  const PlayerRecord& record = game_.services().infoSours;
  std::string save = encodeSave(record);
  if (save == soundSave_) return;
  requireSound(record);
  requireNothingLost(earlier_, record);
  const DecodedSave loaded = decodeSave(save, 0);
  require(!loaded.isDamaged && encodeSave(loaded.record) == save, "the record would not load as it is saved");
  // Stored once all checks have passed, so a faulty record never becomes the measure for the next.
  // An equal save can then be skipped above.
  earlier_ = record;
  soundSave_ = std::move(save);
}

// What the next launch would find, should the computer lose power now.
void Inspector::inspectSavedFile() {
  const DesktopFiles& files = game_.host().files;
  std::optional<std::string> file = files.read(files.writableFolder() + "info.txt");
  require(file.has_value(), "the record is not saved");
  if (*file == soundFile_) return;
  const DecodedSave loaded = decodeSave(*file, 0);
  require(!loaded.isDamaged, "the saved record is damaged");
  requireSound(loaded.record);
  // The file is held against the file before it, without having to match the record in memory. The
  // first one has nothing to be held against.
  if (!soundFile_.empty()) requireNothingLost(decodeSave(soundFile_, 0).record, loaded.record);
  soundFile_ = std::move(*file);
}

void Inspector::inspectBattle(const Sight& sight) const {
  // In the middle of a change, the scene and the battle need not agree yet.
  if (game_.director().isChangingScene()) return;
  const bool isRunning = game_.main().battleState().isRunning();
  if (game_.scene() != SceneKind::Battle) {
    require(!isRunning && game_.battle() == nullptr, "a battle goes on behind another screen");
    return;
  }
  require(game_.battle()->level() <= earlier_.current_level, "a locked level is played");
  // Together with the next check this means that on the battle screen either the battle runs or a
  // box is up, never both.
  require(isRunning || sight.box != nullptr, "the battle stands still without a box");
  require(!isRunning || sight.box == nullptr, "the battle goes on under a box");
  // The test for a finite value catches infinity, which would pass as not below zero.
  for (const Jelly* jelly : game_.battle()->all_JellyArray)
    require(std::isfinite(jelly->value) && jelly->value >= 0, "a jelly's force is below zero or no number");
}

}  // namespace wobble::monkey
