#pragma once

#include "app/func_back.h"
#include "app/scenes.h"
#include "battle/global_tick.h"
#include "engine/director.h"
#include "frame/services.h"

namespace wobble {

constexpr engine::Size kDesignSize{1136, 640};

// One launch of the game. It owns every module, and is all that a host talks to.
class Main {
 public:
  // Starts up and shows the logo. Throws `DataError` when the level data is broken.
  explicit Main(const engine::Platform& platform);
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Advances by a sixtieth of a second.
  void step() { director_.step(); }
  void touch(engine::TouchPhase phase, engine::Vec2 point) { director_.touch(phase, point); }
  void draw(engine::DrawList& list) const { director_.draw(list); }
  FuncBack& funcBack() { return funcBack_; }

  // For tests and tools.
  Services& services() { return services_; }
  engine::Director& director() { return director_; }
  BattleState& battleState() { return battle_; }
  const Handle<levAllLayer>& map() const { return scenes_.map(); }
  SceneKind sceneKind() const { return scenes_.running(); }

 private:
  void gameStart();

  engine::Platform platform_;
  engine::Director director_{platform_, kDesignSize};
  Translation translation_{platform_.language, platform_.console};
  Res res_{kDesignSize, director_.visibleArea(), platform_.frameSize};
  Schedule schedule_{director_};
  Random random_{platform_.clock.epochSeconds()};
  HandOver handOver_;
  LevelCatalogue levels_;
  StringsConst stringsConst_{levels_, translation_};
  PlayerInfoManagement playerInfo_{platform_};
  EnergyManagement energy_{playerInfo_, levels_, handOver_, platform_.clock};
  Music music_{platform_.audio, playerInfo_};
  BattleState battle_;
  Scenes scenes_{services_, battle_};
  Services services_;
  FuncBack funcBack_;
  GlobalTick tick_{services_, battle_};
};

}  // namespace wobble
