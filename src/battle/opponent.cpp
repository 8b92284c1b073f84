/*
 * Plays one turn for the computer sides. `opponentTurn` lists the jellies in need of force once,
 * then gives each computer jelly a `Move`, which picks a rule by the jelly's state and kind and
 * acts on the battle at once. Jellies talk to each other through `requestPower`: one sets it on
 * its own move, and full barracks read it from the list. As the list is made before anyone moves,
 * a request is answered in the next turn at the earliest.
 */
#include "battle/opponent.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/targets.h"

namespace wobble {
namespace {

constexpr double kLevelUpMargin = 5;  // What a jelly wants to have left after paying for a level.
constexpr double kSkillMargin = 30;   // What a magic jelly asks for beyond its need.

// How a barrack at its top level acts, by how full it is. Odds are met by a draw below them.
struct Temper {
  double fullness;
  // Empty means that it acts without a draw.
  std::optional<int> actingOdds;
  bool alwaysSupports;  // When anyone asks; otherwise four times in five.
  int boldOdds;         // Of attacking with the larger share rather than with half.
  double boldShare;
};
// Must run from full to empty, since the first row that fits is taken. With 42 of 50 a barrack
// misses the first row and gets the second, which starts at 40.
constexpr std::array<Temper, 4> kTempers{{
    {1, std::nullopt, false, 60, 0.7},
    {0.8, 85, true, 50, 0.65},
    {0.67, 70, false, 50, 0.65},
    {0.5, 55, false, 35, 0.6},
}};

// The jellies that ask for more force than is on its way to them.
Jellies findRequesters(const GameBattleScene& battle) {
  return those(battle.all_JellyArray, [&battle](const Jelly& jelly) {
    double coming = 0;
    for (const JellyBall* ball : battle.all_BallArray) {
      // Only balls of the jelly's own colour count as help; those of other sides are attacks.
      if (ball->recieveJellyIndex == jelly.jellyIndex && ball->color == jelly.jellyColor) coming += ball->value;
    }
    return jelly.requestPower && coming <= *jelly.requestPower;
  });
}

// The first of equals; null for an empty list.
template <class Measure>
const Jelly* greatest(const Jellies& jellies, Measure measure) {
  // The result points at the jelly and not into the list, so callers may pass a temporary list.
  return jellies.empty() ? nullptr : *std::ranges::max_element(jellies, {}, measure);
}

// One computer jelly's move.
class Move {
 public:
  // Keeps `requesters` by reference, so that list must outlive the move; the other lists are made
  // afresh for each jelly.
  Move(GameBattleScene& battle, Jelly& jelly, const Jellies& requesters)
      : battle_(battle),
        jelly_(jelly),
        random_(battle.services.random),
        RequestPowerJellyIndexArr_(requesters),
        allies_(ofSide(battle.all_JellyArray, jelly.jellyColor)),
        barracks_(ofKind(allies_, Kind::Barrack)),
        blue_(ofSide(battle.all_JellyArray, Side::Blue)) {}

  void make() {
    // Infection overrides the kind's own rule, unless there is too little force left to send.
    if (jelly_.magicStatus == MagicStatus::Infected && jelly_.value > 1) {
      attack(kHalf);
    } else if (jelly_.jellyType == Kind::Guard) {
      guardRule();
    } else if (jelly_.jellyType == Kind::Magic) {
      magicRule();
    } else if (jelly_.jellyType == Kind::Evolution) {
      evolutionRule();
    } else {
      // Bosses come here too, together with the barracks.
      barrackRule();
    }
  }

 private:
  void barrackRule() {
    if (const std::optional<int> charger = firstChargingPlayerMagic(battle_)) {
      answerThreat(*charger);
    } else if (jelly_.level >= jelly_.maxLevel) {
      spendSurplus();
    } else if (canAffordLevel()) {
      battle_.updateJelly(jelly_);
    } else if (strongBarracks() > 0) {
      // Asks only while a barrack of level 3 or more stands on its side, since barracks below
      // their top level don't answer requests.
      jelly_.requestPower = jelly_.stats.updateComsume + 10;
    }
  }

  // A blue magic jelly is charging: hit it, or else build up one barrack that can.
  void answerThreat(int charger) {
    // With 30 or more it strikes the charging jelly itself. With less it feeds the side's highest
    // barrack, but only until one has reached level 3.
    if (jelly_.value >= 30) {
      send(kHalf, charger);
    } else if (topBarrackLevel() < 3) {
      const Jelly* top = greatest(barracks_, &Jelly::level);
      if (random_.draw() >= 20 && jelly_.value >= 15 && top != nullptr) send(kHalf, top->jellyIndex);
    }
  }

