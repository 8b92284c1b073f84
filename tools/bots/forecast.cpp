/*
 * Plays a battle ahead in a simplified model to find the plan that gains most over a standing one.
 * For each plan and opponent habit `judge` starts afresh from the same position, then beat by beat
 * lets orders, opponent, flights and production change the working state and averages how well
 * blue stands. The moves below all act on that one working state, so they make sense only within a
 * run of `judge`. Prizes for charged skills are worked out once, from the starting position.
 */
#include "bots/forecast.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace wobble::bots {
namespace {

// In beats: the standing is averaged over looks from `kFirstLook` to the horizon.
constexpr int kHorizon = 52, kFirstLook = 8, kBeatsPerLook = 4;

// A habit's `firstTurn` is matched against the beat's remainder by the opponent's pace. It has to
// stay below the smallest pace, 4, or the opponent would never move at that pace.
constexpr std::array<Habit, 4> kHabits{{{0.65, 1, 3}, {0.9, 3, 4}, {0.5, 2, 2}, {0.75, 0, 3}}};
constexpr double kCaution = 0.6;  // How far the worst of them counts, rather than their mean.

// Worths, in points of blue force.
constexpr double kWin = 150, kBrokenTask = 400;
constexpr double kBarrack = 15, kGuard = 12, kGuardLevel = 5, kMagic = 35, kMagicLevel = 14, kBoss = 50, kSick = 5;
constexpr double kPointInFlight = 0.9;

constexpr double kFar = 1e5;  // More than any route is long.

// Beats from one opponent turn to the next: 9 on level 14, 7 on level 15, 4 from level 25.
int opponentPaceOn(int level) {
  if (level < 15) return 9;
  return level < 25 ? 7 : 4;
}

// The price belongs to the old level, so it is paid before the stats are replaced. Nothing is
// checked here; callers make sure that the force suffices.
void raise(Piece& piece) {
  piece.force -= piece.stats.updateComsume;
  piece.stats = statsOf(piece.kind, ++piece.level);
}

}  // namespace

Forecast::Forecast(const Position& start, const Routes& routes, const Aims& aims, int level)
    : start_(start), routes_(routes), aims_(aims), opponentPace_(opponentPaceOn(level)) {
  // `prizeOf` reads the starting position and the aims, so both must be set by now.
  for (const Skill skill : kSkills) rowOf(prizes_, skill) = prizeOf(skill);
}

// Nobody knows just what the opponent will do, so an idea has to do well against several habits. One that starts
// badly is dropped at once.
std::optional<Plan> Forecast::bestOf(const std::vector<Plan>& ideas, const Plan& standing, double bar) {
  std::array<double, kHabits.size()> before{};
  // The standing plan is judged once for each habit, so that an idea is compared under the same
  // opponent.
  std::ranges::transform(kHabits, before.begin(), [&](const Habit& habit) { return judge(standing, habit); });
  std::optional<Plan> best;
  for (const Plan& idea : ideas) {
    double mean = 0;
    double worst = std::numeric_limits<double>::infinity();
    // The first habit is always tried. With a bar of 10 the mean must then stay above 5; with a
    // bar of -10 the minimum picks the bar itself. A dropped idea cannot win below, since its gain
    // is at most its mean, which is not above the bar.
    for (size_t i = 0; i < kHabits.size() && (i == 0 || mean > std::min(bar, bar / 2)); ++i) {
      const double gain = judge(idea, kHabits.at(i)) - before.at(i);
      // A running mean: gains of 6 and 2 give 6, then 4.
      mean += (gain - mean) / static_cast<double>(i + 1);
      worst = std::min(worst, gain);
    }
    // A mean of 10 with a worst of 5 counts as 10 - 0.6 * 5 = 7. The bar rises with each winner,
    // so of equals the earlier stays, and if none beats the bar the result is empty.
    if (const double gain = std::lerp(mean, worst, kCaution); gain > bar) {
      bar = gain;
      best = idea;
    }
  }
  return best;
}

