#pragma once

#include "frame/goods.h"

namespace wobble::tag {

// On the battle layer.
constexpr int kBattleMenu = 0;
constexpr int kHudStar1 = 1, kHudStar2 = 1224;
constexpr int kDragLine = 666, kFingerMarker = 777, kReceiverRing = 999;
constexpr int kStarMarker = 1888, kPropIcon = 1889;
constexpr int kFirstPropBadge = 8881;
constexpr int kBubbleText = 2, kTipImage = 50, kInfectCopy = 51, kControlCopy = 52;
constexpr int kGuider = 1001, kGuideFinger = 1002;

// On the battle layer, plus a jelly's index.
constexpr int kInfectRing = 111, kFreezeRing = 222, kControlRing = 333;
constexpr int kSenderRing = 555;
constexpr int kGreyUpgradeIcon = 2000, kCanUpgradeTip = 3000;
constexpr int kFreezeBar = 13000, kInfectBar = 14000, kControlBar = 15000;

// In the battle menu.
constexpr int kFirstPropButton = 1, kPauseButton = 5, kSelectAllButton = 100;
constexpr int propButton(PropKind prop) {
  return kFirstPropButton + static_cast<int>(prop);
}

// In the battle menu, plus a jelly's index.
constexpr int kUpgradeButton = 1000;
constexpr int kEvolveToBarrack = 4000, kEvolveToMagic = 5000, kEvolveToGuard = 6000;
constexpr int kChargeFreeze = 7000, kChargeInfect = 8000, kChargeControl = 9000;
constexpr int kStopFreeze = 10000, kStopInfect = 11000, kStopControl = 12000;

// On a jelly, plus its index.
constexpr int kOutfit = 11;

}  // namespace wobble::tag
