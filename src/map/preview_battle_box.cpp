/*
 * Builds the box that shows a level before its battle and leads the player into it. The
 * constructor loads the layout once and hands it to the thumbnail, and keeps whether it can be
 * played for the start button. From there start() warns, offers energy, or sends a bolt flying and
 * enters the battle when it lands. Both ways out touch the parent node, so the box must still hang
 * on the map at that moment.
 */
#include "map/preview_battle_box.h"

#include "boxes/refill_boxes.h"
#include "boxes/task_panel.h"
#include "map/level_number.h"
#include "map/map_controls.h"

namespace wobble {
namespace {

// The board's place in the box, and what lies where on its picture.
constexpr Vec2 kBoard{0, 88};
constexpr Vec2 kHeader = kBoard + Vec2{0, 150};
constexpr Vec2 kWindow = kBoard + Vec2{-140, -14};
constexpr double kWindowWidth = 402;  // The thumbnail's window in the board picture: 402 by 174.
constexpr Vec2 kMiddleStar = kBoard + Vec2{223, 34};
constexpr Vec2 kCloseButton = kBoard + Vec2{374, 126};
constexpr Vec2 kLowerEdge = kBoard + Vec2{0, -158};

constexpr double kDigitPitch = 30, kFlagWidth = 48, kStarPitch = 70;
// The battlefield is squeezed across to the window's width, so that a jelly near either side still shows whole; only
// its upper and lower rims, where no jelly stands, lie under the frame.
constexpr double kThumbnailHeightScale = 0.3;
// The panel lies below the thumbnail, and the flying bolt has to pass over the box itself.
constexpr int kThumbnailDepth = -1, kTaskPanelDepth = -2, kFlightDepth = 100;
constexpr int kColourDepth = 1;  // In the thumbnail: over decorations and under all else.
constexpr double kStartButtonWait = 0.8, kFlightSeconds = 1, kLeaveSeconds = 0.5;

// The gap between 0 and 2 leaves depth 1 to the colour layer, which so tints decorations but
// neither obstacles nor jellies.
int depthInThumbnail(BattleInfoEntry::Type type) {
  if (type == BattleInfoEntry::Type::Decoration) return 0;
  return type == BattleInfoEntry::Type::Obstacle ? 2 : 10;
}

}  // namespace

PreviewBattleBox::PreviewBattleBox(Services& services, BattleState& battle)
    : Box(services), level_(services.handOver.all_playingLevel) {
  const LevelLayout& layout = battle.loadBattleInfo(services.files, level_);
  isPlayable_ = layout.isPlayable();
  addPicture(REPATHBJ + "preViewBG.png", kBoard);
  addHeader();
  addStars();
  addThumbnail(layout);
  addTaskPanel();
  addCloseButton(kCloseButton, [this] { close(); });
}

void PreviewBattleBox::addHeader() {
  // Half the number's width moves the flag left, so that flag and digits stay centred together:
  // level 7 shifts it by 19, level 12 by 34.
  const double numberWidth = level_ < 10 ? kDigitPitch : 2 * kDigitPitch;
  addPicture(REPATHBJ + "level.png", kHeader - Vec2{numberWidth / 2 + 4, 0});
  addLevelNumber(content(), level_, "b", kHeader + Vec2{kFlagWidth / 2, 0}, kDigitPitch);
}

void PreviewBattleBox::addStars() {
  for (int star = 0; star < kMaxStars; ++star) {
    // With two stars won, stars 0 and 1 shine and star 2 stays grey.
    const bool isWon = star < services_.infoSours.level(level_).passStarNum;
    addPicture(REPATHXG + (isWon ? "vStart.png" : "vStarGray.png"), kMiddleStar + Vec2{(star - 1) * kStarPitch, 0})
        .setScale(0.7);
  }
}

void PreviewBattleBox::addThumbnail(const LevelLayout& layout) {
  auto& field = content().add<Node>({.at = kWindow, .depth = kThumbnailDepth});
  // The field keeps the size of the screen, so entries can use their battle positions unchanged.
  // The size must be set before the scale, which divides by it.
  field.setSize({services_.res.winsizeWidth, services_.res.winsizeHeight});
  field.setScale({kWindowWidth / field.size().width, kThumbnailHeightScale});
  field.setClipsChildren(true);
  field.add<Sprite>({.at = field.size().centre()}, backgroundPicture(level_));
  field.add<Sprite>({.at = field.size().centre(), .depth = kColourDepth}, colourPicture(level_))
      .setBlend(Blend::SourceColour);
  for (const BattleInfoEntry& entry : layout.entries) {
    auto& sprite = field.add<Sprite>({.at = entry.pos, .depth = depthInThumbnail(entry.type)}, entry.picture());
    sprite.setRotation(entry.angle);
    sprite.setMirrored(entry.reverse);
  }
  for (int skipped = 0; skipped < layout.skippedEntries; ++skipped)
    services_.console.print(skippedEntryMessage(level_));
}

void PreviewBattleBox::addTaskPanel() {
  const auto face = [this] { return std::make_unique<Sprite>(director(), REPATHAN + "greenBtnBgBig.png"); };
  auto button = util::createBeginItemWithSprite(services_, face(), face(), clicking([this] { start(); }));
  button->pressedFace().setScale(1.1);
  // Both lines on the button come before the move below, after which the panel owns it and a
  // handle is what remains here.
  popIn(*button, kStartButtonWait, 1.2);
  startButton_ =
      content().add<TaskPanel>({.at = kLowerEdge, .depth = kTaskPanelDepth}, services_).addButton(std::move(button), 0);
}

void PreviewBattleBox::start() {
  // An unplayable layout leaves the box open and costs nothing; this test comes first, so no
  // energy is offered for it either.
  if (!isPlayable_) {
    services_.console.warn(layoutFileName(level_) +
                           " is missing or lacks a blue or a computer jelly: no battle can start");
  } else if (services_.energy.canAffordBattle()) {
    // A second press during the flight would otherwise queue a second battle.
    disableButtons();
    flyEnergyToButton();
    runAction(sequence(delay(kFlightSeconds), call([this] { enterBattle(); })));
  } else {
    Box& offer = openOver(*this, AddEnergyBox::entry(services_));
    offer.setPosition(offer.position() + kBoxRaise);
  }
}

void PreviewBattleBox::flyEnergyToButton() {
  Node& map = *parent();
  auto& bolt = map.add<Sprite>({.at = {kEnergyCounterX, services_.res.screenHeight - 50}, .depth = kFlightDepth},
                               REPATHAN + "buyBoxEnergy.png");
  bolt.setScale({0.5, 0.55});
  // Button and bolt have different parents, so the button's centre goes out to the screen and back
  // into the map's own coordinates.
  const Vec2 target = map.toScreen().unapply(startButton_->toScreen().apply(startButton_->size().centre()));
  bolt.runAction(sequence(moveTo(kFlightSeconds, target, ease::out), removeSelf()));
}

void PreviewBattleBox::enterBattle() {
  // This must precede the removal, after which there is no parent to ask.
  MapControls::showGoldCounter(*parent(), true);
  dismiss(Comeback::AtOnce);
  removeFromParent();
  services_.scene.GameBattleScene();
}

void PreviewBattleBox::close() {
  MapControls::showGoldCounter(*parent(), true);
  dismiss();
  // The extra 500 carries the whole box below the screen's edge before it vanishes: on a height of
  // 768 it moves by 1268.
  runAction(sequence(moveBy(kLeaveSeconds, {0, -services_.res.screenHeight - 500}, ease::backIn),
                     call([this] { vanish(); })));
}

}  // namespace wobble
