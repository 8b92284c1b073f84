#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "battle/codes.h"
#include "engine/geometry.h"
#include "frame/level_catalogue.h"

namespace wobble {
class GameBattleScene;
}

namespace wobble::bots {

using engine::Vec2;

// A jelly as its picture, its label and its bar show it.
struct SeenJelly {
  bool isBlue() const { return side == Side::Blue; }
  bool isBoss() const { return kind >= Kind::FirstBoss; }

  Vec2 place;
  Side side = Side::Grey;  // A destroyed boss is nobody's.
  Kind kind = Kind::Barrack;
  int level = 1;
  int force = 0;
  MagicStatus status = MagicStatus::Normal;
  std::optional<Skill> skill;  // Charging or ready.
  int secondsToReady = 0;
  bool hasStar = false;
  bool isDestroyed = false;
};

// A ball shows whose it is and how strong, and was seen to leave its sender. Where it is going has to be guessed.
struct SeenBall {
  Side side;
  int force;
  int sender;
  Vec2 position;
};

// All that a bot learns of a battle: what is on the screen, and what the box before the battle said.
struct BattleView {
  int level = 0;
  TaskType task = TaskType::Win;
  int para1 = 0, para2 = 0;  // The numbers in the task's text.
  int clock = 0;

  std::vector<SeenJelly> jellies;
  std::vector<SeenBall> balls;
  // The shortest way round the obstacles from one jelly to another.
  std::function<std::vector<Vec2>(int from, int to)> way;

  std::map<int, Vec2> buttons;  // Those that are shown and enabled, by their tags.
  bool showsSenderRing = false;
  bool showsGuider = false;
  std::optional<Vec2> finger;
};

// The only door between a battle and a bot.
BattleView lookAt(const GameBattleScene& battle);

}  // namespace wobble::bots
