/*
 * Turns what a host reports by name into changes to the player's record, the energy or the avatar.
 * call() matches name and argument count together and forwards to one of the methods, which work
 * on the shared services. A login and a picture finish their work through the game's schedule,
 * seconds later, so they depend on the game still being stepped.
 */
#include "app/func_back.h"

#include <fmt/format.h>

#include <array>

namespace wobble {
namespace {

constexpr Reward kFirstLoginReward{.jiasu = 1, .xingfen = 2, .meihuo = 2};
constexpr double kLoginSaveDelay = 2;
constexpr double kPictureDelay = 3;

// call() searches this table for the entry points that take no arguments. A new one needs a row
// here and a larger array size; those with arguments are matched by hand in call().
constexpr std::array<std::pair<std::string_view, void (FuncBack::*)()>, 6> kWithoutArguments{{
    {"appraiseFinish", &FuncBack::appraiseFinish},
    {"getNotify", &FuncBack::getNotify},
    {"calculateCurEnergy", &FuncBack::calculateCurEnergy},
    {"saveEnergyRemainTimeInBackground", &FuncBack::saveEnergyRemainTimeInBackground},
    {"weChatAward", &FuncBack::weChatAward},
    {"notifyOntime", &FuncBack::notifyOntime},
}};

}  // namespace

bool FuncBack::call(std::string_view name, const std::vector<std::string>& arguments) {
  // The count is checked along with the name, so the indexing below stays in range. With a wrong
  // count the call falls through to the table, matches nothing and returns false.
  if (name == "saveWeiBoToken" && arguments.size() == 3) {
    saveWeiBoToken(arguments[0], arguments[1], arguments[2]);
    return true;
  }
  if (name == "getWeiBoUserPic" && arguments.size() == 2) {
    getWeiBoUserPic(arguments[0], arguments[1]);
    return true;
  }
  for (const auto& [known, entryPoint] : kWithoutArguments) {
    if (name != known || !arguments.empty()) continue;
    (this->*entryPoint)();
    return true;
  }
  return false;
}

void FuncBack::appraiseFinish() {
  services_.infoSours.appraise = 1;
  services_.saveInfoSep();
}

void FuncBack::getNotify() {
  services_.saveInfoSep();
}

void FuncBack::calculateCurEnergy() {
  services_.energy.initEnergyManagement();
}

void FuncBack::saveEnergyRemainTimeInBackground() {
  services_.energy.saveEnergyRemainTimeInBackground();
}

void FuncBack::saveWeiBoToken(const std::string& userId, const std::string& accessToken, const std::string& expiry) {
  PlayerRecord& record = services_.infoSours;
  record.keyUid = userId;
  record.keyAccessToken = accessToken;
  record.keyExpiresIn = expiry;
  record.islog = 1;
  platform_.secrets.store(accessToken);
  // The award is tested before it is cleared, and clearing it keeps a repeated login from granting
  // the props again.
  if (record.award == testShareAward) record.grant(kFirstLoginReward);
  record.award = 0;
  services_.schedule.delayRun(kLoginSaveDelay, [this] { services_.saveInfoSep(); });
}

void FuncBack::getWeiBoUserPic(const std::string& userId, const std::string& address) {
  // The id will name a file, so it is checked before anything is scheduled or recorded.
  if (!isSafeUserId(userId)) {
    services_.console.warn("ignoring a picture whose user id cannot name a file");
    return;
  }
  // Both strings are captured by value, because the caller's references may be gone when this runs
  // three seconds later.
  services_.schedule.delayRun(kPictureDelay, [this, userId, address] {
    services_.console.print(fmt::format("going to httpraw {} {}", address, userId));
    services_.infoSours.uid = userId;
    services_.saveInfoSep();
    platform_.network.HttpRaw(address, "GET", "", httpGet_, "shareBox.httpGet", userId);
  });
}

}  // namespace wobble
