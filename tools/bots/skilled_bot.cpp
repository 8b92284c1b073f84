/*
 * Plays by keeping a plan of orders and turning the one that falls due into touches, at most one
 * for each call of play. When nothing is due, think builds a Position from what the view shows,
 * guessing where the balls are bound, and lets a Forecast choose between new plans. Orders other
 * than a drag take two touches, so begin leaves them in begun_ for finish on the next call.
 * Sendings and notes carry over what a single view can't tell.
 */
#include "bots/skilled_bot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/tags.h"
#include "bots/forecast.h"
#include "bots/ideas.h"

namespace wobble::bots {
namespace {

using Verb = Order::Verb;

constexpr double kLeastGain = 1.5;   // An idea that gains less is not worth a touch.
constexpr double kWorstCast = -100;  // A ready skill is cast on the best victim, unless that spoils star or task.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

int buttonOf(const Order& order) {
  constexpr std::array kChargeTags{tag::kChargeFreeze, tag::kChargeInfect, tag::kChargeControl};
  if (order.verb == Verb::LevelUp) return tag::kUpgradeButton + order.jelly;
  if (order.verb == Verb::Charge) return rowOf(kChargeTags, order.skill) + order.jelly;
  if (order.kind == Kind::Barrack) return tag::kEvolveToBarrack + order.jelly;
  return (order.kind == Kind::Guard ? tag::kEvolveToGuard : tag::kEvolveToMagic) + order.jelly;
}

}  // namespace

std::optional<Touch> SkilledBot::play(const BattleView& view, int beat) {
  // Beats in the plan count from now: an order due in 3 beats is due in 1 when play is called 2
  // beats later.
  for (Order& order : plan_) order.beat -= beat - beat_;
  beat_ = beat;
  // A second touch goes before all else. begun_ is emptied first, so an order gets one try at it.
  if (begun_) return finish(*std::exchange(begun_, std::nullopt), view);
  if (view.showsSenderRing) return kTapOnGrass;

  // A jelly may have been lost since the plan was made. A SendAll stays, as it does not hang on
  // one sender.
  std::erase_if(plan_, [&view](const Order& order) {
    return order.verb != Verb::SendAll && !view.jellies[order.jelly].isBlue();
  });
  const auto isDue = [this] { return !plan_.empty() && plan_.front().beat <= 0; };
  // Thinking may put a due order at the front, hence the second isDue below. Only the front is
  // looked at, so a plan must have its earliest order first.
  if (!isDue() && beat >= nextThought_) think(view);
  if (!isDue()) return std::nullopt;
  const Order order = plan_.front();
  plan_.erase(plan_.begin());
  return begin(order, view);
}

// A drag sends at once and is remembered here, while a SendAll is remembered in finish, at its
// second tap. The jelly's place is read whatever the verb, so even a SendAll needs a valid index
// there.
Touch SkilledBot::begin(const Order& order, const BattleView& view) {
  const Vec2 place = view.jellies[order.jelly].place;
  if (order.verb == Verb::Send) {
    sendings_.push_back({order, beat_});
    return {place, view.jellies[order.target].place};
  }
  begun_ = order;
  return {order.verb == Verb::SendAll ? view.buttons.at(tag::kSelectAllButton) : place};
}

Touch SkilledBot::finish(const Order& order, const BattleView& view) {
  if (order.verb == Verb::SendAll) {
    sendings_.push_back({order, beat_});
    return {view.jellies[order.target].place};
  }
  // The button may be missing by now; then the tap goes to the grass and the order is dropped.
  const auto button = view.buttons.find(buttonOf(order));
  return button != view.buttons.end() ? Touch{button->second} : kTapOnGrass;
}

// Routes are updated first, because notes and flights are read off them, and notes are taken
// before understand looks one up for each jelly. Casts are weighed before other ideas and against
// a far lower bar; when one passes, the others are not weighed at all.
void SkilledBot::think(const BattleView& view) {
  constexpr int kLongestWalk = 80;  // Beats.
  std::erase_if(sendings_, [this](const Sending& sending) { return sending.beat + kLongestWalk < beat_; });
  routes_.update(view);
  takeNotes(view);

  const Position position = understand(view);
  const Aims aims = temper_.aimsIn(view);
  Forecast forecast(position, routes_, aims, view.level);
  std::optional<Plan> better = forecast.bestOf(castsFor(position, plan_), plan_, kWorstCast);
  if (!better) {
    // The last argument matters because begin throws when it has to tap a select-all button that
    // is not there.
    std::vector<Plan> ideas = ideasFor(position, routes_, aims, plan_, view.buttons.contains(tag::kSelectAllButton));
    // Dropping the present plan is an idea too.
    if (!plan_.empty()) ideas.emplace_back();
    better = forecast.bestOf(ideas, plan_, kLeastGain);
  }
  // With nothing worth doing it skips a beat: after a thought at beat 10 the next comes at 12. A
  // plan that is found leaves nextThought_ alone, so it can be weighed again on the next call if
  // its first order is not yet due.
  if (better) {
    plan_ = std::move(*better);
  } else {
    nextThought_ = beat_ + 2;
  }
}

// A computer side is taken to claim what it began with, and whatever it is seen to attack of another computer side's.
void SkilledBot::takeNotes(const BattleView& view) {
  for (size_t i = notes_.size(); i < view.jellies.size(); ++i) notes_.push_back({view.jellies[i].side});
  for (const SeenBall& ball : view.balls) {
    if (!isComputer(ball.side)) continue;
    if (view.jellies[ball.sender].side == ball.side) notes_[ball.sender].grownAt = view.jellies[ball.sender].level;
    std::vector<int> targets;
    for (int target = 0; target < std::ssize(view.jellies); ++target) {
      if (routes_.between(ball.sender, target).progressAt(ball.position)) targets.push_back(target);
    }
    // Where routes share a stretch, the ball could be bound for several jellies and teaches
    // nothing. The sender is never among them, as the route from a jelly to itself has no marks.
    if (targets.size() != 1) continue;
    const Side victim = view.jellies[targets.front()].side;
    if (isComputer(victim) && victim != ball.side) notes_[targets.front()].claimant = ball.side;
  }
}

// A label hides the fraction, and the next slow cycle may be just ahead: the enemy gets the benefit of the doubt.
Position SkilledBot::understand(const BattleView& view) const {
  Position position;
  for (const SeenJelly& jelly : view.jellies) {
    const JellyStats stats = jelly.isDestroyed ? destroyedBossStats() : statsOf(jelly.kind, jelly.level);
    const Note& note = notes_[position.pieces.size()];
    // A computer jelly that shows 12 and has a productivity of 2 is taken to hold 14.
    const double doubt = isComputer(jelly.side) ? 1 + stats.productivity / 2 : 0;
    position.pieces.push_back({.side = jelly.side,
                               .claimant = note.claimant,
                               .kind = jelly.kind,
                               .level = jelly.level,
                               .force = jelly.force + doubt,
                               .status = jelly.status,
                               .stats = stats,
                               .skill = jelly.skill,
                               .readyAt = static_cast<int>(jelly.secondsToReady / kBeatSeconds),
                               .seemsGrown = note.grownAt == jelly.level,
                               .hasStar = jelly.hasStar,
                               .isDestroyed = jelly.isDestroyed});
  }
  // Flights come after the pieces, since guessFlight reads the sender and the targets from them.
  // They point into routes_, which must not change while the position is in use.
  for (const SeenBall& ball : view.balls) {
    if (const std::optional<Flight> flight = guessFlight(ball, position)) position.flights.push_back(*flight);
  }
  return position;
}

// Of the routes from its sender that the ball is on, the likeliest; nothing once it has arrived.
std::optional<Flight> SkilledBot::guessFlight(const SeenBall& ball, const Position& position) const {
  const Piece& sender = position.pieces[ball.sender];
  constexpr double kUsualStride = 36;
  const double stride = sender.isDestroyed ? kUsualStride : sender.stride();
  std::optional<Flight> likeliest;
  double least = kInfinity;
  for (int target = 0; target < position.count(); ++target) {
    const Route& route = routes_.between(ball.sender, target);
    const std::optional<double> progress = route.progressAt(ball.position);
    if (!progress) continue;
    // A ball at the very end of one route is dropped, even if it also lies on others.
    if (ball.position == route.end) return std::nullopt;
    const Flight flight{ball.side, target, 1.0 * ball.force, &route, *progress, stride};
    if (const double doubt = doubtOf(ball, flight, position); doubt < least) {
      least = doubt;
      likeliest = flight;
    }
  }
  return likeliest;
}

// A blue ball should fit something that the bot remembers sending. Of any other, it expects an attack nearby.
double SkilledBot::doubtOf(const SeenBall& ball, const Flight& flight, const Position& position) const {
  // A mere guess costs at least 1000, so a remembered sending wins if it is off by less. At a
  // stride of 36 a drag made 3 beats ago should be 108 along, and a ball at 100 gets a doubt of 8.
  // Without a sending, a rival jelly 200 away scores 1200 and one of the ball's own side 100 away
  // scores 1600.
  double doubt = 1000 + flight.route->length + (position.pieces[flight.target].side == ball.side ? 500 : 0);
  if (ball.side != Side::Blue) return doubt;
  for (const auto& [order, beat] : sendings_) {
    if (order.target != flight.target || (order.verb == Verb::Send && order.jelly != ball.sender)) continue;
    doubt = std::min(doubt, std::abs((beat_ - beat) * flight.stride - flight.progress));
  }
  return doubt;
}

}  // namespace wobble::bots
