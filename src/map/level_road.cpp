/*
 * Draws the player's progress along the road and renews it after a battle. The constructor makes
 * one menu item for each level, tagged with the level number, and that tag is how the later steps
 * find an icon and how a tap reports its level. Pictures, stars, trail pieces and clouds all
 * follow from current_level and the level records, which are read afresh each time. refresh
 * repeats the same steps for the current level and the one before. Stars and clouds are kept as
 * handles, so that old ones can be taken off the map before new ones are added.
 */
#include "map/level_road.h"

#include <fmt/core.h>

#include "map/level_number.h"
#include "map/map_picture.h"

namespace wobble {
namespace {

constexpr int kLevelMenuTag = 111, kTrailTag = 333, kCloudTagBase = 888;
constexpr int kStarDepth = 1, kCloudDepth = 30;
constexpr int kLastTrailPiece = 81;  // A layout may hold pieces beyond the last level.
constexpr double kIconScale = 0.75;
// Two stars sit left and right of the icon's middle, and the third goes between them, slightly
// lower.
constexpr std::array<Vec2, kMaxStars> kStarOffsets{{{-15, -20}, {15, -20}, {0, -25}}};

constexpr double kCloudGap = 78, kLastCloudGap = 290;  // From the next boss's icon to the first cloud.
constexpr double kRoadPerCloud = 700;
constexpr double kCloudPitch = 1000;

LayoutNode& addTrail(const Services& services, Node& container) {
  auto trail = readLayout(services.director, services.files.read("mapLine/NewUI2_1.json").value_or(""));
  trail->setPosition({0, -70});
  return container.addChild(std::move(trail), 0, kTrailTag);
}

// The boss test comes first, so a boss level has just two looks: it counts as open from the moment
// it is current, and it shows neither the current nor the finished-task picture.
const char* iconName(const Services& services, int level) {
  const int current = services.infoSours.current_level;
  if (services.levels.all_levelMapData(level).isBossLevel) return level > current ? "level_bossUnpass" : "level_boss";
  if (level > current) return "level_unpass";
  if (level == current) return "level_cur";
  return services.infoSours.level(level).isTaskFinish ? "level_finishTask" : "level_pass";
}

// The search begins with the current level itself, so a boss not yet beaten is its own answer. It
// stops at levelsCount whether or not that level is a boss.
int nextBossLevel(const Services& services) {
  int level = services.infoSours.current_level;
  while (level < levelsCount && !services.levels.all_levelMapData(level).isBossLevel) ++level;
  return level;
}

// Clearing the vector would only drop the handles; the nodes must be removed from their parent
// first.
void removeAll(std::vector<Handle<Node>>& nodes) {
  for (const Handle<Node>& node : nodes) node.remove();
  nodes.clear();
}

}  // namespace

LevelRoad::LevelRoad(const Services& services, Node& container, const std::function<void(int level)>& onTap)
    : services_(services),
      container_(container),
      trail_(addTrail(services, container)),
      ring_(container.add<Sprite>({.scale = kIconScale}, REPATHBJ + "curQuan.png")),
      menu_(container.add<Menu>({.tag = kLevelMenuTag})) {
  // At level 5 the pieces 2 to 5 show and the rest stay hidden.
  for (int piece = 2; piece <= kLastTrailPiece; ++piece) showTrail(piece, piece <= currentLevel());
  for (int level = 1; level <= levelsCount; ++level) {
    // The icon has to exist before dressIcon can look it up in the menu.
    addIcon(level, onTap);
    dressIcon(level);
    showStars(level);
  }
  markCurrentLevel();
  placeClouds();
}

void LevelRoad::refresh() {
  dressIcon(currentLevel());
  // The former current icon is still pulsing. Stopping the action can leave it at any size, so its
  // scale is put back by hand. At level 1 there is no icon before.
  if (const int previous = currentLevel() - 1; previous >= 1) {
    dressIcon(previous);
    showStars(previous);
    menu_.item(previous)->stopAllActions();
    menu_.item(previous)->setScale(kIconScale);
  }
  showTrail(currentLevel(), true);
  markCurrentLevel();
  placeClouds();
}

// Both faces start with the closed picture as a filler, which dressIcon replaces. The button keeps
// its own copy of onTap, because the reference need not outlive the constructor.
void LevelRoad::addIcon(int level, const std::function<void(int level)>& onTap) {
  const auto face = [this] { return std::make_unique<Sprite>(services_.director, REPATHAN + "level_unpass.png"); };
  auto& icon = menu_.add<MenuItem>({.at = iconPlace(services_, level), .tag = level, .scale = kIconScale},
                                   MenuItem::Faces{.normal = face(), .pressed = face()},
                                   [onTap](int tag, MenuItem&) { onTap(tag); });
  if (services_.levels.all_levelMapData(level).isOrdinaryLevel) {
    addLevelNumber(icon, level, "", icon.size().centre() + Vec2{0, 6}, 23);
  }
}

// A closed level uses one picture for both faces and is disabled. The casts rely on addIcon having
// made the faces as Sprites; another type would throw.
void LevelRoad::dressIcon(int level) {
  MenuItem& icon = *menu_.item(level);
  const bool isOpen = level <= currentLevel();
  const std::string picture = REPATHAN + iconName(services_, level);
  dynamic_cast<Sprite&>(icon.normalFace()).setPicture(picture + ".png");
  dynamic_cast<Sprite&>(icon.pressedFace()).setPicture(picture + (isOpen ? "_down.png" : ".png"));
  icon.setEnabled(isOpen);
}

// Levels count from 1 and the array from 0. Old stars go first, so calling this again does not
// stack them. A star count above kMaxStars would throw at kStarOffsets.at.
void LevelRoad::showStars(int level) {
  std::vector<Handle<Node>>& stars = stars_.at(level - 1);
  removeAll(stars);
  for (int star = 0; star < services_.infoSours.level(level).passStarNum; ++star) {
    stars.emplace_back(container_.add<Sprite>(
        {.at = iconPlace(services_, level) + kStarOffsets.at(star), .depth = kStarDepth}, REPATHBJ + "starOnMap.png"));
  }
}

// Pieces are named with two digits, so level 7 looks for "07". A panel or piece that the layout
// lacks is passed over.
void LevelRoad::showTrail(int level, bool reached) {
  LayoutNode* panel = trail_.find("Panel_23");
  if (Node* piece = panel != nullptr ? panel->find(fmt::format("{:02}", level)) : nullptr) piece->setVisible(reached);
}

void LevelRoad::markCurrentLevel() {
  MenuItem& icon = *menu_.item(currentLevel());
  // refresh may come back to an icon that is already pulsing, and a second action on top would
  // disturb the first.
  if (!icon.hasActions()) icon.runAction(getFangAction(kIconScale, kIconScale));
  ring_.setPosition(icon.position() - Vec2{0, 8});
}

// Clouds cover the road beyond the next boss. With that boss at x = 5000 and the last level at
// 7200, 2200 / 700 gives 3 clouds, at 5078, 6078 and 7078, tagged 889 to 891. If the next boss is
// the last level the division gives 0, and a single untagged cloud stands 290 beyond it.
void LevelRoad::placeClouds() {
  removeAll(clouds_);
  const auto addCloud = [this](double leftEdge, int tag) {
    auto& cloud =
        container_.add<Sprite>({.at = {leftEdge, services_.res.screenHeight / 2}, .depth = kCloudDepth, .tag = tag},
                               mapEffectPicture("cloud1"));
    cloud.setAnchor({0, 0.5});
    clouds_.emplace_back(cloud);
  };
  const int boss = nextBossLevel(services_);
  const double bossX = iconPlace(services_, boss).x;
  if (boss == levelsCount) addCloud(bossX + kLastCloudGap, kNoTag);
  const auto count = static_cast<int>((iconPlace(services_, levelsCount).x - bossX) / kRoadPerCloud);
  for (int cloud = 0; cloud < count; ++cloud)
    addCloud(bossX + kCloudGap + cloud * kCloudPitch, kCloudTagBase + 1 + cloud);
}

}  // namespace wobble
