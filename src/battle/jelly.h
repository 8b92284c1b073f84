#pragma once

#include <functional>
#include <optional>

#include "battle/eyes.h"
#include "battle/jelly_stats.h"
#include "battle/level_layout.h"
#include "engine/slider.h"

namespace wobble {

// A magic jelly's skill on its way from idle over charging to ready.
struct Charge {
  // The skill that is charging or ready.
  std::optional<Skill> skill() const;
  bool isIdle() const { return gatherstatus == GatherStatus::Idle; }
  bool isReady() const { return gatherstatus >= GatherStatus::FreezeReady; }
  bool isCharging() const { return !isIdle() && !isReady(); }

  void start(Skill skill, double seconds);
  void drop();
  // One call of the tick, while it is charging.
  void countDown();

  GatherStatus gatherstatus = GatherStatus::Idle;
  double gatherRemainTime = 0;
  int serial = 0;  // Tells one charge from the next.
};

// How far above the middle of its picture a jelly has its eyes.
double eyeHeightOf(Kind kind);

// One jelly for the whole battle: levelling up, evolving and a boss's fall change it in place.
// Its own picture is the glass shell; the fill, the eyes, a cap and the force label are its children.
class Jelly : public Sprite {
 public:
  Jelly(Director& director, const BattleInfoEntry& entry, int index, Vec2 place);

  bool isBlue() const { return jellyColor == Side::Blue; }
  bool isGrey() const { return jellyColor == Side::Grey; }
  bool isBoss() const { return jellyType >= Kind::FirstBoss; }
  // The two kinds that a side lives on.
  bool isProducer() const { return jellyType == Kind::Barrack || jellyType == Kind::Evolution; }
  bool canLevelUp() const { return level < stats.playerMaxLevel; }
  bool knows(Skill skill) const { return jellyType == Kind::Magic && level >= statsOf(skill).level; }
  // Whether it bulges when it holds more than its capacity.
  bool swells() const { return jellyType != Kind::Magic && jellyType != Kind::Evolution; }

  // Makes shell, fill, eyes, cap and smoke agree with kind, level, side and status.
  void redraw();
  // Only what a change of force or capacity touches.
  void redrawFill();
  // Only the cap and the smoke.
  void redrawStatus();
  // Once a frame: the label turns yellow at the capacity, and a boss's bar follows its force.
  void redrawGauges();
  void becomeDestroyedBoss();
  // Bosses have none.
  Eyes* eyes() const { return jellyEye_; }

  // Stops whatever it is doing and stands it upright at its place.
  void comeToRest();
  void poke();
  void squashToSend();
  // Squashes, lets `change` make a new jelly of it, and settles.
  void squashToGrow(std::function<void()> change);

  // A control cast and the charm change the side at once and do the rest a moment later. Whatever else is to befall
  // the jelly finishes that first, so the two never undo each other.
  void convertAfter(double seconds, std::function<void()> rest);
  void finishConversion();

  const int jellyIndex;
  Vec2 place;  // Where it rests; its position moves while it wobbles.
  Side jellyColor;
  Side belongTo;
  Kind jellyType;
  int level;
  double value;      // Its force.
  JellyStats stats;  // With the props and the outfit's capacity, while it is the player's.
  MagicStatus magicStatus = MagicStatus::Normal;
  Charge charge;
  int intervalTime = 0;  // Calls of the tick since its last shot.
  bool isDeath = false;  // A destroyed boss.

  bool haveStar;
  Handle<Node> starMarker;
  PropDrop haveProp;
  Handle<Node> propIcon;

  // For the computer sides.
  int maxLevel;
  Kind evolution;
  std::optional<double> requestPower;  // The force that it asks its own side for.
  std::optional<Skill> needSkillType;  // The skill that it saves for.

  bool isReplacementPending = false;  // It has paid to grow, and has not grown yet.
  bool updateActionNotFinish = false;
  bool createJellyActionNotFinish = false;
  bool clickActionNotEnd = false;

 private:
  // Scales it with its feet staying on the ground.
  ActionPtr squash(double seconds, Vec2 scale, double lift) const;
  void settle();

  Sprite* jellyFull_ = nullptr;
  Eyes* jellyEye_ = nullptr;
  Label* pLabelPower_ = nullptr;
  Handle<Slider> bloodBar_;
  Handle<Node> cap_, smokeXG_, conversionTimer_;
  std::function<void()> conversion_;
};

}  // namespace wobble