  void spendSurplus() {
    reportRequesters();
    const auto* temper = std::ranges::find_if(
        kTempers, [this](const Temper& row) { return jelly_.value >= row.fullness * jelly_.stats.maxStorage; });
    // Less than half full, it keeps its force. A full barrack has no odds, so the test stops
    // before drawing.
    if (temper == kTempers.end() || (temper->actingOdds && random_.draw() >= *temper->actingOdds)) return;
    if (!RequestPowerJellyIndexArr_.empty() && (temper->alwaysSupports || random_.draw() > 20)) {
      support();
    } else {
      attack(random_.draw() < temper->boldOdds ? temper->boldShare : kHalf);
    }
  }

  void reportRequesters() const {
    const Jellies& all = RequestPowerJellyIndexArr_;
    Console& console = battle_.services.console;
    console.print(fmt::format("#RequestPowerJellyIndexArr {}", all.size()));
    // The "[1]" counts from one and means the front of the list, which may only be read when the
    // list isn't empty.
    console.print("RequestPowerJellyIndexArr[1] " + (all.empty() ? "none" : std::to_string(all.front()->jellyIndex)));
  }

  void support() {
    // A rescue goes before all requests.
    if (const std::optional<int> rescued = selectRescueTarget(battle_, jelly_)) {
      send(kHalf, rescued);
      return;
    }
    // The list holds requesters of every side, so its own must be picked out first.
    const Jellies own = ofSide(RequestPowerJellyIndexArr_, jelly_.jellyColor);
    const bool isRich = (topBarrackLevel() >= 4 && strongBarracks() >= 3) || strongBarracks() >= 4;
    const Jellies magic = ofKind(own, Kind::Magic);
    // In order of preference. Only a rich side puts magic jellies first; otherwise that list is
    // left empty and producers lead.
    const Jellies group = firstFilled({isRich ? magic : Jellies{}, producers(own), magic, ofKind(own, Kind::Guard)});
    // `pick` counts from 1, the group from 0.
    if (!group.empty()) send(kHalf, group.at(random_.pick(static_cast<int>(group.size())) - 1)->jellyIndex);
  }

  // A guard that is alone or overfull attacks; one that is still a match for the player's barracks
  // only keeps a reserve of two thirds, 20 of 30; an outgrown one saves for its next level.
  void guardRule() {
    const double reserve = jelly_.stats.maxStorage * 2 / 3;
    if (isOnItsOwn() || jelly_.value > jelly_.stats.maxStorage + 20) {
      if (jelly_.value > 2) attack(kHalf);
    } else if (!isOutgrown()) {
      // Assigning the empty value also withdraws an earlier request once the reserve is full.
      jelly_.requestPower = jelly_.value < reserve ? std::optional(reserve - jelly_.value) : std::nullopt;
    } else if (canAffordLevel()) {
      battle_.updateJelly(jelly_);
      jelly_.requestPower.reset();
    } else {
      // Asks for just enough to pass `canAffordLevel`: at a price of 15 and with 8 in hand it
      // wants 12, which makes 20.
      jelly_.requestPower = jelly_.stats.updateComsume - jelly_.value + kLevelUpMargin;
    }
  }

  // A guard keeps step with the player's barracks.
  bool isOutgrown() const {
    const Jellies rivals = ofKind(blue_, Kind::Barrack);
    // Also keeps the division below from having no rivals to divide by.
    if (rivals.size() < 2) return false;
    double levels = 0;
    for (const Jelly* rival : rivals) levels += rival->level;
    const double mean = levels / static_cast<double>(rivals.size());
    const int room = jelly_.maxLevel - jelly_.level;
    // Rivals at 3, 3 and 4 average 3.33, which outgrows a guard two or more levels short of its
    // limit. Two rivals at 2 and 3 average 2.5, which takes three levels of room.
    return (rivals.size() >= 3 && ((mean > 4 && room > 0) || (mean > 3 && room > 1))) || (mean > 2 && room > 2);
  }

  void magicRule() {
    const std::optional<Skill> held = jelly_.charge.skill();
    // Tested first, so a lone magic jelly attacks even while it holds a skill. Otherwise one that
    // is still charging just waits.
    if (isOnItsOwn()) {
      if (jelly_.value > 2) attack(kHalf);
    } else if (!held) {
      if (const std::optional<Skill> wanted = chooseSkill()) workTowards(*wanted);
    } else if (jelly_.charge.isReady()) {
      // Without a victim the charge is kept and tried again next turn.
      if (const Jelly* victim = chooseVictim(*held)) cast(*held, *victim);
    }
  }

  // The stronger the player's best jelly, the more skills are worth their price; each gets an equal band of the draw.
  std::optional<Skill> chooseSkill() {
    // Drawn before the early returns, so each call uses up one draw whatever comes of it.
    const int draw = random_.draw();
    // A skill it is already saving for stands, whatever the player's strength is now.
    if (jelly_.needSkillType) return jelly_.needSkillType;
    const Jelly* best = greatest(blue_, &Jelly::value);
    if (best == nullptr || best->value < 25) return std::nullopt;
    const bool isStrong = best->value >= 40;
    if (isStrong && jelly_.maxLevel == 1) return Skill::Freeze;
    // Against a best jelly of 40 or more, a draw of 45 gives 44 / 20 = 2, the third skill, and 61
    // gives 3, which is none. Against a weaker one, 30 gives 29 / 25 = 1, the second.
    const int choice = (draw - 1) / (isStrong ? 20 : 25);
    // The level cap keeps out skills that the jelly could never learn.
    if (choice >= std::min(jelly_.maxLevel, isStrong ? 3 : 2)) return std::nullopt;
    return kSkills.at(choice);
  }

