#pragma once

#include <array>
#include <optional>

#include "battle/jelly.h"

namespace wobble {

class GameBattleScene;

// One of the four props: its pictures, and for a timed one what it adds to each of the player's jellies.
struct PropEntry {
  const char* DisplayName;
  const char* button;
  const char* badge;   // Counts its time down.
  const char* icon;    // Drops onto a jelly.
  const char* marker;  // Shows on the jellies that it boosts.
  double speed, productivity, defensivePower;
};

inline constexpr std::array<PropEntry, kPropKinds.size()> all_table_Props{{
    {"加速剂", "prop_speed", "jiasuTimeCount.png", "qiandaoJiasu.png", "jiasuOnj.png", 50 / speedRatio, 0, 0},
    {"兴奋剂", "prop_stre", "xingfenTimeCount.png", "qiandaoXinfen.png", "xingfenOnJ.png", 0, 1, 0},
    {"强化剂", "prop_defense", "qianghuaTimeCount.png", "qiandaoJiaqiang.png", "jiaqiangOnJ.png", 0, 0, 2},
    {"魅惑", "prop_gold"},
}};
inline constexpr std::array kTimedProps{PropKind::SpeedUp, PropKind::GrowthSubstance, PropKind::Strengthen};
constexpr int propDuration = 40;  // Slow cycles. A prop ends one cycle after it has counted down to 0.

// How the player came by a prop that lay on a jelly.
enum class PickUp { Plain, ByCharm };

// The props of one battle: which timed ones run, their badges, and whether the charm is armed.
class Prop {
 public:
  explicit Prop(GameBattleScene& battle) : battle_(battle) {}

  // The taps of the prop buttons.
  void timedPropFunc(PropKind prop, const MenuItem& button);
  void meihuoFunc(const MenuItem& button);

  // A prop that was picked up: it starts afresh, if need be in place of the running one with the least time left.
  void take(PropKind prop, PickUp how = PickUp::Plain);
  // Once a slow cycle.
  void countDown();

  std::optional<int> remainTime(PropKind prop) const { return rowOf(timed_, prop).remainTime; }
  int all_usingPropCount() const;
  // The running prop with the most time left.
  std::optional<PropKind> leading() const;
  // Adds what the running props give.
  void boost(JellyStats& stats) const;

  bool all_flag_usingMeihuo = false;        // The charm is armed.
  std::optional<int> all_meihuoJellyIndex;  // The grey jelly that it is aimed at.

 private:
  struct Timed {
    std::optional<int> remainTime;
    int slot = 0;
    Handle<Sheet> badge;
    Handle<Label> label;
  };

  void use(PropKind prop);
  void cancle(PropKind prop);
  void showBadge(PropKind prop);
  void shakeBadge(PropKind prop) const;
  int takeBadgeSlot();
  Vec2 badgePlace(int slot) const;
  void offerMore(PropKind prop, const MenuItem& button);

  GameBattleScene& battle_;
  std::array<Timed, kTimedProps.size()> timed_;
};

}  // namespace wobble
