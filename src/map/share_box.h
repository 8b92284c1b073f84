#pragma once

#include <string>

#include "map/lev_all_layer.h"

namespace wobble::shareBox {

// A download has ended. If it was the logged-in player's picture, the map's avatar shows it at once.
inline void httpGet(const Services& services, const Handle<levAllLayer>& map, const std::string& tag,
                    const std::string& path) {
  if (tag != "getUserPic" || services.infoSours.islog != 1 || !map) return;
  Avatar& avatar = map->userPic();
  // The file may have replaced the one on show, of which the cache must let go first.
  avatar.showPicture(std::nullopt);
  services.director.pictures().purgeUnused();
  avatar.showPicture(path);
  if (avatar.isWalking()) return;
  avatar.setTag(kNoTag);
  avatar.standOn(services.infoSours.current_level);
}

}  // namespace wobble::shareBox
