// Props that fall from the sky onto the jellies that a layout has marked.

#include "battle/depths.h"
#include "battle/game_battle_scene.h"
#include "battle/tags.h"

namespace wobble {
namespace {

// The clock is compared for equality, so a drop starts only on a call where all_duration is
// exactly 40 or 60.
constexpr int kEarlyDropTime = 40, kLateDropTime = 60;  // On the battle clock.
constexpr double kFallingSpeed = 60;                    // Units a second.

// Draws up to 33 give SpeedUp, 34 to 67 GrowthSubstance, and 68 upwards Strengthen.
PropKind drawProp(Random& random) {
  const int draw = random.draw();
  if (draw <= 33) return PropKind::SpeedUp;
  return draw <= 67 ? PropKind::GrowthSubstance : PropKind::Strengthen;
}

// The offset works only while PropDrop lists its lying props in the order of PropKind and
// PropKind::SpeedUp is 0.
PropDrop lying(PropKind prop) {
  return static_cast<PropDrop>(static_cast<int>(PropDrop::SpeedUp) + static_cast<int>(prop));
}

}  // namespace

void GameBattleScene::checkPropDrop(Jelly& jelly) {
  if (jelly.haveProp != PropDrop::Candidate) return;
  if (state.all_duration == kLateDropTime) {
    startPropDrop(jelly);
  } else if (state.all_duration == kEarlyDropTime) {
    // A first draw above 45 ends the candidacy for good. Otherwise a second, separate draw up to
    // 40 starts the fall now, and a higher one leaves the jelly a candidate, whose prop then falls
    // for certain at 60.
    if (services.random.draw() > 45) {
      jelly.haveProp = PropDrop::None;
    } else if (services.random.draw() <= 40) {
      startPropDrop(jelly);
    }
  }
}

void GameBattleScene::startPropDrop(Jelly& jelly) {
  services.music.soundPrompt02();
  jelly.haveProp = PropDrop::Falling;
  const PropKind kind = drawProp(services.random);
  const double sky = services.res.screenHeight;
  const double top = jelly.place.y + jelly.boundingBox().height / 2;
  const Vec2 outOfSight{jelly.place.x, sky + 80 + services.res.DistanceY};
  auto& icon =
      layer_->add<Sprite>({.at = outOfSight, .depth = depth::kOverJellies, .tag = tag::kPropIcon, .scale = 0.6},
                          REPATHAN + rowOf(all_table_Props, kind).icon);
  icon.add<Sprite>({.at = icon.size().centre(), .depth = -1}, REPATHXG + "propGlow.png");
  jelly.propIcon = icon;
  const auto land = [this, &jelly, kind] {
    jelly.haveProp = lying(kind);
    if (jelly.isBlue()) pickUpProp(jelly);
  };
  // The time comes from the height: with the sky at 640 and the jelly's top at 340 it is (640 -
  // 340 + 100) / 60, about 6.7 seconds. The colour is read on landing, so a jelly that turned blue
  // during the fall takes the prop at once.
  icon.runAction(sequence(moveTo((sky - top + 100) / kFallingSpeed, {jelly.place.x, top - 25}), call(land)));
}

// A jelly whose prop is absent, still a candidate or still falling matches no kind, so the call
// does nothing.
void GameBattleScene::pickUpProp(Jelly& jelly, PickUp how) {
  for (const PropKind kind : kTimedProps) {
    if (jelly.haveProp != lying(kind)) continue;
    services.music.soundGet();
    jelly.haveProp = PropDrop::None;
    jelly.propIcon.remove();
    prop.take(kind, how);
  }
}

}  // namespace wobble
