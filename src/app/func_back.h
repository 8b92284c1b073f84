#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "frame/services.h"

namespace wobble {

// What a host may tell the game, between steps and on the game's thread.
class FuncBack {
 public:
  // `httpGet` hears of the end of a picture's download.
  FuncBack(Services& services, engine::Platform& platform, engine::Network::Completion httpGet)
      : services_(services), platform_(platform), httpGet_(std::move(httpGet)) {}

  // Any of those below, by its name. False, and nothing happens, when the name or the number of arguments is wrong.
  bool call(std::string_view name, const std::vector<std::string>& arguments = {});

  // The player has rated the game.
  void appraiseFinish();
  // The game may end at any moment: saves the record.
  void getNotify();
  // The game is back after standing still: credits the energy earned meanwhile.
  void calculateCurEnergy();
  // One step of the energy countdown, while the game stands still.
  void saveEnergyRemainTimeInBackground();
  // The player has logged in to Weibo; the first time earns some props.
  void saveWeiBoToken(const std::string& userId, const std::string& accessToken, const std::string& expiry);
  // Fetches the player's picture, which is the map's avatar from the next launch on.
  void getWeiBoUserPic(const std::string& userId, const std::string& address);
  // A host may report these two; the game makes nothing of them.
  void weChatAward() {}
  void notifyOntime() {}

 private:
  Services& services_;
  engine::Platform& platform_;
  engine::Network::Completion httpGet_;
};

}  // namespace wobble
