#include "app/main_game.h"

#include <fmt/format.h>

#include "frame/streak.h"
#include "map/share_box.h"

namespace wobble {
namespace {

constexpr double kLogoSeconds = 1;

}  // namespace

Main::Main(const engine::Platform& platform)
    : platform_(platform),
      services_{.director = director_,
                .res = res_,
                .infoSours = playerInfo_.infoSours,
                .playerInfo = playerInfo_,
                .energy = energy_,
                .music = music_,
                .schedule = schedule_,
                .translation = translation_,
                .stringsConst = stringsConst_,
                .levels = levels_,
                .handOver = handOver_,
                .scene = scenes_,
                .random = random_,
                .console = platform.console,
                .clock = platform.clock,
                .files = platform.files,
                .pathFinder = platform.pathFinder},
      funcBack_(services_, platform_, [this](int /*status*/, const std::string& tag, const std::string& path) {
        shareBox::httpGet(services_, map(), tag, path);
      }) {
  platform_.console.print(fmt::format("{} realh", res_.FramesizeHeight));
  platform_.console.print(util::formatNumber(1 / res_.ReEngineScale2) + " ReEngineScale");
  scenes_.showLogo();
  playerInfo_.loadInfoFirst();
  if (updateStreak(playerInfo_.infoSours, platform_.clock.localDate())) playerInfo_.saveInfoSep();
  levels_.initLevelData(platform_.files);
  energy_.initEnergyManagement();
  schedule_.startSche([this] { tick_.globalUpdate(); }, GlobalTick::kSeconds);
  gameStart();
}

void Main::gameStart() {
  schedule_.delayRun(kLogoSeconds, [this] { scenes_.loginEntry(); });
}

}  // namespace wobble
