#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"
#include "frame/player_record.h"

namespace wobble {

// Keeps the player record and its save file.
class PlayerInfoManagement {
 public:
  explicit PlayerInfoManagement(engine::Platform& platform) : platform_(platform) {}

  // Start-up: leaves a complete and valid record in memory and on disk, whatever was there.
  void loadInfoFirst();
  // Writes the whole record. A failure is reported once and tried again by the next save.
  void saveInfoSep();
  // Takes the charm that the tutorial lent out of the stock, unless it was used. Does not save.
  void takeBackLentCharm();
  // The file of the logged-in player's picture, which may not have arrived.
  std::optional<std::string> avatarPath() const;

  PlayerRecord infoSours;
  int lastLevel = 1;  // The level on whose icon the map's avatar stands.

 private:
  void loadInfo();
  void saveInfoFirst();
  void restoreLogin();
  bool saveFile(const std::string& content);
  std::string savePath() const;

  engine::Platform& platform_;
  std::string original_;  // The file as it was found.
  std::string lastWritten_;
  // The file's, just after that write: while it stays, the file holds what was written.
  std::optional<engine::Files::Stamp> lastStamp_;
  bool mustKeepOriginal_ = false;  // It is damaged, and no copy of it has been made yet.
  bool isUnreadable_ = false;      // It is there but would not open, and may be perfectly good.
  bool isFailing_ = false;
};

}  // namespace wobble
