#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/goods.h"

namespace wobble {

constexpr int levelsCount = 76;
constexpr int clothingTypeCount = 12;
constexpr int all_initGold = 10;
constexpr int testShareAward = 1;  // `award` while the reward for the first login is still due.
constexpr int kBaseEnergyCap = 25;
constexpr int kMaxStars = 3;
constexpr int kSignInDays = 10;

// The player's best on one level.
struct LevelProgress {
  int passStarNum = 0;
  bool isTaskFinish = false;

  friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

// How many days in a row the game was started, and the last of them.
struct SignInStreak {
  int count = 0;
  int year = 0, month = 0, day = 0;  // The year by its last two digits.

  friend bool operator==(const SignInStreak&, const SignInStreak&) = default;
};

// Everything that outlasts a launch, under the names it has in the save file. The defaults are a new player's.
struct PlayerRecord {
  // Levels and days count from 1.
  LevelProgress& level(int number) { return levels.at(number - 1); }
  const LevelProgress& level(int number) const { return levels.at(number - 1); }
  bool isDayClaimed(int day) const { return qinadaoAward.at(day - 1); }
  void claimDay(int day) { qinadaoAward.at(day - 1) = true; }
  // Whether a day of the streak has a reward that was not claimed yet.
  bool isSignInRewardWaiting() const;

  Amount& stock(PropKind prop);
  Amount stock(PropKind prop) const;
  void grant(const Reward& reward);

  // Going without an outfit is always owned and on offer.
  bool owns(Outfit outfit) const;
  bool isOffered(Outfit outfit) const;
  void addOutfit(Outfit outfit);
  bool wears(Outfit outfit) const { return usingClothingNo == outfit; }

  Amount Energy = kBaseEnergyCap;
  int64_t LastaddEnergyTime = 0;  // When the last point was earned, in seconds since the epoch.
  int64_t LastRemainTime = 0;

  int current_level = 1;  // The highest one unlocked.
  std::array<LevelProgress, levelsCount> levels{};

  Amount goldCount = all_initGold;
  Amount speedUpCount = 0, growthSubstanceCount = 0, strengthenCount = 0, meihuoCount = 0;
  int meihuoTestCount = 0;  // 1 while the charm that the tutorial lends lies unused in `meihuoCount`.

  std::array<bool, clothingTypeCount> gotClothing{};
  std::array<bool, clothingTypeCount> openClothing{true, true, true, true, true, true,
                                                   true, true, true, true, true, false};
  Outfit usingClothingNo = Outfit::None;

  SignInStreak qinadao;
  std::vector<bool> qinadaoAward = std::vector<bool>(kSignInDays);  // Which days' rewards were claimed.

  bool sound = true, music = true;

  int islog = 0;          // 1 once a Weibo login was reported.
  std::string uid = "0";  // Names the avatar's file in the writable folder; always passes `isSafeUserId`.
  std::string keyUid, keyExpiresIn;
  std::string keyAccessToken;  // Never written to a file or a log.
  double award = testShareAward;
  int appraise = 0;  // 1 once the player has rated the game.

  std::optional<bool> firstLogin;  // True from the first energy catch-up ever until the second.
  std::optional<bool> isBuyLibao;  // True once the gift pack was granted.

  // Saved as they were found; no rule reads them.
  std::string accessToken = "0";
  double skipLevelCount = 0, wechatAward = 1, pass11Appraise = 0, pass16Appraise = 0;
};

// Whether an id from outside may name a file: 1 to 64 letters, digits, "_" or "-".
bool isSafeUserId(std::string_view id);

}  // namespace wobble
