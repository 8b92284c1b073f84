// Balls from their sending to the end of their walk, and the shots that chase them.

#include <algorithm>
#include <span>

#include "battle/depths.h"
#include "battle/game_battle_scene.h"

namespace wobble {
namespace {

// Compared with what the sender holds, not with what it sends: half of 1.9 would round down to a
// ball of 0.
constexpr double kLeastForceToSend = 2;
constexpr double kVanishedScale = 0.001;
constexpr double kShrinkSeconds = 0.2;

struct Cell {
  int column, row;
};

// A jelly's own body blocks the grid, so a way starts and ends at the first free cell along the row.
std::optional<Cell> freeCellBeside(const Services& services, Vec2 point, int direction) {
  const auto columns = static_cast<int>(std::ceil(services.res.winsizeWidth / oneGridWidth));
  Cell cell{static_cast<int>(std::floor(point.x / oneGridWidth)),
            static_cast<int>(std::floor(point.y / oneGirdHeight))};
  // The direction must be 1 or -1, since a 0 would never leave a blocked cell. Running off either
  // side of the grid ends the search without a cell.
  for (; cell.column >= 0 && cell.column < columns; cell.column += direction) {
    if (services.pathFinder.checkIfPosCanThrough(cell.column, cell.row)) return cell;
  }
  return std::nullopt;
}

// The start is sought from the sender towards the receiver, and the end from the receiver back
// towards the sender. From x 100 to 400 the end is sought leftwards from 400; from 100 to 150 the
// gap is below 70, so it is sought rightwards, beyond the receiver. With equal x the start goes
// left and the end right.
std::vector<Vec2> findPath(const Services& services, Vec2 from, Vec2 to) {
  constexpr double kNearlyAbove = 70;
  const int onward = to.x < from.x ? -1 : 1;
  const std::optional<Cell> start = freeCellBeside(services, from, to.x > from.x ? 1 : -1);
  const std::optional<Cell> end =
      freeCellBeside(services, to, std::abs(to.x - from.x) < kNearlyAbove ? onward : -onward);
  if (!start || !end) return {};
  return services.pathFinder.getPath(start->column, start->row, end->column, end->row);
}

// Holds only for neighbouring cells: a step counts as one cell up, one across or one diagonal, and
// the diagonal treats the cell as a square of its width.
double lengthOfStep(Vec2 from, Vec2 to) {
  if (from == to) return 0;
  if (from.x == to.x) return oneGirdHeight;
  return from.y == to.y ? oneGridWidth : oneGridWidth * 1.41;
}

void playSendSound(Music& music, Random& random) {
  // The 1 is taken off because pick counts from 1, while the array starts at 0.
  constexpr std::array kSounds{&Music::soundOutput01, &Music::soundOutput02, &Music::soundOutput03};
  (music.*kSounds.at(random.pick(kSounds.size()) - 1))();
}

}  // namespace

// Returns null when there is no receiver, when it is the sender itself, or when the sender cannot
// send. A sender that is too weak or busy still gets the sound, but one stopped by its charge gets
// a console line instead.
JellyBall* GameBattleScene::createJellyBall(int senderIndex, double ratio, std::optional<int> receiverIndex) {
  if (!receiverIndex || receiverIndex == senderIndex) return nullptr;
  Jelly& sender = jelly(senderIndex);
  JellyBall* ball = nullptr;
  if (sender.value >= kLeastForceToSend && !sender.createJellyActionNotFinish && !sender.isReplacementPending) {
    if (!sender.charge.isIdle()) {
      services.console.print("Magic Jelly can't output now");
      return nullptr;
    }
    ball = launchBall(sender, ratio, jelly(*receiverIndex));
  }
  playSendSound(services.music, services.random);
  return ball;
}

JellyBall* GameBattleScene::launchBall(Jelly& sender, double ratio, const Jelly& receiver) {
  // Rounding down keeps the force whole and leaves the remainder with the sender: 25 at a ratio of
  // 0.5 sends 12 and keeps 13.
  const double force = std::floor(sender.value * ratio);
  sender.value -= force;
  sender.redrawFill();
  sender.squashToSend();

  const std::vector<Vec2> way = wayBetween(sender, receiver);
  if (way.empty()) {
    util::cclog(services.console, "jellyBall can't find the way to destination, pls check");
    return nullptr;
  }
  auto& ball = layer_->add<JellyBall>({.at = way.front(), .depth = depth::kBalls, .scale = kVanishedScale}, sender,
                                      receiver.jellyIndex, force);
  all_BallArray.push_back(&ball);
  walk(ball, way, ballSpeedOf(sender));
  return &ball;
}

// The grid path covers free cells only, so the points inside both bodies are added at its ends. A
// way that is not empty thus has at least three points, which walk relies on. The receiver's kind
// sets the offset for both ends.
std::vector<Vec2> GameBattleScene::wayBetween(const Jelly& sender, const Jelly& receiver) const {
  const Vec2 belowCentre{0, receiver.jellyType == Kind::Evolution ? -10.0 : -25.0};
  std::vector<Vec2> way = findPath(services, sender.place + belowCentre, receiver.place + belowCentre);
  if (way.empty()) return way;
  way.insert(way.begin(), sender.place + belowCentre);
  way.push_back(receiver.place + belowCentre);
  return way;
}

// Needs a way of at least three points, with the ball already standing on the first. The middle
// points are the grid path, and the last lies inside the receiver.
void GameBattleScene::walk(JellyBall& ball, const std::vector<Vec2>& way, double speed) {
  const std::span path(way.begin() + 1, way.end() - 1);
  const Vec2 finalDestination = way.back();
  const auto secondsFor = [speed](double distance) { return distance / (kStepsPerSecond * speed); };
  const double firstLeg = secondsFor((path.front() - ball.position()).length());
  const double lastLeg = secondsFor((finalDestination - path.back()).length());

  std::vector<ActionPtr> legs;
  // The cap ends the growth no later than the first leg, so a short leg is not drawn out to half a
  // second.
  legs.push_back(together(moveTo(firstLeg, path.front()), scaleTo(std::min(0.5, firstLeg), 1)));
  for (size_t i = 1; i < path.size(); ++i) {
    legs.push_back(moveTo(secondsFor(lengthOfStep(path[i - 1], path[i])), path[i]));
  }
  // The receiver is credited on arrival, before the ball shrinks. The ball stays in all_BallArray
  // through the shrinking and the delay beside it, until removeBall runs as the last step.
  ball.runAction(sequence(sequence(std::move(legs)), moveTo(lastLeg, finalDestination),
                          call([this, &ball] { recieveJellyBall(jelly(ball.recieveJellyIndex), ball); }),
                          together(scaleTo(kShrinkSeconds, kVanishedScale), delay(lastLeg)),
                          call([this, &ball] { removeBall(ball); })));
}

// Shots aimed at this ball go first, as they have nothing left to chase. The raw pointer must
// leave all_BallArray before the ball leaves its parent, or later loops over the array could reach
// a ball that is gone.
void GameBattleScene::removeBall(JellyBall& ball) {
  for (const Handle<AttackBall>& shot : all_bulletArray) {
    if (shot && shot->recieveBall.get() == &ball) shot.remove();
  }
  std::erase(all_BallArray, &ball);
  ball.removeFromParent();
}

AttackBall& GameBattleScene::createAttackBall(const Jelly& shooter, JellyBall& target) {
  // The outfit adds a flat 1 to this shot and leaves the shooter's stats unchanged: an attack
  // force of 3 gives a shot of 4.
  const double force = shooter.stats.attackForce + (wears(shooter, Outfit::PirateCaptain) ? 1 : 0);
  auto& shot =
      layer_->add<AttackBall>({.at = shooter.place, .depth = depth::kBalls, .scale = 0.5}, shooter, target, force);
  all_bulletArray.emplace_back(shot);
  return shot;
}

}  // namespace wobble
