#include "frame/player_info_management.h"

#include <algorithm>

#include "frame/save_format.h"

namespace wobble {

void PlayerInfoManagement::loadInfoFirst() {
  loadInfo();
  restoreLogin();
  saveInfoFirst();
  takeBackLentCharm();
}

void PlayerInfoManagement::saveInfoSep() {
  const bool isSaved = saveFile(encodeSave(infoSours, original_));
  if (!isSaved && !isFailing_) platform_.console.warn("cannot save the game to " + savePath());
  isFailing_ = !isSaved;
}

void PlayerInfoManagement::takeBackLentCharm() {
  infoSours.meihuoCount = std::max<Amount>(0, infoSours.meihuoCount - infoSours.meihuoTestCount);
  infoSours.meihuoTestCount = 0;
}

std::optional<std::string> PlayerInfoManagement::avatarPath() const {
  if (infoSours.islog == 0) return std::nullopt;
  return platform_.files.writableFolder() + infoSours.uid;
}

void PlayerInfoManagement::loadInfo() {
  const std::optional<std::string> text = platform_.files.read(savePath());
  isUnreadable_ = !text && platform_.files.exists(savePath());
  original_ = text.value_or("");
  DecodedSave save = decodeSave(original_, platform_.clock.epochSeconds());
  infoSours = std::move(save.record);
  mustKeepOriginal_ = save.isDamaged;
}

// Protected storage may ask the player for a password, so it is left alone unless there is a login.
void PlayerInfoManagement::restoreLogin() {
  std::string& token = infoSours.keyAccessToken;
  if (!token.empty()) platform_.secrets.store(token);
  if (infoSours.islog == 0) return;
  if (token.empty()) token = platform_.secrets.read();
  platform_.network.getWBUserInfo(infoSours.keyUid, token, infoSours.keyExpiresIn);
}

// Only a level that was won has stars. The last one stays the current level when it is won.
void PlayerInfoManagement::saveInfoFirst() {
  const bool isAllWon = infoSours.current_level == levelsCount && infoSours.level(levelsCount).passStarNum > 0;
  if (!isAllWon) {
    for (int number = infoSours.current_level; number <= levelsCount; ++number) infoSours.level(number) = {};
  }
  lastLevel = infoSours.current_level;
  saveInfoSep();
}

// Never replaces a file of which something would be lost for good. Writes again what it wrote last only when the file
// has been deleted or changed since.
bool PlayerInfoManagement::saveFile(const std::string& content) {
  if (content == lastWritten_ && lastStamp_ && platform_.files.stamp(savePath()) == lastStamp_) return true;
  if (isUnreadable_) return false;
  if (mustKeepOriginal_ && !platform_.files.write(savePath() + ".bad", withoutAccessToken(original_))) return false;
  mustKeepOriginal_ = false;
  if (!platform_.files.write(savePath(), content)) return false;
  lastWritten_ = content;
  lastStamp_ = platform_.files.stamp(savePath());
  return true;
}

std::string PlayerInfoManagement::savePath() const {
  return platform_.files.writableFolder() + "info.txt";
}

}  // namespace wobble