// Everything a run changes has to be reset here, or one plan would colour the next.
double Forecast::judge(const Plan& plan, const Habit& habit) {
  now_ = start_;
  wonStar_ = false;
  loadedAt_.fill(0);
  auto order = plan.begin();
  double sum = 0;
  for (beat_ = 0; beat_ < kHorizon; ++beat_) {
    // An order acts on its last touch: two touches from beat 3 take effect at beat 4. Orders must
    // be sorted by beat, since one that is not yet due holds back those behind it.
    for (; order != plan.end() && order->beat + order->touches() - 1 <= beat_; ++order) obey(*order);
    // With a pace of 9 and a first turn of 1 the opponent moves at beats 1, 10, 19 and so on.
    if (beat_ % opponentPace_ == habit.firstTurn) moveOpponent(habit);
    fly();
    // Production runs every other beat, for two beats at once.
    if (beat_ % 2 == 1) produce(2 * kCyclesPerBeat);
    if (beat_ % kBeatsPerLook != kBeatsPerLook - 1) continue;
    // Waits until the plan is used up, so that housekeeping does not spend force the plan still
    // needs.
    if (order == plan.end() && beat_ > kBeatsPerLook) keepHouse();
    if (beat_ > kFirstLook) sum += standing();
  }
  // The looks counted are at beats 11, 15 and so on to 51, eleven in all, and 4 / (52 - 8) is one
  // eleventh, so this is their mean.
  return sum * kBeatsPerLook / (kHorizon - kFirstLook) - effortOf(plan);
}

// Sending is a risk that a rough forecast makes too little of; growing is better done now than left to `keepHouse`.
double Forecast::effortOf(const Plan& plan) const {
  // Indexed by verb. The effort is subtracted from the score, so a negative entry speaks for the
  // verb.
  constexpr std::array kByVerb{0.3, 2.0, -2.0, -8.0, -10.0};
  constexpr double kRiskOfAPoint = 0.05;
  double effort = 0;
  for (const Order& order : plan) {
    effort += rowOf(kByVerb, order.verb);
    // Half the force goes out, so a sender that starts with 40 costs 0.05 * 40 / 2 = 1 point more.
    if (order.verb == Order::Verb::Send) effort += kRiskOfAPoint * start_.pieces[order.jelly].force / 2;
  }
  return effort;
}

void Forecast::obey(const Order& order) {
  Piece& piece = now_.pieces[order.jelly];
  if (order.verb == Order::Verb::SendAll) {
    for (int from = 0; from < now_.count(); ++from) {
      if (now_.pieces[from].isBlue() && now_.pieces[from].kind == Kind::Barrack) send(from, order.target, 0.5);
    }
  } else if (!piece.isBlue()) {
    // The jelly may have been lost since the plan was made; its order then lapses.
    return;
  } else if (order.verb == Order::Verb::LevelUp) {
    levelUp(piece);
  } else if (order.verb == Order::Verb::Evolve) {
    evolve(piece, order.kind);
  } else if (order.verb == Order::Verb::Charge) {
    charge(piece, order.skill);
  } else if (piece.skill && piece.readyAt <= beat_) {
    // A send from a jelly whose skill is ready casts the skill instead.
    cast(piece, now_.pieces[order.target]);
  } else {
    send(order.jelly, order.target, 0.5);
  }
}

// What the bot will do anyway, later on, with the jellies that nobody attacks.
void Forecast::keepHouse() {
  JellySet attacked = 0;
  for (const Flight& flight : now_.flights) {
    // Bit i stands for jelly i; it is set when a flight that is not blue heads there.
    if (flight.side != Side::Blue) attacked |= 1U << flight.target;
  }
  for (int index = 0; index < now_.count(); ++index) {
    Piece& piece = now_.pieces[index];
    if (!piece.isBlue() || (attacked >> index & 1U) != 0) continue;
    if (piece.kind == Kind::Evolution) {
      // `evolve` and `levelUp` refuse what the jelly cannot afford, so they can simply be tried at
      // every look.
      evolve(piece, Kind::Barrack);
    } else if (piece.kind == Kind::Magic) {
      if (!piece.skill && aims_.mayCast) charge(piece, piece.level == 3 ? Skill::Control : Skill::Freeze);
    } else if (piece.kind == Kind::Barrack && piece.level < 3) {
      levelUp(piece);
    }
  }
}

