/*
 * Wires up the modules of one launch: it fills the bundle of services that they share and tells
 * FuncBack where a finished download goes. Members are built in the order in which the header
 * declares them, so `scenes` receives a reference to `services` before that is built, and may only
 * store it.
 */
#include "app/init_res.h"

#include "map/share_box.h"

namespace wobble {

InitRes::InitRes(const engine::Platform& host)
    : platform(host),
      services{.director = director,
               .res = res,
               .infoSours = playerInfo.infoSours,
               .playerInfo = playerInfo,
               .energy = energy,
               .music = music,
               .schedule = schedule,
               .translation = translation,
               .stringsConst = stringsConst,
               .levels = levels,
               .handOver = handOver,
               .scene = scenes,
               .random = random,
               .console = host.console,
               .clock = host.clock,
               .files = host.files,
               .pathFinder = host.pathFinder},
      funcBack(services, platform, [this](int /*status*/, const std::string& tag, const std::string& path) {
        // The map is looked up when a download ends, since none exists yet while this is being
        // wired.
        shareBox::httpGet(services, scenes.map(), tag, path);
      }) {}

}  // namespace wobble
