/*
 * Casts the three skills. castSkill looks up the skill's row in a table, plays its pictures, takes
 * the price from the caster and calls the row's effect on the target. A cast by the player also
 * settles a level task about the use of skills, which is read when the battle is won.
 */
#include "battle_screen/skills.h"

#include "battle/depths.h"

namespace wobble {
namespace {

constexpr double kControlRedrawDelay = 0.3;

// Bosses are immune to all three skills.
void freeze(GameBattleScene& battle, const Jelly& caster, Jelly& target) {
  // A barrack in this outfit is immune, and the caster has paid by then.
  if (target.jellyType == Kind::Barrack && battle.wears(target, Outfit::IceQueen)) return;
  battle.changeSide(target, Side::Grey);
  target.magicStatus = MagicStatus::Frozen;
  target.charge.drop();
  target.redraw();
  if (caster.isBlue()) battle.takeStar(target);
}

void infect(GameBattleScene& battle, const Jelly& /*caster*/, Jelly& target) {
  if (target.jellyType == Kind::Magic && battle.wears(target, Outfit::Doctor)) return;
  // The delayed step in control sets the status to Normal. One that is still waiting has to be
  // settled before Infected is written, or it would wipe the infection out.
  target.finishConversion();
  target.magicStatus = MagicStatus::Infected;
  target.charge.drop();
  target.redrawStatus();
}

void control(GameBattleScene& battle, const Jelly& caster, Jelly& target) {
  // The side changes at once, while status, charge and picture follow 0.3 seconds later.
  battle.changeSide(target, caster.jellyColor);
  if (caster.isBlue()) battle.takeSpoils(target);
  target.convertAfter(kControlRedrawDelay, [&target] {
    target.magicStatus = MagicStatus::Normal;
    target.charge.drop();
    target.redraw();
  });
}

struct Spell {
  void (*effect)(GameBattleScene&, const Jelly& caster, Jelly& target);
  const char* name;  // Of its pictures' folder.
  double receiverDrop, receiverScale;
};
// The length comes from kSkills, so a skill without a row here would have a null effect.
constexpr std::array<Spell, kSkills.size()> kSpells{{
    {freeze, "freeze", 25, 0.7},
    {infect, "infect", 0, 1},
    {control, "control", 25, 0.7},
}};

// The sprite removes itself after playing, so the reference is for setting it up right after the
// call.
Sprite& playOnce(Node& layer, Vec2 place, const Animation& animation) {
  auto& sprite = layer.add<Sprite>({.at = place, .depth = depth::kBalls});
  sprite.runAction(sequence(animate(animation), removeSelf()));
  return sprite;
}

void showSpell(Node& layer, const Spell& spell, Vec2 from, Vec2 to) {
  PictureCache& pictures = layer.director().pictures();
  const std::string folder = REPATHXG + spell.name;
  playOnce(layer, from, {.frames = pictures.loadNumbered(folder + "/sender/sender")});

  Animation beam{.frames = pictures.loadNumbered(folder + "/line/" + spell.name + "Line")};
  // The beam is cut to the distance, not stretched: a frame 300 wide shows 120 of it for a target
  // 120 away, and stays 300 for one 400 away.
  for (SpriteFrame& frame : beam.frames) frame.part.width = std::min(frame.part.width, (to - from).length());
  Sprite& line = playOnce(layer, from - Vec2{0, 10}, beam);
  // Anchored at its left end, the beam turns about the caster and reaches towards the target.
  line.setAnchor({0, 0.5});
  line.setRotation((to - from).heading());

  const Animation impact{.frames = pictures.loadNumbered(folder + "/reciever/test"), .loops = 4};
  playOnce(layer, to - Vec2{0, spell.receiverDrop}, impact).setScale(spell.receiverScale);
}

void settleTask(GameBattleScene& battle) {
  const TaskType task = battle.services.playingLevel().task_type;
  // Outcome reads this flag after a win. Other kinds of task leave it as it is.
  if (task == TaskType::UseNoSkill) battle.state.all_taskAlreadyFailed = true;
  if (task == TaskType::UseSkill) battle.state.all_taskAlreadyFailed = false;
}

}  // namespace

void castSkill(GameBattleScene& battle, Skill skill, Jelly& caster, Jelly& target) {
  const Spell& spell = rowOf(kSpells, skill);
  battle.services.music.soundConjure();
  caster.charge.drop();
  showSpell(battle.layer(), spell, caster.place, target.place);
  // The test uses the full cost, but the amount taken comes from skillPriceOf. A caster that falls
  // short still loses its charge and shows the pictures, and a boss as target still costs the
  // price.
  if (caster.value >= statsOf(skill).cost) {
    caster.value -= battle.skillPriceOf(caster, skill);
    caster.redrawFill();
    if (!target.isBoss()) spell.effect(battle, caster, target);
  }
  if (caster.isBlue()) settleTask(battle);
}

}  // namespace wobble
