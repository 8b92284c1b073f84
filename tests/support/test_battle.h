#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

namespace wobble {

// One line of a layout that a test makes up.
struct Piece {
  std::string code;
  Vec2 at;
  double force = 0;
  int maxlv = 5;
  int belongTo = 6;
  int star = 0, prop = 0, evolution = 1;
};

// Keeps a battle open: a lone guard this weak never sends.
inline const Piece kIdleEnemy{"j221", {1040, 520}, 1};

struct BattleSetup {
  std::vector<Piece> field;
  PlayerRecord record;
  int level = 19;  // No lesson, no boss, and every button.
  LevelRecord rules{.passTime = 100, .reward = {.jinbi = 40}};
  Size size{1136, 640};
  int64_t time = kTestTime;
  std::string layoutText;  // In place of the field.
};

// The game's resources, with one level replaced.
struct MadeUpLevel {
  explicit MadeUpLevel(const BattleSetup& setup);

  TemporaryFolder resources;
};

// The whole game, in the first moments of a battle on a made-up field.
class TestBattle : private MadeUpLevel, public TestGame {
 public:
  explicit TestBattle(const BattleSetup& setup);

  GameBattleScene& rules() { return *battle(); }
  BattleState& state() { return main().battleState(); }
  Jelly& jelly(int index) { return rules().jelly(index); }
  // Where a point of the battlefield is on the screen.
  Vec2 onScreen(Vec2 point) { return rules().layer().toScreen().apply(point); }

  void tapJelly(int index) { tap(onScreen(jelly(index).place)); }
  // Chooses the jelly and taps one of its buttons.
  void press(int index, int buttonTag);
  // Two taps; with a charged magic jelly this casts.
  void send(int from, int to);
  // Lets a ball of that force arrive at once.
  void land(int from, int to, double force);
  void awaitBalls();
  // Up to and including the step in which the battle clock advances.
  void awaitCycles(int cycles);
};

// A field with every kind of jelly on every side, and the boss of level 18.
std::vector<Piece> busyField();

}  // namespace wobble
