/*
 * Runs one battle on screen: entry() makes the scene and its layer, buildField() fills the layer,
 * and updateBattleFrame() then drives the parts in a fixed order. A census taken early in the
 * frame feeds both the task check and the end check. Taps on the HUD and on the jellies' buttons
 * arrive here as callbacks, and several of them ask the tutorial first, which may refuse them.
 */
#include "battle_screen/game_battle_layer.h"

#include "battle/depths.h"
#include "battle/tags.h"
#include "battle_screen/charm.h"
#include "battle_screen/shots.h"
#include "battle_screen/skills.h"
#include "boxes/buy_prop_box.h"
#include "boxes/pause_box.h"

namespace wobble {
namespace {

// On a narrow frame the pictures are scaled so that they just cover what shows.
void addBackground(Node& layer, const Res& res, int level) {
  constexpr double kNarrow = 1.4;
  const Vec2 centre = res.origin + res.screenCentre();
  auto& ground = layer.add<Sprite>({.at = centre, .depth = depth::kBackground}, backgroundPicture(level));
  auto& light = layer.add<Sprite>({.at = centre, .depth = depth::kGround}, colourPicture(level));
  light.setBlend(Blend::SourceColour);
  // A 4:3 frame gives 1.33 and is scaled, a 3:2 frame gives 1.5 and is not. Without a texture
  // there is no picture size to divide by.
  if (res.FramesizeWidth / res.FramesizeHeight > kNarrow || !ground.frame().texture) return;
  // The larger ratio wins, so that neither direction leaves a gap. The layer itself is scaled by
  // Changescale2, which is divided out here. A 1000 by 750 screen and an 800 by 500 picture give
  // 1.25 and 1.5; with a Changescale2 of 1.2 the result is 1.5 / 1.2 = 1.25.
  const double scale =
      std::max(res.screenWidth / ground.size().width, res.screenHeight / ground.size().height) / res.Changescale2;
  ground.setScale(scale);
  light.setScale(scale);
}

void loadGrid(const Services& services, int level) {
  // Rounding up keeps a cell for the strip left over at the edge: a width of 1000 in cells of 30
  // would give 34 columns.
  services.pathFinder.initCollisionMapWithFile(level, oneGridWidth, oneGirdHeight,
                                               static_cast<int>(std::ceil(services.res.winsizeWidth / oneGridWidth)),
                                               static_cast<int>(std::ceil(services.res.winsizeHeight / oneGirdHeight)));
}

}  // namespace

std::unique_ptr<GameBattleScene> GameBattleLayer::entry(Services& services, BattleState& state) {
  services.handOver.all_FromtickNextlevel = services.handOver.all_EntertoPreView = false;
  auto scene = std::make_unique<GameBattleScene>(services, state);
  scene->add<GameBattleLayer>({.scale = services.res.Changescale2}, *scene);
  return scene;
}

GameBattleLayer::GameBattleLayer(Director& director, GameBattleScene& battle)
    : Layer(director), screen_(buildField(battle)) {
  // This has to wait for buildField(), which runs initBattle() before the jellies are walked here.
  for (Jelly* jelly : battle.all_JellyArray) marks_.emplace_back(screen_, *jelly);
  setUpdate([this] { updateBattleFrame(); });
}

// Runs while screen_ is still being initialised, so it may use the base classes and its argument,
// but no other member of the layer.
BattleScreenState GameBattleLayer::buildField(GameBattleScene& battle) {
  addBackground(*this, battle.services.res, battle.level());
  auto& battleMenu = add<Menu>({.depth = depth::kMenu, .tag = tag::kBattleMenu});
  battle.initBattle(*this, *this);
  loadGrid(battle.services, battle.level());
  return {battle.services, battle.state, battle, *this, battleMenu};
}

void GameBattleLayer::updateBattleFrame() {
  // Counted before the test below, so the music's cue also comes nearer while the battle is not
  // running.
  screen_.services.music.resumeOnCue(++frames_);
  if (!screen_.state.isRunning()) return;
  GameBattleScene& battle = screen_.battle;

  // The counts are from before the shots move. What moveShots() changes in this frame reaches the
  // task and end checks with the next census.
  const FrameCensus census(battle);
  tutorial_.guidePropGating();
  // With nobody left to win over, an armed charm is refunded. Doing it before refreshPropButtons()
  // and the marks lets the new count appear and the ripples go in this same frame.
  if (census.greyCount == 0) {
    charm::giveBack(battle);
    hud_.propButton(PropKind::Meihuo).setEnabled(false);
  }
  watchTask(battle, census);

  hud_.refreshClock();
  hud_.refreshPropButtons();
  selection_.refresh();
  attributePanel_.refreshAttributePanel();
  const std::optional<PropKind> leadingProp = battle.prop.leading();
  for (JellyMarks& marks : marks_) marks.refresh(leadingProp);

  moveShots(battle);
  if (fireGuards(battle)) tutorial_.guideShotHook();
  for (const Jelly* jelly : battle.all_JellyArray) {
    if (jelly->charge.gatherstatus == GatherStatus::FreezeReady) tutorial_.guideChargeReadyHook(*jelly);
  }
  tutorial_.watchLesson();
  tutorial_.guideButtonGating();
  outcome_.checkBattleEnd(census);
  hud_.refreshStarBar();
}

void GameBattleLayer::cast(Skill skill, int casterIndex, int targetIndex) {
  childByTag(tag::kReceiverRing)->setVisible(false);
  castSkill(screen_.battle, skill, screen_.battle.jelly(casterIndex), screen_.battle.jelly(targetIndex));
}

void GameBattleLayer::openPropBox(PropKind prop) {
  BuyPropBox::open(screen_.services, screen_.state, *this, prop, screen_.state.CurrentPropPos);
}

void GameBattleLayer::onUpgrade(Jelly& jelly) {
  // Refuse blocks the upgrade, Pass upgrades and clears the selection, and any other verdict
  // upgrades but keeps the selection.
  const GuideVerdict verdict = tutorial_.guideTapHook(tag::kUpgradeButton);
  if (verdict != GuideVerdict::Refuse) screen_.battle.updateJelly(jelly);
  if (verdict == GuideVerdict::Pass) selection_.clearSelection();
}

void GameBattleLayer::onEvolve(Jelly& jelly, Kind kind) {
  // The evolve buttons go only if the battle accepted the change, while the selection is cleared
  // either way. The tutorial hears of a barrack afterwards and so cannot refuse it.
  if (screen_.battle.upgradeJelly(jelly, kind)) selection_.controlsOf(jelly).removeEvolveButtons();
  selection_.clearSelection();
  if (kind == Kind::Barrack) tutorial_.guideTapHook(tag::kEvolveToBarrack);
}

void GameBattleLayer::onStartCharge(Jelly& jelly, Skill skill) {
  // In the order of the Skill values, because the skill picks the row.
  constexpr std::array kButtons{tag::kChargeFreeze, tag::kChargeInfect, tag::kChargeControl};
  if (tutorial_.guideTapHook(rowOf(kButtons, skill)) == GuideVerdict::Refuse) return;
  jelly.charge.start(skill, screen_.battle.chargeTimeOf(jelly, skill));
  selection_.clearSelection();
}

void GameBattleLayer::onStopCharge(Jelly& jelly) {
  jelly.charge.drop();
  selection_.clearSelection();
}

Hud::Taps GameBattleLayer::hudTaps() {
  return {.pause = [this] { onPause(); },
          .selectAll = [this] { selectAllBarracks(); },
          .prop = [this](PropKind prop, const MenuItem& button) { onProp(prop, button); }};
}

// A finger may have come down on a button before the outcome's box covered it, hence the tests for a running battle.
void GameBattleLayer::onPause() {
  if (screen_.state.isRunning()) PauseBox::open(screen_.services, screen_.state, *this);
}

void GameBattleLayer::onProp(PropKind prop, const MenuItem& button) {
  if (!screen_.state.isRunning()) return;
  // A refused tap still makes the button's sound, but no prop is touched.
  if (tutorial_.guideTapHook(button.tag()) == GuideVerdict::Refuse) {
    screen_.services.music.soundButtons();
  } else if (prop == PropKind::Meihuo) {
    screen_.battle.prop.meihuoFunc(button);
  } else {
    screen_.battle.prop.timedPropFunc(prop, button);
  }
}

void GameBattleLayer::selectAllBarracks() {
  screen_.services.music.soundButtons();
  tutorial_.guideSelectAllHook();
  selection_.chooseAllBarracks();
}

}  // namespace wobble
