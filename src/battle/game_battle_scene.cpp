// Setting a battle up, and what props and outfits make of a jelly's stats.

#include "battle/game_battle_scene.h"

#include "battle/depths.h"

namespace wobble {

GameBattleScene::GameBattleScene(Services& services, BattleState& state)
    : Scene(services.director), services(services), state(state), level_(services.handOver.all_playingLevel) {}

// Layer and screen are stored first because addObject builds on the layer. The reset comes before
// the objects because addJelly adds the player's starting force to all_productConsume, which a
// later reset would wipe.
void GameBattleScene::initBattle(Node& layer, BattleScreen& screen) {
  layer_ = &layer;
  screen_ = &screen;
  services.music.cueTrack(Track::Battle);
  if (!state.gameBattleInfoTable) util::cclog(services.console, "gameBattleInfoTable is nil, pls check, reloading...");
  // This refers into the stored table, so loading the table again while the entries are being
  // walked would leave it dangling.
  const LevelLayout& layout =
      state.gameBattleInfoTable ? *state.gameBattleInfoTable : state.loadBattleInfo(services.files, level_);
  resetState();
  director().pictures().addSheet(REPATHXG + "eyes.plist", REPATHXG + "eyes.png");
  for (const BattleInfoEntry& entry : layout.entries) addObject(entry);
  for (int i = 0; i < layout.skippedEntries; ++i) util::cclog(services.console, skippedEntryMessage(level_));
}

// Flags and counters start over, but gameBattleInfoTable is left alone, since initBattle goes on
// to read its entries.
void GameBattleScene::resetState() {
  state.battle = *this;
  state.all_flag_pause = false;
  state.all_duration = 0;
  state.all_starCount = 0;
  state.all_taskAlreadyFailed.reset();
  state.all_updateConsume = state.all_attackConsume = state.all_productConsume = 0;
  services.random.seed(services.clock.epochSeconds());
}

void GameBattleScene::addObject(const BattleInfoEntry& entry) {
  using Type = BattleInfoEntry::Type;
  const int objectDepth = entry.type == Type::Decoration ? depth::kPlates : depth::kJellies;
  Sprite& object =
      entry.type == Type::Jelly ? addJelly(entry) : layer_->add<Sprite>({.depth = objectDepth}, entry.picture());
  object.setPosition(placeInBattle(entry, level_));
  object.setRotation(entry.angle);
  object.setMirrored(entry.reverse);
}

Sprite& GameBattleScene::addJelly(const BattleInfoEntry& entry) {
  // The index is the jelly's position in all_JellyArray. jelly(index) and guardJellyIndexs rely on
  // that, so nothing may be removed or reordered.
  const int index = static_cast<int>(all_JellyArray.size());
  auto& jelly = layer_->add<Jelly>({.depth = depth::kJellies}, entry, index, placeInBattle(entry, level_));
  all_JellyArray.push_back(&jelly);
  // The constructor filled in the plain table stats; props and outfit come in here.
  refreshStats(jelly);
  if (!jelly.isBoss()) services.console.print("normal");
  if (jelly.isBoss() || jelly.jellyType == Kind::Guard) guardJellyIndexs.push_back(index);
  if (jelly.isBlue()) state.all_productConsume += jelly.value;
  return jelly;
}

void GameBattleScene::refreshStats(Jelly& jelly) const {
  // A destroyed boss keeps the stats it got when it fell, which the table would overwrite.
  if (jelly.isDeath) return;
  jelly.stats = statsOf(jelly.jellyType, jelly.level);
  if (jelly.isBlue()) prop.boost(jelly.stats);
  if (wears(jelly, Outfit::Magician)) jelly.stats.maxStorage += 10;
  // The height of the fill depends on the capacity, which may just have changed.
  jelly.redrawFill();
}

void GameBattleScene::changeSide(Jelly& jelly, Side side) const {
  // A pending conversion must run before the colour changes, and the stats must follow the colour,
  // because the boosts go by the new side.
  jelly.finishConversion();
  jelly.jellyColor = side;
  refreshStats(jelly);
}

double GameBattleScene::defenceOf(const Jelly& jelly) const {
  // For a guard this bonus replaces the one below: it gains 1, never 1.5.
  if (wears(jelly, Outfit::RoyalGuard) && jelly.jellyType == Kind::Guard) return jelly.stats.defensivePower + 1;
  return jelly.stats.defensivePower + (wears(jelly, Outfit::GuardianAngel) ? 0.5 : 0);
}

double GameBattleScene::productionOf(const Jelly& jelly) const {
  return jelly.stats.productivity + (wears(jelly, Outfit::WildElf) ? 0.2 : 0);
}

double GameBattleScene::ballSpeedOf(const Jelly& jelly) const {
  return jelly.stats.speed + (wears(jelly, Outfit::ShadowAssassin) ? 10 / speedRatio : 0);
}

double GameBattleScene::levelUpPriceOf(const Jelly& jelly) const {
  return jelly.stats.updateComsume * (wears(jelly, Outfit::Cowboy) ? 0.8 : 1);
}

double GameBattleScene::skillPriceOf(const Jelly& jelly, Skill skill) const {
  return statsOf(skill).cost * (wears(jelly, Outfit::Sorcerer) ? 0.7 : 1);
}

double GameBattleScene::chargeTimeOf(const Jelly& jelly, Skill skill) const {
  const double seconds = statsOf(skill).gatherTime;
  // Rounded up to whole seconds: 15 becomes 10.5 and then 11.
  return wears(jelly, Outfit::Dj) ? std::ceil(seconds * 0.7) : seconds;
}

}  // namespace wobble
