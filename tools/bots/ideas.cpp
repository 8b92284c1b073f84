/*
 * Turns one moment of the battle into candidate plans, each a copy of the standing plan with one
 * idea scheduled into it. ideasFor goes through the jellies once: blue ones may grow, and each one
 * not destroyed is tried as a target. For a target, the possible senders are sorted by nearness,
 * the force still wanting is reckoned, and groups of senders are tried in one to three waves.
 * castsFor handles casts apart, since a jelly that holds a skill cannot send. Nothing here weighs
 * one plan against another.
 */
#include "bots/ideas.h"

#include <algorithm>
#include <span>

namespace wobble::bots {
namespace {

using Verb = Order::Verb;

constexpr int kMostWaves = 3;
constexpr double kLeastSender = 3;  // A weaker jelly is not worth a touch.

// Of a sender's force, each wave taking half of what is left.
double shareSent(int waves) {
  // One wave sends 0.5 of the force, two send 0.75 and three send 0.875.
  return 1 - 1.0 / (1 << waves);
}

// Collects the ideas of one moment.
class Brainstorm {
 public:
  Brainstorm(const Position& position, const Routes& routes, const Aims& aims, const Plan& standing)
      : position_(position), routes_(routes), aims_(aims), standing_(standing) {}

  void grow(int index) {
    const Piece& piece = position_.pieces[index];
    if (piece.mayLevelUp(aims_)) add({.verb = Verb::LevelUp, .jelly = index});
    for (const Kind kind : {Kind::Barrack, Kind::Guard, Kind::Magic}) {
      if (piece.kind == Kind::Evolution && piece.isWell() && piece.force >= evolutionCost(kind)) {
        add({.verb = Verb::Evolve, .jelly = index, .kind = kind});
      }
    }
    // A magic jelly that already holds a skill is not charged again until the skill is gone.
    if (piece.kind != Kind::Magic || piece.skill || !aims_.mayCast) return;
    for (const Skill skill : kSkills) {
      if (piece.level >= statsOf(skill).level && piece.force >= statsOf(skill).cost) {
        add({.verb = Verb::Charge, .jelly = index, .skill = skill});
      }
    }
  }

  // To feed or defend a blue jelly, or to take or wear down another.
  void sendTo(int target, bool canSelectAll) {
    const std::vector<int> senders = sendersByNearness(target);
    const double need = needOf(target);
    for (size_t rank = 0; rank < senders.size(); ++rank) {
      const Piece& sender = position_.pieces[senders[rank]];
      const bool isIdle = sender.force >= 0.9 * sender.stats.maxStorage || !sender.isProducer() || !sender.isWell();
      const bool suffices = need > 0 && sender.force / 2 >= need;
      // The two nearest senders are offered whatever their state. A farther one must be nearly
      // full, no producer, not in its normal status, or strong enough alone: one send carries
      // half, so a need of 10 asks for a force of 20.
      if (rank < 2 || isIdle || suffices) add({.jelly = senders[rank], .target = target});
    }
    // Only a blue target can stop here, as needOf gives at least 1 for the others. The single
    // sends above remain, so a jelly in no need may still be fed.
    if (need <= 0) return;
    for (int waves = 1; waves <= kMostWaves; ++waves) {
      combine(senders, target, need, waves);
      // Accepts a little less than the need, unlike combine: forces of 12, 10 and 10 send 16 in
      // one wave, which is enough here for a need of 20.
      if (canSelectAll && senders.size() >= 3 && forceOf(senders) * shareSent(waves) >= 0.8 * need) {
        Plan& plan = plans.emplace_back(standing_);
        for (int wave = 0; wave < waves; ++wave) schedule(plan, {.verb = Verb::SendAll, .target = target});
      }
    }
  }

  // Each new plan may move the others in memory, so a reference to one holds only until the next
  // is added.
  std::vector<Plan> plans;

 private:
  void add(const Order& order) { schedule(plans.emplace_back(standing_), order); }

  // The fewest of the nearest senders that might do, and a few more for safety.
  void combine(std::span<const int> senders, int target, double need, int waves) {
    int tries = 3;
    // A single sender in a single wave is left out because sendTo has already offered it. For a
    // need of 10 and forces of 12, 10 and 8, one wave is tried with two senders (11) and with
    // three (15).
    for (size_t count = waves == 1 ? 2 : 1; count <= senders.size() && tries > 0; ++count) {
      if (forceOf(senders.first(count)) * shareSent(waves) < need) continue;
      --tries;
      attack(senders.first(count), target, waves, false);
      if (count > 1 && position_.pieces[target].side != Side::Grey) attack(senders.first(count), target, waves, true);
    }
  }