  void workTowards(Skill skill) {
    const bool isKnown = jelly_.knows(skill);
    if (isKnown && jelly_.value >= statsOf(skill).cost) {
      jelly_.charge.start(skill, statsOf(skill).gatherTime);
      jelly_.needSkillType.reset();
      jelly_.requestPower.reset();
    } else if (!isKnown && canAffordLevel()) {
      battle_.updateJelly(jelly_);
    } else {
      // A known skill that costs 30, with 12 in hand, makes a request of 30 - 12 + 30 = 48.
      jelly_.requestPower = (isKnown ? statsOf(skill).cost : jelly_.stats.updateComsume) - jelly_.value + kSkillMargin;
      // Remembered so that `chooseSkill` returns the same skill next turn and the saving isn't
      // wasted.
      jelly_.needSkillType = skill;
    }
  }

  const Jelly* chooseVictim(Skill skill) {
    // Infecting needs a jelly in its normal state, freezing one that isn't frozen yet; control
    // takes any that is alive.
    const Jellies open = those(blue_, [skill](const Jelly& jelly) {
      if (jelly.isDeath) return false;
      if (skill == Skill::Infect) return jelly.magicStatus == MagicStatus::Normal;
      return skill == Skill::Control || jelly.magicStatus != MagicStatus::Frozen;
    });
    if (const Jelly* magic = greatest(ofKind(open, Kind::Magic), &Jelly::value)) return magic;
    // Any kind but a guard: a boss that the player has won over included.
    const Jelly* best =
        greatest(those(open, [](const Jelly& jelly) { return jelly.jellyType != Kind::Guard; }), &Jelly::value);
    // Only guards are left, so the strongest of them has to do.
    if (best == nullptr) return greatest(open, &Jelly::value);
    // A victim below 25 is taken only on a draw of 40 or less; otherwise the cast waits for a
    // later turn.
    return best->value >= 25 || random_.draw() <= 40 ? best : nullptr;
  }

  void cast(Skill skill, const Jelly& victim) {
    // `rowOf` picks by skill, so these must stand in the order of the skills.
    constexpr std::array kCasts{&BattleScreen::useFreeze, &BattleScreen::useInfect, &BattleScreen::useControl};
    (battle_.screen().*rowOf(kCasts, skill))(jelly_.jellyIndex, victim.jellyIndex);
  }

  void evolutionRule() {
    // As the only producer, or with a ball still under way, it becomes a barrack, which costs 5
    // and not 10.
    const Kind kind = hasOtherProducers() && !hasBallInFlight() ? jelly_.evolution : Kind::Barrack;
    if (jelly_.value >= evolutionCost(kind)) battle_.upgradeJelly(jelly_, kind);
  }

  void send(double share, std::optional<int> target) { battle_.createJellyBall(jelly_.jellyIndex, share, target); }
  void attack(double share) { send(share, selectOutputTarget(battle_, jelly_)); }

  bool canAffordLevel() const { return jelly_.value >= jelly_.stats.updateComsume + kLevelUpMargin; }
  bool isOnItsOwn() const { return !hasOtherProducers() && !hasBallInFlight(); }

  bool hasOtherProducers() const {
    return std::ranges::any_of(allies_, [this](const Jelly* ally) { return ally != &jelly_ && ally->isProducer(); });
  }

  bool hasBallInFlight() const {
    // Matches by the sender's index alone, whatever the ball's colour.
    return std::ranges::any_of(battle_.all_BallArray,
                               [this](const JellyBall* ball) { return ball->fatherJellyIndex == jelly_.jellyIndex; });
  }

  int topBarrackLevel() const {
    const Jelly* top = greatest(barracks_, &Jelly::level);
    // -1 lies below every level, so a side without barracks fails each "at least" test and passes
    // "below 3".
    return top != nullptr ? top->level : -1;
  }

  int strongBarracks() const {
    return static_cast<int>(std::ranges::count_if(barracks_, [](const Jelly* barrack) { return barrack->level >= 3; }));
  }

  GameBattleScene& battle_;
  Jelly& jelly_;
  Random& random_;
  const Jellies& RequestPowerJellyIndexArr_;
  // Members are initialised in this order, and `barracks_` is filtered from `allies_`, so
  // `allies_` must stay in front.
  const Jellies allies_, barracks_, blue_;
};

}  // namespace

void opponentTurn(GameBattleScene& battle) {
  const Jellies requesters = findRequesters(battle);
  for (Jelly* jelly : battle.all_JellyArray) {
    if (isComputer(jelly->jellyColor)) Move(battle, *jelly, requesters).make();
  }
}

}  // namespace wobble
