#pragma once

#include "app/init_res.h"

namespace wobble {

// One launch of the game. It owns every module, and is all that a host talks to.
class Main {
 public:
  // Starts up and shows the logo. Throws `DataError` when the level data is broken.
  explicit Main(const engine::Platform& platform);

  // Advances by a sixtieth of a second.
  void step() { modules_.director.step(); }
  void touch(engine::TouchPhase phase, engine::Vec2 point) { modules_.director.touch(phase, point); }
  void draw(engine::DrawList& list) const { modules_.director.draw(list); }
  FuncBack& funcBack() { return modules_.funcBack; }

  // For tests and tools.
  Services& services() { return modules_.services; }
  engine::Director& director() { return modules_.director; }
  BattleState& battleState() { return modules_.battle; }
  const Handle<levAllLayer>& map() const { return modules_.scenes.map(); }
  SceneKind sceneKind() const { return modules_.scenes.running(); }

 private:
  void gameStart();

  InitRes modules_;
};

}  // namespace wobble