void Forecast::send(int from, int to, double share) {
  Piece& sender = now_.pieces[from];
  if (from == to || !sender.canSend()) return;
  // Whole points travel: half of 41 sends 20 and leaves 21.
  const double force = std::floor(sender.force * share);
  sender.force -= force;
  // The flight points to the route instead of copying it, so the routes must outlive the run.
  now_.flights.push_back({sender.side, to, force, &routes_.between(from, to), 0, sender.stride()});
}

void Forecast::levelUp(Piece& piece) const {
  if (piece.mayLevelUp(aims_)) raise(piece);
}

void Forecast::evolve(Piece& piece, Kind kind) const {
  if (piece.kind != Kind::Evolution || piece.force < evolutionCost(kind) || !piece.isWell()) return;
  piece.force -= evolutionCost(kind);
  piece.kind = kind;
  piece.stats = statsOf(kind, 1);
}

void Forecast::charge(Piece& piece, Skill skill) const {
  // The cost must be there now but is paid only in `cast`. Until then `arrive` cancels the charge
  // if an attack brings the force below it.
  if (piece.force < statsOf(skill).cost) return;
  piece.skill = skill;
  // A gathering time of 10 seconds makes the skill ready 20 beats from now.
  piece.readyAt = beat_ + static_cast<int>(statsOf(skill).gatherTime / kBeatSeconds);
}

void Forecast::cast(Piece& caster, Piece& victim) {
  const Skill skill = caster.skill.value_or(Skill::Freeze);
  caster.skill.reset();
  caster.force -= statsOf(skill).cost;
  // A boss is immune, yet the skill and its cost are spent.
  if (victim.isBoss()) return;
  victim.skill.reset();
  if (skill == Skill::Infect) {
    victim.status = MagicStatus::Infected;
    return;
  }
  // This comes before the freeze because it sets the status back to normal. It also credits blue
  // with the star of a jelly that blue freezes, although that jelly ends up grey.
  changeSide(victim, caster.side);
  if (skill == Skill::Freeze) {
    victim.side = Side::Grey;
    victim.status = MagicStatus::Frozen;
  }
}

void Forecast::moveOpponent(const Habit& habit) {
  // Looked up once, so all barracks of this turn go for the same charging jelly.
  const auto charger =
      std::ranges::find_if(now_.pieces, [](const Piece& piece) { return piece.isBlue() && piece.skill; });
  for (int index = 0; index < now_.count(); ++index) {
    Piece& piece = now_.pieces[index];
    if (!isComputer(piece.side) || piece.kind == Kind::Guard) continue;
    if (piece.kind == Kind::Magic) {
      moveOpponentMagic(piece);
    } else if (piece.kind == Kind::Evolution) {
      evolve(piece, Kind::Barrack);
    } else if (charger != now_.pieces.end()) {
      if (piece.force >= 30) send(index, static_cast<int>(charger - now_.pieces.begin()), 0.5);
    } else if (!piece.seemsGrown && piece.isWell() && !piece.isBoss() && piece.level < habit.topLevel) {
      // Grows only if 5 points remain after paying.
      if (piece.force >= piece.stats.updateComsume + 5) raise(piece);
    } else if (piece.force >= habit.sendingFullness * piece.stats.maxStorage || !piece.isWell()) {
      if (const std::optional<int> target = opponentTarget(index)) send(index, *target, 0.55);
    }
  }
}

