/*
 * Starts a launch: it puts up the logo, loads the record, the levels and the energy, sets the
 * global tick going and schedules the start screen. The record is loaded first because the streak
 * is worked out from it.
 */
#include "app/main_game.h"

#include "frame/streak.h"

namespace wobble {
namespace {

constexpr double kLogoSeconds = 1;

}  // namespace

Main::Main(const engine::Platform& platform) : modules_(platform) {
  platform.console.print(util::formatNumber(modules_.res.FramesizeHeight) + "realh");
  platform.console.print(util::formatNumber(1 / modules_.res.ReEngineScale2) + "ReEngineScale");
  modules_.scenes.showLogo();
  modules_.playerInfo.loadInfoFirst();
  // Saved only when updateStreak reports a change.
  if (updateStreak(modules_.playerInfo.infoSours, platform.clock.localDate())) modules_.playerInfo.saveInfoSep();
  modules_.levels.initLevelData(platform.files);
  modules_.energy.initEnergyManagement();
  modules_.schedule.startSche([this] { modules_.tick.globalUpdate(); }, GlobalTick::kSeconds);
  gameStart();
}

void Main::gameStart() {
  modules_.schedule.delayRun(kLogoSeconds, [this] { modules_.scenes.loginEntry(); });
}

}  // namespace wobble
