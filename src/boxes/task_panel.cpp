/*
 * Builds a sheet with a level's task, its stamp and its rewards, and slides it down into view
 * once. The constructor reads the level's record and whether its task is done a single time, so
 * later changes to either do not reach the panel. Buttons, decoration and the stamp's delay come
 * from the owner, through the public methods, after construction. All content hangs on one sheet
 * node, so it moves and scales together.
 */
#include "boxes/task_panel.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "boxes/box.h"
#include "boxes/stamp.h"

namespace wobble {
namespace {

constexpr Vec2 kSheetScale{0.8, 0.75};
constexpr double kSlideDistance = 190, kSlideWait = 0.5, kSlideSeconds = 1;

// The places from here on are in the sheet's units, before its scale: the buttons' height of -208
// ends up 208 * 0.75 = 156 below the panel's origin.
constexpr Vec2 kPicturePlace{0, -66};
constexpr Vec2 kStampPlace{-20, -33};
constexpr Vec2 kTaskHeadingPlace{-335, -33};
constexpr Vec2 kTaskPlace{-139, -117};
constexpr Size kTaskBox{392, 104};
constexpr Vec2 kRewardHeadingPlace{212, -33};
constexpr Vec2 kRewardPlace{219, -117};
constexpr double kRewardSpacing = 134;
constexpr size_t kRewardsShown = 2;
constexpr double kButtonHeight = -208;
constexpr Vec2 kDecorationPlace{0, -180};

struct RewardKind {
  int Reward::*count;
  const char* icon;
  double scale;
};

// The order is a priority: addRewards shows the first two kinds whose count is above zero.
constexpr std::array kRewardKinds{RewardKind{&Reward::tili, "energy.png", 1.2},
                                  RewardKind{&Reward::jinbi, "gold.png", 1},
                                  RewardKind{&Reward::jiasu, "qiandaoJiasu.png", 1.2},
                                  RewardKind{&Reward::xingfen, "qiandaoXinfen.png", 1.2},
                                  RewardKind{&Reward::jiaqiang, "qiandaoJiaqiang.png", 1.2},
                                  RewardKind{&Reward::meihuo, "qiandaoMeiHuo.png", 1.2}};

}  // namespace

TaskPanel::TaskPanel(Director& director, const Services& services)
    : Node(director),
      services_(services),
      isDone_(services.infoSours.level(services.handOver.all_playingLevel).isTaskFinish),
      sheet_(add<Node>({.at = {0, kSlideDistance}})),
      stamp_(sheet_.add<Sprite>({.at = kStampPlace, .depth = 1},
                                services.translation.picture(REPATHAN + (isDone_ ? "finishTask" : "notFinishTask")))),
      menu_(sheet_.add<Menu>({.depth = 1})) {
  const LevelRecord& level = services.playingLevel();
  sheet_.setScale(kSheetScale);
  sheet_.add<Sprite>({.at = kPicturePlace}, REPATHBJ + "VDP_taskBg.png");
  addHeading("关卡任务", kTaskHeadingPlace, 0);
  sheet_.add<Label>({.at = kTaskPlace}, services.stringsConst.task(level.task_type),
                    gameFont(28, kInk, kTaskBox, Align::Left));
  addHeading("完成奖励", kRewardHeadingPlace, 0.5);
  addRewards(level.reward);
  // The sheet was created 190 up, so this move brings it to rest on the panel's own origin.
  sheet_.runAction(sequence(delay(kSlideWait), moveBy(kSlideSeconds, {0, -kSlideDistance}, ease::elasticOut)));
}

// The menu takes ownership; the reference lets the caller go on to animate the button.
MenuItem& TaskPanel::addButton(std::unique_ptr<MenuItem> button, double x) {
  button->setPosition({x, kButtonHeight});
  return menu_.addChild(std::move(button));
}

void TaskPanel::stampAfter(double seconds) {
  if (!isDone_) return;
  stamp_.setVisible(false);
  // show and call take no time, so both run in the step in which the delay ends, and the stamp is
  // not drawn at rest size before it drops.
  stamp_.runAction(sequence(delay(seconds), show(), call([this] { stampDown(stamp_); })));
}

void TaskPanel::decorate(const std::string& picture) {
  sheet_.add<Sprite>({.at = kDecorationPlace}, picture);
}

void TaskPanel::addHeading(const std::string& text, Vec2 at, double anchorX) {
  sheet_.add<Label>({.at = at}, services_.TURN_Language(text), gameFont(30, kHeadingInk)).setAnchor({anchorX, 0.5});
}

void TaskPanel::addRewards(const Reward& reward) {
  std::vector<RewardKind> shown;
  for (const RewardKind& kind : kRewardKinds) {
    if (reward.*kind.count <= 0) continue;
    if (shown.size() < kRewardsShown) {
      shown.push_back(kind);
    } else {
      // A third kind is logged and left out: with tili, jinbi and jiasu all above zero, jiasu is
      // dropped.
      util::cclog(services_.console, "There are more than 2 awards after finish task, pls check");
    }
  }
  // Two rewards start at 219 - 67 = 152 and 286, evenly around 219; a single one starts at 219.
  Vec2 place = kRewardPlace - Vec2{shown.size() > 1 ? kRewardSpacing / 2 : 0, 0};
  for (const RewardKind& kind : shown) {
    sheet_.add<Sprite>({.at = place - Vec2{36, 0}, .scale = kind.scale}, REPATHAN + kind.icon);
    sheet_.add<Label>({.at = place}, fmt::format("x{}", reward.*kind.count), gameFont(25, kInk)).setAnchor({0, 0.5});
    place.x += kRewardSpacing;
  }
}

}  // namespace wobble