// It strikes at the player's magic jellies first, then at the fullest one.
void Forecast::moveOpponentMagic(Piece& magic) {
  constexpr double kWorthASkill = 25;
  const auto lure = [](const Piece& piece) {
    // Blue magic jellies outrank all other blue ones. Jellies that are not blue count -1, so with
    // no blue left neither branch below does anything.
    return piece.isBlue() ? piece.force + (piece.kind == Kind::Magic ? kFar : 0) : -1;
  };
  Piece& victim = *std::ranges::max_element(now_.pieces, {}, lure);
  if (!magic.skill) {
    if (lure(victim) >= kWorthASkill) charge(magic, Skill::Freeze);
  } else if (magic.readyAt <= beat_ && victim.isBlue()) {
    // The victim is chosen anew on each turn, so it need not be the one that prompted the charge.
    cast(magic, victim);
  }
}

// A side goes for what it has lost or is weak in, then for the nearest grey barrack, then for the weakest that is not a
// computer's.
std::optional<int> Forecast::opponentTarget(int from) const {
  const Side side = now_.pieces[from].side;
  std::optional<int> target;
  double least = std::numeric_limits<double>::infinity();
  for (int to = 0; to < now_.count(); ++to) {
    const Piece& piece = now_.pieces[to];
    if (to == from || piece.isDestroyed) continue;
    // Its own jelly is a target only if this side also claims it and it is less than 30% full.
    if (piece.side == side && (piece.claimant != side || piece.force >= 0.3 * piece.stats.maxStorage)) continue;
    double rank = routes_.between(from, to).length;
    if (piece.claimant != side) {
      if (isComputer(piece.side)) continue;
      // What the side claims ranks by distance alone. Grey producers come one `kFar` later, and
      // the rest after them by strength: one of strength 10 starts at 12 * `kFar`. Other computer
      // jellies are passed over unless claimed.
      rank += piece.side == Side::Grey && piece.isProducer() ? kFar : kFar * (2 + piece.strength());
    }
    if (rank < least) {
      least = rank;
      target = to;
    }
  }
  return target;
}

void Forecast::produce(double cycles) {
  for (Piece& piece : now_.pieces) {
    if (piece.side == Side::Grey) continue;
    // A sick jelly has no room, so its force drains away. Above capacity one point is lost per
    // cycle: 45 with room for 40 is 43 after two cycles.
    const double capacity = piece.isWell() ? piece.stats.maxStorage : 0;
    piece.force = piece.force <= capacity ? std::min(capacity, piece.force + piece.stats.productivity * cycles)
                                          : std::max(capacity, piece.force - cycles);
  }
}

void Forecast::fly() {
  for (Flight& flight : now_.flights) {
    flight.progress += flight.stride;
    if (flight.progress >= flight.route->length) {
      arrive(flight);
      // Marks the flight for removal after the loop; erasing it here would upset the iteration.
      flight.force = 0;
      continue;
    }
    // Visits the set bits from the lowest up, since `near & (near - 1)` clears the lowest: for
    // 0110 it visits 1, then 2.
    for (JellySet near = flight.route->markAt(flight.progress).inRangeOf; near != 0; near &= near - 1) {
      const int index = std::countr_zero(near);
      const Piece& shooter = now_.pieces[index];
      if (shooter.stats.attackForce == 0 || shooter.side == flight.side || loadedAt_[index] > beat_ ||
          shooter.status == MagicStatus::Frozen) {
        continue;
      }
      flight.force -= shooter.stats.attackForce;
      // Keeps fractions of a beat. With 1.5 beats between shots, one fired at beat 10 by a shooter
      // loaded at 10 loads it for 11.5; it fires at 12 and is loaded again at 13, not 13.5. The
      // lower limit stops a long idle shooter from saving up shots.
      loadedAt_[index] = std::max(loadedAt_[index], beat_ - 0.99) + shooter.stats.attackFrequency / kBeatSeconds;
    }
  }
  std::erase_if(now_.flights, [](const Flight& flight) { return flight.force <= 0; });
}

