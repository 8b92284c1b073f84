/*
 * Plays at random by drawing one weighted whim after another, most of which act through the hand.
 * Around each whim and the wait after it, `look` has the inspector check the game and notes new
 * screens and boxes in the diary. Whims that touch the screen mostly get their point from `aim`,
 * which takes a fresh `Sight`. All chance comes from the shared dice, so one more or one fewer
 * draw changes everything that follows in a round.
 */
#include "monkey/monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "battle_screen/census.h"
#include "bots/skilled_bot.h"
#include "host/owned.h"
#include "monkey/sensible_player.h"

namespace wobble::monkey {
namespace {

constexpr int kSecond = engine::kStepsPerSecond;

// Keeps what follows the last colon, so `wobble::PreviewBattleBox` becomes `PreviewBattleBox`.
// Without a colon, `npos + 1` wraps to 0 and the whole name stays. The demangler allocates with
// malloc, hence the owner that frees.
std::string classOf(const Node& node) {
  const Owned<char, std::free> spelling(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
  const std::string name = spelling.get();
  return name.substr(name.rfind(':') + 1);
}

std::string sceneName(HeadlessGame& game) {
  constexpr std::array kNames{"logo", "start screen", "map", "battle"};
  const bool teaches = game.scene() == SceneKind::Battle && bots::lookAt(*game.battle()).showsGuider;
  return teaches ? "battle with a lesson" : kNames.at(static_cast<size_t>(game.scene()));
}

}  // namespace

void Monkey::play(int64_t steps) {
  look();
  while (hand_.steps() < steps) {
    followAWhim();
    look();
    hand_.wait(moment());
    look();
  }
  // A round ends with proof that a battle can still be reached, whatever the whims have left
  // behind.
  rescue();
  look();
}

void Monkey::followAWhim() {
  static constexpr std::array kWhims = std::to_array<Whim>({
      {&Monkey::tap, 400, 480},
      {&Monkey::doubleTap, 60, 80},
      {&Monkey::tapTwoThings, 140, 80},
      {&Monkey::drag, 160, 70},
      {&Monkey::hold, 40, 50},
      {&Monkey::strayEvent, 40, 40},
      {&Monkey::idle, 40, 40},
      {&Monkey::callHost, 20, 20},
      {&Monkey::minimise, 10, 10},
      {&Monkey::restart, 2, 3},
      {&Monkey::photograph, 1, 1},
      {&Monkey::headForBattle, 0, 60},
      {&Monkey::fight, 30, 0},
      {&Monkey::giveUp, 6, 0},
      {&Monkey::rescue, 3, 4},
  });
  // The same table serves both cases, and a weight of 0 rules a whim out. The weights add up to
  // 952 in a battle and to 938 elsewhere.
  const auto weight = game_.main().battleState().isRunning() ? &Whim::weightInBattle : &Whim::weightElsewhere;
  int total = 0;
  for (const Whim& whim : kWhims) total += whim.*weight;
  int lot = dice_.pick(total);
  // Takes weights off the lot until nothing is left: in a battle a lot of 450 is 50 after `tap`
  // and -10 after `doubleTap`, which is drawn. As the lot starts at 1 or more, a whim of weight 0
  // cannot end the search.
  const auto* drawn = std::ranges::find_if(kWhims, [&](const Whim& whim) { return (lot -= whim.*weight) <= 0; });
  (this->*drawn->act)();
}

void Monkey::look() {
  const Sight sight(game_);
  inspector_.inspect(sight);
  if (Node& scene = game_.director().runningScene(); &scene != lastScene_.get()) {
    lastScene_ = scene;
    diary_ << sceneName(game_) << std::endl;
  }
  // `lastBox_` is kept when no box is open, so the same box seen again adds no second line.
  if (sight.box != nullptr && sight.box != lastBox_.get()) {
    lastBox_ = *sight.box;
    diary_ << classOf(*sight.box) << std::endl;
  }
}

void Monkey::tap() {
  hand_.tap(aim());
}

// Even both within one step, as a slow computer delivers them.
void Monkey::doubleTap() {
  const Vec2 point = aim();
  for (int time = 0; time < 2; ++time) {
    hand_.touch("down", point);
    hand_.touch("up", point);
    hand_.wait(anyOf(dice_, std::array{0, 0, 1, 6}));
  }
}

// The second is aimed before the first has changed the screen.
void Monkey::tapTwoThings() {
  const Vec2 first = aim(), second = aim();
  hand_.tap(first);
  hand_.wait(moment());
  hand_.tap(second);
}

void Monkey::drag() {
  const Vec2 from = aim(), to = aim();
  hand_.drag(from, to, moment());
}

void Monkey::hold() {
  const Vec2 point = aim();
  hand_.touch("down", point);
  hand_.wait(dice_.pick(3 * kSecond));
  hand_.touch("up", point);
}

// A lone "down" leaves the finger on the screen for the next whim, and a "move" or "up" may come
// without any press before it.
void Monkey::strayEvent() {
  const char* verb = anyOf(dice_, std::array{"down", "move", "up"});
  hand_.touch(verb, aim());
}

void Monkey::idle() {
  hand_.wait(dice_.pick(3 * kSecond));
}

void Monkey::callHost() {
  constexpr std::array kCalls{
      "appraiseFinish", "getNotify",    "calculateCurEnergy",           "saveEnergyRemainTimeInBackground",
      "weChatAward",    "notifyOntime", "saveWeiBoToken 42 token 3600", "getWeiBoUserPic 42 file:///nowhere"};
  hand_.run(std::string("host ") + anyOf(dice_, kCalls));
}

// With the finger still down.
void Monkey::minimise() {
  hand_.touch("down", aim());
  for (const char* command : {"cancel", "host getNotify", "host calculateCurEnergy"}) hand_.run(command);
}

void Monkey::restart() {
  // A full day stands twice in the list and so is drawn two times in five.
  constexpr int kDay = 24 * 60 * 60;
  hand_.restart(anyOf(dice_, std::array{0, 600, kDay, kDay, 3 * kDay}));
}

void Monkey::photograph() {
  hand_.run("shot /dev/null");
}

void Monkey::headForBattle() {
  for (const char* picture : {"closeBtn", "level_cur", "level_boss", "beginBattle"}) {
    const Sight sight(game_);
    const std::optional<Vec2> button = sight.find(picture);
    // Once the start button is on offer, nothing else is pressed, since closing its box would undo
    // the way there. Each name needs a new look, as the last tap may have changed the screen.
    if (!button || (sight.find("beginBattle") && button != sight.find("beginBattle"))) continue;
    hand_.tap(*button);
    hand_.wait(kSecond + moment());
    look();
  }
}

// Like `giveUp`, it stops as soon as the battle is decided: the moments before the outcome's box are the monkey's.
void Monkey::fight() {
  bots::SkilledBot bot(dice_.draw());
  for (int beats = dice_.pick(240); beats > 0 && isUndecided(); --beats) hand_.lendTo(bot);
}

// Throws the player's force at the strongest jelly that is not blue.
void Monkey::giveUp() {
  for (int seconds = dice_.pick(120); seconds > 0 && isUndecided(); --seconds) {
    const GameBattleScene& battle = *game_.battle();
    // The factor makes the other side count as 0: a blue jelly of 12 and another of 30 give 12 and
    // 0 here, but 0 and 30 for the wall.
    const Jelly* sender = std::ranges::max(battle.all_JellyArray, {}, [](Jelly* j) { return j->isBlue() * j->value; });
    const Jelly* wall = std::ranges::max(battle.all_JellyArray, {}, [](Jelly* j) { return !j->isBlue() * j->value; });
    const engine::Transform toScreen = battle.layer().toScreen();
    hand_.drag(toScreen.apply(sender->place), toScreen.apply(wall->place), kSecond);
  }
}

// The order matters: `startBattle` sets out from the map that `returnToMap` reaches. Each of them
// throws when it is stuck, which ends the round as a fault.
void Monkey::rescue() {
  finishLesson(hand_);
  returnToMap(hand_);
  look();
  startBattle(hand_);
}

// In a battle without a box, luck 15 goes to the lesson's finger if there is one, 50 to a jelly,
// 70 to a button, 85 to a covered button and 95 to any point. With a box open, jellies get only
// the luck up to 10. A kind that is absent passes its share on to the next.
Vec2 Monkey::aim() {
  const Sight sight(game_);
  const int luck = dice_.draw();
  if (game_.battle() != nullptr && luck <= (sight.box == nullptr ? 60 : 10)) {
    const GameBattleScene& battle = *game_.battle();
    const Vec2 jelly = anyOf(dice_, battle.all_JellyArray)->place;
    return battle.layer().toScreen().apply(luck <= 20 ? bots::lookAt(battle).finger.value_or(jelly) : jelly);
  }
  if (luck <= 80 && !sight.buttons.empty()) {
    // Often the pause button is the only one, and no battle would last.
    const Vec2 button = anyOf(dice_, sight.buttons).centre();
    // The pause button is pressed only at a luck of 78 to 80; otherwise the aim falls through to
    // the choices below.
    if (button != sight.find("pauseBtn") || luck > 77) return button;
  }
  if (luck <= 90 && !sight.coveredButtons.empty()) return anyOf(dice_, sight.coveredButtons).centre();
  const engine::Rect screen = game_.director().visibleArea();
  return {screen.x + dice_.pick(static_cast<int>(screen.width)),
          screen.y + dice_.pick(static_cast<int>(screen.height))};
}

// In steps: as often within an animation as after it.
int Monkey::moment() {
  return dice_.pick(anyOf(dice_, std::array{2, 15, 15, 60})) - 1;
}

bool Monkey::isUndecided() const {
  // This must come first, because the census dereferences the battle.
  if (!game_.main().battleState().isRunning()) return false;
  const FrameCensus census(*game_.battle());
  return !census.isWon() && !census.isLost();
}

}  // namespace wobble::monkey