  // The farthest go first; the others follow at once, or wait so that all arrive together.
  void attack(std::span<const int> senders, int target, int waves, bool together) {
    Plan& plan = plans.emplace_back(standing_);
    const double longest = beatsBetween(senders.back(), target);
    for (auto sender = senders.rbegin(); sender != senders.rend(); ++sender) {
      // With journeys of 10 and 4 beats, the nearer sender waits 6 beats. The farthest is last in
      // the span, because the senders come sorted.
      const int beat = together ? static_cast<int>(longest - beatsBetween(*sender, target)) : 0;
      // Each wave halves what is left, so the second needs a force of 6 at the start and the third
      // 12. Waves ask for the same beat, and schedule moves them apart.
      for (int wave = 0; wave < waves && position_.pieces[*sender].force >= kLeastSender * (1 << wave); ++wave) {
        schedule(plan, {.jelly = *sender, .target = target, .beat = beat});
      }
    }
  }

  // The force that is still wanting to take the jelly, or to hold it and pay for its best skill.
  double needOf(int target) const {
    const Piece& piece = position_.pieces[target];
    const bool wantsSkill = piece.kind == Kind::Magic && aims_.mayCast && piece.isWell();
    const double reserve = 3 + (wantsSkill ? statsOf(kSkills.at(piece.level - 1)).cost : 0);
    double need = piece.isBlue() ? reserve - piece.strength() : piece.strength();
    for (const Flight& flight : position_.flights) {
      // A blue jelly of strength 2 with a reserve of 3 and a hostile ball of 4 on its way needs 3
      // - 2 + 4 = 5.
      if (flight.target == target) need += flight.side == Side::Blue ? -flight.force : flight.force;
    }
    return piece.isBlue() ? need : std::max(need, 1.0);
  }

  std::vector<int> sendersByNearness(int target) const {
    std::vector<int> senders;
    for (int index = 0; index < position_.count(); ++index) {
      const Piece& piece = position_.pieces[index];
      if (index != target && piece.isBlue() && piece.canSend() && piece.force >= kLeastSender) senders.push_back(index);
    }
    // combine takes senders from the front and attack reads the farthest from the back, so both
    // rely on this order.
    std::ranges::stable_sort(senders, {}, [&](int sender) { return beatsBetween(sender, target); });
    return senders;
  }

  double forceOf(std::span<const int> senders) const {
    double force = 0;
    for (const int sender : senders) force += position_.pieces[sender].force;
    return force;
  }

  double beatsBetween(int from, int to) const {
    return routes_.between(from, to).length / position_.pieces[from].stride();
  }

  const Position& position_;
  const Routes& routes_;
  const Aims& aims_;
  const Plan& standing_;
};

}  // namespace

std::vector<Plan> ideasFor(const Position& position, const Routes& routes, const Aims& aims, const Plan& standing,
                           bool canSelectAll) {
  Brainstorm brainstorm(position, routes, aims, standing);
  for (int index = 0; index < position.count(); ++index) {
    if (position.pieces[index].isBlue()) brainstorm.grow(index);
    if (!position.pieces[index].isDestroyed) brainstorm.sendTo(index, canSelectAll);
  }
  // The move is needed: a member of a local object would otherwise be copied on return.
  return std::move(brainstorm.plans);
}

std::vector<Plan> castsFor(const Position& position, const Plan& standing) {
  std::vector<Plan> plans;
  for (int index = 0; index < position.count(); ++index) {
    const Piece& caster = position.pieces[index];
    if (!caster.isBlue() || !caster.skill || caster.readyAt > 0) continue;
    for (int target = 0; target < position.count(); ++target) {
      const Piece& victim = position.pieces[target];
      // Control works whatever the victim's state, Freeze on one not yet frozen, and any other
      // skill on one in its normal status that is not grey.
      const bool works = caster.skill == Skill::Control ||
                         (caster.skill == Skill::Freeze ? victim.status != MagicStatus::Frozen
                                                        : victim.isWell() && victim.side != Side::Grey);
      if (works && !victim.isBlue() && !victim.isBoss()) {
        schedule(plans.emplace_back(standing), {.jelly = index, .target = target});
      }
    }
  }
  return plans;
}

}  // namespace wobble::bots