void Forecast::arrive(const Flight& flight) {
  Piece& target = now_.pieces[flight.target];
  if (target.isDestroyed) return;
  // Ten attackers against 6 points with a defensive power of 2 count as 5, so 1 point is left.
  target.force += target.side == flight.side ? flight.force : -flight.force / target.stats.defensivePower;
  if (target.skill && target.force < statsOf(*target.skill).cost) target.skill.reset();
  // At exactly 0 the jelly stays with its holder.
  if (target.force >= 0) return;
  // The surplus becomes the new holder's force: -4 turns into 4.
  target.force = -target.force;
  changeSide(target, flight.side);
  if (target.isBoss()) {
    // Set after `changeSide`, so that a star on the boss still goes to its conqueror. Later
    // flights to it are lost.
    target.isDestroyed = true;
    target.side = Side::Grey;
    target.stats = destroyedBossStats();
  }
}

void Forecast::changeSide(Piece& piece, Side side) {
  piece.side = side;
  piece.status = MagicStatus::Normal;
  if (piece.hasStar && side == Side::Blue) wonStar_ = true;
  // The star goes with the first change of side, whoever gains the jelly; only blue is credited.
  piece.hasStar = false;
}

double Forecast::standing() const {
  double total = wonStar_ ? aims_.star : 0;
  int blues = 0;
  int enemies = 0;
  bool isStarLeft = false;
  for (const Piece& piece : now_.pieces) {
    if (piece.isBlue()) {
      ++blues;
      total += worthOf(piece);
      if (piece.skill) total += rowOf(prizes_, *piece.skill);
      if (!piece.isProducer() && !aims_.mayHoldAnyKind) total -= kBrokenTask;
    } else if (piece.side != Side::Grey) {
      // A boss is left out of the count because it is destroyed when beaten and never adds to
      // blue's jellies.
      enemies += piece.isBoss() ? 0 : 1;
      total -= aims_.boldness * worthOf(piece);
    } else if (piece.hasStar && aims_.star > 0) {
      isStarLeft = true;
      // The weaker the grey jelly that holds a wanted star, the smaller the loss, which rewards
      // wearing it down.
      total -= piece.strength() / 2;
    }
  }
  for (const Flight& flight : now_.flights)
    total += flight.force * (flight.side == Side::Blue ? kPointInFlight : -aims_.boldness);
  // Every enemy has to be taken in the end, so under a limit the greys are best left alone.
  total -=
      kBrokenTask * (std::max(0, blues - aims_.mostJellies) + 0.3 * std::max(0, blues + enemies - aims_.mostJellies));
  // Clearing the field of computers earns 150, but costs 300 while a wanted star still sits on a
  // grey jelly.
  if (std::ranges::none_of(now_.pieces, isComputer, &Piece::side)) total += isStarLeft ? -2 * kWin : kWin;
  return total;
}

// Its force, what it will produce, and what its kind is good for.
double Forecast::worthOf(const Piece& piece) const {
  const double force = piece.isBlue() ? piece.force : piece.strength();
  // Sick force drains away, so only half of it counts, and production not at all.
  if (!piece.isWell()) return force / 2 + kSick;
  const double production = piece.stats.productivity * aims_.patience;
  if (piece.isBoss()) return force / 2 + production + kBoss;
  if (piece.kind == Kind::Magic) return force + kMagic + kMagicLevel * piece.level;
  if (piece.kind == Kind::Guard) return force + kGuard + kGuardLevel * piece.level;
  return force + production + kBarrack;
}

// Most of what the skill would gain on today's best victim: a charge may yet be broken.
double Forecast::prizeOf(Skill skill) const {
  constexpr std::array kShareOfVictim{1.0, 0.7, 2.0};
  double best = 0;
  for (const Piece& piece : start_.pieces) {
    if (isComputer(piece.side) && !piece.isBoss()) best = std::max(best, worthOf(piece));
  }
  // With a best victim worth 60, a share of 0.7 and a cost of 20 this is 0.9 * (42 - 20) = 19.8.
  // Without a victim it is negative, so a pointless charge lowers the standing.
  return 0.9 * (rowOf(kShareOfVictim, skill) * best - statsOf(skill).cost);
}

}  // namespace wobble::bots
