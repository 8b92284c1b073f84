#pragma once

#include <optional>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_state.h"
#include "battle/jelly_ball.h"
#include "battle/prop.h"

namespace wobble {

constexpr int oneGridWidth = 20, oneGirdHeight = 20;  // A cell of the grid that balls walk on.
constexpr double kHalf = 0.5;                         // The share of its force that a jelly usually sends.
constexpr double kSwollenScale = 1.05;

// One battle: what stands on its field, and the rules by which force moves between them.
class GameBattleScene : public Scene {
 public:
  GameBattleScene(Services& services, BattleState& state);

  // Builds the battlefield of the played level on the layer, which must be a child of this scene.
  void initBattle(Node& layer, BattleScreen& screen);
  Node& layer() const { return *layer_; }
  BattleScreen& screen() const { return *screen_; }
  int level() const { return level_; }
  Jelly& jelly(int index) const { return *all_JellyArray.at(index); }

  // Outfits help the player's jellies only.
  bool wears(const Jelly& jelly, Outfit outfit) const { return jelly.isBlue() && services.infoSours.wears(outfit); }
  double defenceOf(const Jelly& jelly) const;
  double productionOf(const Jelly& jelly) const;
  double ballSpeedOf(const Jelly& jelly) const;
  double levelUpPriceOf(const Jelly& jelly) const;
  double skillPriceOf(const Jelly& jelly, Skill skill) const;
  double chargeTimeOf(const Jelly& jelly, Skill skill) const;
  // Works its stats out afresh, so that a boost can neither stack nor outlast its cause.
  void refreshStats(Jelly& jelly) const;
  // The one way in which a jelly changes hands. Its look follows with `Jelly::redraw`.
  void changeSide(Jelly& jelly, Side side) const;

  // Both pay at once and take effect after a squash. False, at no cost, for a jelly that is ill or growing already.
  bool updateJelly(Jelly& jelly);
  bool upgradeJelly(Jelly& jelly, Kind choice);
  void showRange(const Jelly& guard) const;

  // One slow cycle of production or drain.
  void updateJellyPower1s(Jelly& jelly);

  // Sends a share of the sender's force on its way; null when nothing leaves.
  JellyBall* createJellyBall(int senderIndex, double ratio, std::optional<int> receiverIndex);
  // Where a ball walks: out of the sender, from cell to cell, and into the receiver. Empty when there is no way.
  std::vector<Vec2> wayBetween(const Jelly& sender, const Jelly& receiver) const;
  void recieveJellyBall(Jelly& target, const JellyBall& ball);
  // Takes the shots that chase it along.
  void removeBall(JellyBall& ball);
  AttackBall& createAttackBall(const Jelly& shooter, JellyBall& target);

  // For a jelly that the player has just won or frozen; each does nothing if there is nothing to take.
  void takeStar(Jelly& jelly);
  void pickUpProp(Jelly& jelly, PickUp how = PickUp::Plain);
  // Both, for a jelly won over by control or the charm. Even a prop that is still to come makes its sound.
  void takeSpoils(Jelly& jelly, PickUp how = PickUp::Plain);
  // A jelly that can no longer pay for its skill goes back to idle.
  static void cancelUnpaidCharge(Jelly& jelly);
  // Once a slow cycle: lets a prop fall on the jelly when its time has come.
  void checkPropDrop(Jelly& jelly);

  Services& services;
  BattleState& state;
  Prop prop{*this};
  // The layer owns these nodes.
  std::vector<Jelly*> all_JellyArray;
  std::vector<JellyBall*> all_BallArray;
  std::vector<Handle<AttackBall>> all_bulletArray;
  std::vector<int> guardJellyIndexs;  // Guards and bosses.

 private:
  Sprite& addJelly(const BattleInfoEntry& entry);
  void addObject(const BattleInfoEntry& entry);
  void resetState();

  void reachNextLevel(Jelly& jelly, const Charge& chargeAtRequest);
  void evolve(Jelly& jelly, Kind kind);
  void renew(Jelly& jelly) const;

  void drain(Jelly& jelly);

  JellyBall* launchBall(Jelly& sender, double ratio, const Jelly& receiver);
  void walk(JellyBall& ball, const std::vector<Vec2>& way, double speed);

  void attack(Jelly& target, const JellyBall& ball);
  void hold(Jelly& target, double rest);
  void settleStarAndProp(Jelly& target, Side taker);
  void capture(Jelly& target, Side taker, double force) const;
  void destroyBoss(Jelly& boss);
  void createStarAction(const Node& hudStar, Node& marker);

  void startPropDrop(Jelly& jelly);

  int level_;
  Node* layer_ = nullptr;
  BattleScreen* screen_ = nullptr;
};

}  // namespace wobble
