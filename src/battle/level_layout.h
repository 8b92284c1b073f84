#pragma once

#include <string>
#include <vector>

#include "battle/codes.h"
#include "engine/platform.h"

namespace wobble {

constexpr int kMostJellies = 110;  // Each has node tags of its own, and there is room for no more.

// One object on a battlefield, as its layout file gives it.
struct BattleInfoEntry {
  enum class Type { Decoration, Jelly, Obstacle };

  // The whole picture as a resource path; for a jelly its coloured body or its boss.
  std::string picture() const;

  Type type = Type::Decoration;
  std::string code;
  engine::Vec2 pos;
  double angle = 0;  // Degrees clockwise.
  bool reverse = false;

  // The rest is for jellies.
  Side side = Side::Grey;
  Kind kind = Kind::Barrack;  // In a boss slot the boss, whatever the code says.
  int level = 1;
  double startvalue = 0;
  Side belongTo = Side::Grey;      // The computer side that goes for it first.
  int maxlv = 1;                   // How far a computer side raises it.
  bool star = false;               // It carries the level's star.
  bool prop = false;               // A prop may drop on it.
  Kind evolution = Kind::Barrack;  // What a computer side evolves it into.
};

// The sound entries of a level's layout file, in their order.
struct LevelLayout {
  // Without a blue and a computer jelly the battle would be over before it began.
  bool isPlayable() const;

  std::vector<BattleInfoEntry> entries;
  int skippedEntries = 0;
};

std::string layoutFileName(int level);
// What the console is told of each skipped entry.
std::string skippedEntryMessage(int level);
// A file that is missing or is no JSON list reads as an empty layout.
LevelLayout readLevelLayout(const engine::Files& files, int level);

// Where the battle puts an entry: two levels are drawn further left than their files say.
engine::Vec2 placeInBattle(const BattleInfoEntry& entry, int level);
// From 1, the meadow, to 4, the snow.
int landOf(int level);
std::string backgroundPicture(int level);
// The light map that lies over the ground, to be drawn with `Blend::SourceColour`.
std::string colourPicture(int level);

std::string bodyPicture(Side side, Kind kind, int level);
std::string bossPicture(Kind boss, bool destroyed = false);

}  // namespace wobble
