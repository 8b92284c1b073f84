#pragma once

#include "app/func_back.h"
#include "app/scenes.h"
#include "battle/global_tick.h"
#include "engine/director.h"
#include "frame/services.h"

namespace wobble {

constexpr engine::Size kDesignSize{1136, 640};

// The modules of one launch, each made once and wired to those that it needs. None of them has read a file yet.
struct InitRes {
  explicit InitRes(const engine::Platform& host);
  InitRes(const InitRes&) = delete;
  InitRes& operator=(const InitRes&) = delete;

  engine::Platform platform;
  engine::Director director{platform, kDesignSize};
  Translation translation{platform.language, platform.console};
  Res res{kDesignSize, director.visibleArea(), platform.frameSize};
  Schedule schedule{director};
  Random random{platform.clock.epochSeconds()};
  HandOver handOver;
  LevelCatalogue levels;
  StringsConst stringsConst{levels, translation};
  PlayerInfoManagement playerInfo{platform};
  EnergyManagement energy{playerInfo, levels, handOver, platform.clock};
  Music music{platform.audio, playerInfo};
  BattleState battle;
  Scenes scenes{services, battle};
  Services services;
  FuncBack funcBack;
  GlobalTick tick{services, battle};
};

}  // namespace wobble
