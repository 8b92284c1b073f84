// What a ball does to the jelly that it reaches.

#include <algorithm>

#include "battle/depths.h"
#include "battle/game_battle_scene.h"
#include "battle/tags.h"

namespace wobble {
namespace {

// The value may go above maxStorage and is not cut back: with room for 50, 48 and a ball of 5 make
// 53. Being over the limit swells a jelly that can swell and ends its request for help.
void reinforce(Jelly& target, double force) {
  target.value += force;
  if (target.value > target.stats.maxStorage) {
    if (target.swells()) target.setScale(kSwollenScale);
    target.requestPower.reset();
  } else if (target.requestPower) {
    *target.requestPower -= force;
    // A remainder below one counts as fulfilled: a request for 3 that gets 2.5 leaves 0.5 and is
    // closed.
    if (*target.requestPower < 1) target.requestPower.reset();
  }
}

}  // namespace

// A ball that reaches a dead jelly is lost without effect.
void GameBattleScene::recieveJellyBall(Jelly& target, const JellyBall& ball) {
  if (target.isDeath) return;
  if (target.jellyColor == ball.color) {
    reinforce(target, ball.value);
  } else {
    attack(target, ball);
  }
  target.redrawFill();
}

// A ball of another side spends its force against the jelly's defence; what is left over takes the jelly.
void GameBattleScene::attack(Jelly& target, const JellyBall& ball) {
  // A ball of 12 against a value of 10 leaves 2 if the defence is 1.5, and the jelly holds. With a
  // defence of 1 it leaves -2, and the jelly falls.
  const double rest = target.value - ball.value / defenceOf(target);
  if (!target.isGrey()) {
    layer_->add<Sprite>({.at = target.place, .depth = depth::kGround}, REPATHXG + "attacked.png")
        .runAction(sequence(delay(0.4), removeSelf()));
    // Only the force used up is counted, not the surplus: in the case of -2 above, 12 - 2 = 10.
    // Attacks on grey jellies do not count.
    if (ball.color == Side::Blue) state.all_attackConsume += ball.value + std::min(rest, 0.0);
  }
  // A rest of exactly 0 still holds; the jelly stays on its side with nothing in it.
  if (rest >= 0) {
    hold(target, rest);
    return;
  }
  services.music.soundCapture();
  target.finishConversion();
  // Settled before the two cases part, so that a boss gives up its star and prop as well.
  settleStarAndProp(target, ball.color);
  if (target.isBoss()) {
    destroyBoss(target);
  } else {
    capture(target, ball.color, -rest);
  }
}

void GameBattleScene::hold(Jelly& target, double rest) {
  const int64_t now = services.clock.epochSeconds();
  // The clock counts whole seconds and the time is shared by the whole battle. After a sound at
  // second 100, the next can come at 102, whichever jelly is hit.
  if (!state.lastBeatenTime || now - *state.lastBeatenTime > 1) {
    services.music.soundBeaten();
    state.lastBeatenTime = now;
  }
  target.value = rest;
  if (!target.isGrey() && !target.isBoss()) target.eyes()->blink();
  // Must follow the new value, which is compared with the cost of the skill.
  cancelUnpaidCharge(target);
}

// The player wins what a jelly carries; a computer side destroys it.
void GameBattleScene::settleStarAndProp(Jelly& target, Side taker) {
  if (taker == Side::Blue) {
    takeStar(target);
    pickUpProp(target);
    return;
  }
  if (target.haveStar) target.starMarker.remove();
  target.haveStar = false;
  target.propIcon.remove();
  target.haveProp = PropDrop::None;
}

// `force` is what the ball had left over, and becomes the new owner's whole stock. Magic and a
// charge begun by the former side do not carry over.
void GameBattleScene::capture(Jelly& target, Side taker, double force) const {
  changeSide(target, taker);
  target.value = force;
  target.magicStatus = MagicStatus::Normal;
  target.charge.drop();
  if (force > target.stats.maxStorage && target.swells()) target.setScale(kSwollenScale);
  target.redraw();
  target.eyes()->blink();
}

void GameBattleScene::destroyBoss(Jelly& boss) {
  const Vec2 place = boss.place;
  boss.becomeDestroyedBoss();
  director().pictures().addSheet(REPATHXG + "bossSoul.plist", REPATHXG + "bossSoul.png");
  layer_->add<Sprite>({.at = place + Vec2{0, boss.size().height / 2 + 5}, .depth = depth::kBehindJellies})
      .runAction(animate(util::createAnimationWithSingleFrameN(services, "bossSoul", 0.2, -1, false)));
}

void GameBattleScene::cancelUnpaidCharge(Jelly& jelly) {
  const std::optional<Skill> skill = jelly.charge.skill();
  // A skill that costs 20 is dropped at 19.5 but kept at exactly 20.
  if (skill && jelly.value < statsOf(*skill).cost) jelly.charge.drop();
}

void GameBattleScene::takeStar(Jelly& jelly) {
  if (!jelly.haveStar) return;
  // Cleared at once, while the marker is still flying, so that the star cannot be taken twice.
  jelly.haveStar = false;
  services.music.soundGet();
  createStarAction(*layer_->childByTag(tag::kHudStar2), *jelly.starMarker);
}

void GameBattleScene::takeSpoils(Jelly& jelly, PickUp how) {
  takeStar(jelly);
  // Only a prop in one of these two states makes a sound, but pickUpProp is called in any case.
  if (jelly.haveProp == PropDrop::Candidate || jelly.haveProp == PropDrop::Falling) services.music.soundGet();
  pickUpProp(jelly, how);
}

// The star counts only once it has landed, and only one does, however many a layout hands out.
void GameBattleScene::createStarAction(const Node& hudStar, Node& marker) {
  const Vec2 start = marker.position();
  // From a marker at (300, 300) the curve bends by way of (450, 200). The marker removes itself
  // last, after the star has been counted.
  marker.runAction(sequence(curveTo(1.2, start, start + Vec2{150, -100}, hudStar.position()),
                            call([this] { state.all_starCount = 1; }), removeSelf()));
}

}  // namespace wobble
