/*
 * Ties the world map together: it owns the scrolling landscape, the level road, the avatar, the
 * twinkles and the fixed controls, and decides when a pre-battle box opens. A tap on a level, the
 * end of the avatar's walk and a request left in HandOver all lead through makeWayForPreview to
 * dropPreview. After a battle, runOnec blocks touches and listener then lifts the block, refreshes
 * the road and acts on the HandOver flags. The avatar's stored place, playerInfo.lastLevel, may
 * lag behind infoSours.current_level, and that gap is what the walk closes. The update on each
 * frame drives the music cue, the controls, the twinkles and the automatic offers.
 */
#include "map/lev_all_layer.h"

#include <utility>

#include "map/landscape.h"
#include "map/map_picture.h"
#include "map/preview_battle_box.h"

namespace wobble {
namespace {

constexpr int kViewTag = 222;
constexpr int kAvatarDepth = 20, kBlockerDepth = 10000;
constexpr int kSignInOfferFrame = 17;

// The view is one slice wide over a content of the whole map. Its depth of -1 keeps it below the
// side picture, which belongs to the map itself and does not scroll.
ScrollView& addScrollingLandscape(const Services& services, Node& map) {
  auto& view = map.add<ScrollView>({.depth = -1, .tag = kViewTag}, Size{kMapSliceWidth, kMapSize.height}, kMapSize,
                                   ScrollView::Direction::Horizontal);
  addLandscape(services, view.container());
  map.add<Sprite>({.at = services.res.screenCentre()}, REPATHBJ + "mapSide.png");
  return view;
}

}  // namespace

// The members are built in the order of their declaration. view_ has to come before road_,
// userPic_ and twinkles_, because levelsLayer() reaches into it.
levAllLayer::levAllLayer(Services& services, BattleState& battle)
    : Layer(services.director),
      services_(services),
      battle_(battle),
      view_(addScrollingLandscape(services, *this)),
      road_(services, levelsLayer(), [this](int level) { onLevelTap(level); }),
      userPic_(levelsLayer().add<Avatar>({.depth = kAvatarDepth}, services)),
      twinkles_(services, levelsLayer()),
      controls_(services, *this) {
  setPosition(services.res.origin);
  userPic_.standOn(services.playerInfo.lastLevel);
  scrollToCurrentLevel();
  // Set after the first scroll, so that placing the map at the start does not go through onScroll.
  view_.setScrollHandler([this] { onScroll(); });
  services.music.copySwitches();
  addDecorations(services, levelsLayer());
  setUpdate([this] { update(); });
}

// The order matters. The road is refreshed before a box or a walk can begin, and lastLevel is read
// only after a victory return may have changed it. That return sets lastLevel to current_level,
// which rules out the walk below.
void levAllLayer::listener() {
  HandOver& handOver = services_.handOver;
  const int current = services_.infoSours.current_level;
  blocker_.remove();
  road_.refresh();
  scrollToCurrentLevel();

  if (std::exchange(handOver.victoryReturn, false)) bringAvatarToCurrentLevel();
  const int lastLevel = services_.playerInfo.lastLevel;
  // With lastLevel 5 and current_level 6, the avatar walks if the next level was asked for and
  // all_playingLevel is 6. Otherwise a request for the preview moves it at once, and without one
  // it stands on lastLevel.
  if (lastLevel < current && handOver.all_FromtickNextlevel && handOver.all_playingLevel == current) {
    walkToCurrentLevel();
  } else if (handOver.all_EntertoPreView) {
    bringAvatarToCurrentLevel();
    makeWayForPreview(handOver.all_playingLevel);
    dropPreview();
  } else {
    userPic_.standOn(lastLevel);
  }
  if (std::exchange(handOver.showLibao, false)) controls_.openPanel(TotalBox::Kind::Libao);
}

// The road takes no taps until the queued step has run, so a quick second tap cannot put up
// another box.
void levAllLayer::chooseLevel(int level) {
  makeWayForPreview(level);
  road_.setEnabled(false);
  runAction(call([this] {
    dropPreview();
    road_.setEnabled(true);
  }));
}

// Has to run before dropPreview: it clears the map's buttons away and sets the level and its task
// strings.
void levAllLayer::makeWayForPreview(int level) {
  hideOpenerButtons(*this);
  MapControls::showGoldCounter(*this, false);
  util::InitandAddMenghui(services_, *this);
  services_.handOver.all_playingLevel = level;
  services_.stringsConst.initTaskStrings(level);
}

void levAllLayer::dropPreview() {
  Box::placeOver(*this, PreviewBattleBox::entry(services_, battle_)).dropIn();
}

// Centres the current icon: on a screen 960 wide, an icon at x = 3000 gives the offset 480 - 3000
// = -2520.
void levAllLayer::scrollToCurrentLevel() {
  view_.setOffset(services_.res.screenWidth / 2 - iconPlace(services_, services_.infoSours.current_level).x);
}

void levAllLayer::onScroll() {
  // There is nothing to see beyond the picture's ends, so the map does not bounce.
  if (view_.offset() > 0 || view_.offset() < view_.leastOffset()) view_.setOffset(view_.offset());
  twinkles_.noteScroll();
}

// With current_level 6 and lastLevel 5, a tap on 6 only makes the sound, while a tap on 4 opens
// its box. When the avatar walks to a level, the end of the walk opens the box.
void levAllLayer::onLevelTap(int level) {
  services_.music.soundLevel();
  const bool avatarIsOnItsWay = level == services_.infoSours.current_level && services_.playerInfo.lastLevel < level;
  if (!avatarIsOnItsWay) chooseLevel(level);
}

void levAllLayer::update() {
  // The map's first frame does not count towards the music's cue.
  services_.music.resumeOnCue(frame_++);
  controls_.update();
  twinkles_.update();
  makeAutomaticOffers();
}

// Once a launch: the calendar if a reward is waiting, and after it the gift pack, though never to a new player.
// The gift pack waits for a free map: not over a box, nor as a battle comes or goes, since the refresh after it may
// open the pre-battle box.
void levAllLayer::makeAutomaticOffers() {
  const PlayerRecord& record = services_.infoSours;
  HandOver& handOver = services_.handOver;
  // The blocker counts as busy too, so the offer also waits while the avatar walks.
  const bool isFree = !blocker_ && childByTag(kDimmingTag) == nullptr && !director().isChangingScene();
  if (frame_ == kSignInOfferFrame && record.isSignInRewardWaiting()) {
    controls_.openPanel(TotalBox::Kind::Qiandao);
    // Setting buyLibao here holds back the branch below, which needs it to be false.
    handOver.buyLibao = handOver.firstTime = true;
  } else if (frame_ > kSignInOfferFrame && !handOver.buyLibao && record.firstLogin == false && isFree) {
    if (record.isBuyLibao != true) controls_.openPanel(TotalBox::Kind::Libao);
    // Set even when the pack is already owned and no panel opens, so the question is settled
    // either way.
    handOver.buyLibao = true;
  }
}

// The old blocker goes first, so repeated calls leave a single layer and blocker_ always refers to
// it.
void levAllLayer::blockTouches() {
  blocker_.remove();
  blocker_ = add<Layer>({.depth = kBlockerDepth});
  blocker_->swallowTouches(kWidgetPriority - 1);
}

void levAllLayer::bringAvatarToCurrentLevel() {
  services_.playerInfo.lastLevel = services_.infoSours.current_level;
  userPic_.standOn(services_.playerInfo.lastLevel);
}

// lastLevel changes only on arrival. The blocker is removed before chooseLevel, since it would
// otherwise swallow the touches meant for the box.
void levAllLayer::walkToCurrentLevel() {
  const int level = services_.infoSours.current_level;
  blockTouches();
  userPic_.walkTo(level, [this, level] {
    blocker_.remove();
    services_.playerInfo.lastLevel = level;
    chooseLevel(level);
  });
}

}  // namespace wobble
