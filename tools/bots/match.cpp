/*
 * Plays a battle beat by beat: the bot gets a fresh view, its touch is carried out on the screen,
 * and the game steps on to the next beat.
 */
#include "bots/match.h"

#include "battle/game_battle_scene.h"

namespace wobble::bots {
namespace {

constexpr int kStepsPerBeat = static_cast<int>(kBeatSeconds * engine::kStepsPerSecond);
constexpr int kStepsOfADrag = 8;

void perform(HeadlessGame& game, const Touch& touch, const engine::Transform& toScreen) {
  if (!touch.dragTo) {
    game.tap(toScreen.apply(touch.at));
    return;
  }
  game.pointer().down(toScreen.apply(touch.at));
  game.step(kStepsOfADrag);
  game.pointer().up(toScreen.apply(*touch.dragTo));
}

}  // namespace

void playBattle(HeadlessGame& game, Bot& bot, const std::function<bool()>& isEnough) {
  const BattleState& state = game.main().battleState();
  while (state.isRunning() && state.all_duration <= kLongestBattle && !isEnough()) {
    // Fixed before the touch, so the steps that a drag takes come out of this beat and do not
    // delay the next one.
    const int64_t nextBeat = game.director().stepCount() + kStepsPerBeat;
    const GameBattleScene& battle = *state.battle;
    if (const std::optional<Touch> touch = bot.touch(lookAt(battle))) perform(game, *touch, battle.layer().toScreen());
    game.step(nextBeat - game.director().stepCount());
  }
}

}  // namespace wobble::bots
