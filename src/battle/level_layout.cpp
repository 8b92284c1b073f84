/*
 * Reads a level's layout file into checked entries and builds the picture paths for them and their
 * background. `readLevelLayout` hands each object to `readEntry`, which sorts it by the first
 * letter of its code and refuses what it can't use, so that a bad entry is counted and left out
 * while the rest of the level still loads. The number of jellies accepted so far is the next one's
 * index, and level and index together decide whether a boss takes its place.
 */
#include "battle/level_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "battle/jelly_stats.h"
#include "frame/json_file.h"
#include "frame/res.h"

namespace wobble {
namespace {

using Type = BattleInfoEntry::Type;
using util::member;

// Beyond this a coordinate, an angle or a force is a slip of the keyboard.
constexpr double kLargestNumber = 1e6;

// Missing, oversized and NaN values all come back empty, as NaN fails the comparison too.
std::optional<double> field(const Json& object, const std::string& key) {
  const std::optional<double> number = util::numberOf(member(object, key));
  return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

// Cuts off the fraction, so 2.9 reads as 2; the bound in `field` keeps the cast within an int.
int wholeField(const Json& object, const std::string& key) {
  return static_cast<int>(field(object, key).value_or(0));
}

bool isSide(int code) {
  return code >= static_cast<int>(Side::Blue) && code <= static_cast<int>(Side::Grey);
}

// Needs `entry.side` set and a code of four characters. A boss slot ignores the last two of them
// but must belong to a computer side.
bool readKindAndLevel(BattleInfoEntry& entry, std::optional<Kind> boss) {
  if (boss) {
    entry.kind = *boss;
    entry.maxlv = 1;
    return isComputer(entry.side);
  }
  // In "j123" the side is 1, the kind 2 and the level 3.
  if (entry.code[2] < '1' || entry.code[2] > '4') return false;
  entry.kind = static_cast<Kind>(entry.code[2] - '0');
  entry.level = entry.code[3] - '0';
  return entry.level >= 1 && entry.level <= topLevelOf(entry.kind);
}

// May leave the entry half filled when it returns false; `readEntry` then throws it away.
bool readJelly(const Json& object, BattleInfoEntry& entry, std::optional<Kind> boss) {
  const std::optional<double> force = field(object, "startvalue");
  if (entry.code.size() != 4 || !isSide(entry.code[1] - '0') || !force || *force < 0) return false;
  const int owner = wholeField(object, "belongTo");
  const auto evolution = static_cast<Kind>(wholeField(object, "evolution"));
  entry.type = Type::Jelly;
  entry.side = static_cast<Side>(entry.code[1] - '0');
  entry.startvalue = *force;
  entry.belongTo = isSide(owner) ? static_cast<Side>(owner) : Side::Grey;
  // A missing `maxlv` reads as 0 and becomes 1; a 9 becomes 5, the barracks' top level.
  entry.maxlv = std::clamp(wholeField(object, "maxlv"), 1, topLevelOf(Kind::Barrack));
  entry.star = field(object, "star") == 1;
  entry.prop = field(object, "prop") == 1;
  entry.evolution = evolution == Kind::Guard || evolution == Kind::Magic ? evolution : Kind::Barrack;
  // Comes last, because it checks the side set above and puts a boss's `maxlv` back to 1.
  return readKindAndLevel(entry, boss);
}

std::optional<BattleInfoEntry> readEntry(const Json& object, int level, int jellyIndex) {
  const Json& code = member(object, "code");
  const std::optional<double> x = field(member(object, "pos"), "x");
  const std::optional<double> y = field(member(object, "pos"), "y");
  if (!code.is_string() || !x || !y) return std::nullopt;
  BattleInfoEntry entry{.code = code.get<std::string>(),
                        .pos = {*x, *y},
                        .angle = field(object, "angle").value_or(0),
                        .reverse = field(object, "reverse").value_or(0) != 0};
  // For a lone "t" the second character is the string's closing null, which is no digit. The cast
  // is needed because `isdigit` is undefined for negative values.
  if (entry.code.starts_with('t') && std::isdigit(static_cast<unsigned char>(entry.code[1])) != 0) return entry;
  // An obstacle's code names a file, which must not lie outside the pictures' folder.
  if (entry.code.starts_with('z') && entry.code.find('/') == std::string::npos) {
    entry.type = Type::Obstacle;
    return entry;
  }
  // The index check comes before `readJelly`, so jellies beyond the limit are skipped like faulty
  // ones.
  if (entry.code.starts_with('j') && jellyIndex < kMostJellies &&
      readJelly(object, entry, bossInSlot(level, jellyIndex))) {
    return entry;
  }
  return std::nullopt;
}

}  // namespace

std::string BattleInfoEntry::picture() const {
  // Codes t0 to t3 share one picture, t4 to t9 the other.
  if (type == Type::Decoration) return REPATHENTITY + (code[1] < '4' ? "t2.png" : "t4.png");
  if (type == Type::Obstacle) return REPATHENTITY + code + ".png";
  return kind >= Kind::FirstBoss ? bossPicture(kind) : bodyPicture(side, kind, level);
}

bool LevelLayout::isPlayable() const {
  return std::ranges::any_of(entries, [](const BattleInfoEntry& entry) { return entry.side == Side::Blue; }) &&
         std::ranges::any_of(entries, [](const BattleInfoEntry& entry) { return isComputer(entry.side); });
}

std::string layoutFileName(int level) {
  return "leveldata/level_" + std::to_string(level) + ".txt";
}

std::string skippedEntryMessage(int level) {
  return "code in level_" + std::to_string(level) + ".txt was error, pls check";
}

LevelLayout readLevelLayout(const engine::Files& files, int level) {
  const Json list = util::loadFile(files, layoutFileName(level));
  LevelLayout layout;
  if (!list.is_array()) return layout;
  int jellies = 0;
  for (const Json& object : list) {
    if (std::optional<BattleInfoEntry> entry = readEntry(object, level, jellies)) {
      // Only accepted jellies count, so a skipped one moves all later jellies, and with them the
      // boss slots, down by one index.
      if (entry->type == Type::Jelly) ++jellies;
      layout.entries.push_back(std::move(*entry));
    } else {
      ++layout.skippedEntries;
    }
  }
  return layout;
}

engine::Vec2 placeInBattle(const BattleInfoEntry& entry, int level) {
  return level == 25 || level == 58 ? entry.pos - engine::Vec2{40, 0} : entry.pos;
}

int landOf(int level) {
  constexpr std::array kFirstLevels{1, 20, 41, 66};
  // Counts the lands already reached: level 45 has passed 1, 20 and 41, which makes land 3.
  return static_cast<int>(std::ranges::count_if(kFirstLevels, [level](int first) { return level >= first; }));
}

std::string backgroundPicture(int level) {
  return REPATHBJ + "gameBatterBj" + std::to_string(landOf(level)) + ".png";
}

std::string colourPicture(int level) {
  return REPATHBJ + "gameBatterBj" + std::to_string(landOf(level)) + "_color.png";
}

std::string bodyPicture(Side side, Kind kind, int level) {
  return REPATHENTITY + "jelly/j" + digitsOf(side) + digitsOf(kind) + std::to_string(level) + ".png";
}

std::string bossPicture(Kind boss, bool destroyed) {
  return REPATHENTITY + "jelly/boss" + std::to_string(bossNumber(boss)) + (destroyed ? "Die.png" : ".png");
}

}  // namespace wobble
