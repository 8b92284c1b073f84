#pragma once

#include "battle/jelly_stats.h"
#include "bots/bot.h"
#include "bots/routes.h"

namespace wobble::bots {

constexpr double kSlowCycleSeconds = 0.9;
constexpr double kCyclesPerBeat = kBeatSeconds / kSlowCycleSeconds;

// A jelly in the skilled bot's head.
struct Piece {
  bool isBlue() const { return side == Side::Blue; }
  bool isBoss() const { return kind >= Kind::FirstBoss; }
  bool isProducer() const { return kind == Kind::Barrack || kind == Kind::Evolution; }
  bool isWell() const { return status == MagicStatus::Normal; }
  bool canSend() const { return force >= 2 && !skill; }
  // The force that a ball needs to take it.
  double strength() const { return force * stats.defensivePower; }
  // How far its balls walk in a beat.
  double stride() const { return stats.speed * 60 * kBeatSeconds; }

  Side side;
  Side firstSide;  // A computer side tends to fight for what it began with.
  Kind kind;
  int level;
  double force;
  MagicStatus status;
  JellyStats stats;
  std::optional<Skill> skill;
  int readyAt = 0;  // The beat from which its skill is ready.
  bool hasStar = false;
  bool isDestroyed = false;
};

// A ball in the skilled bot's head, with the receiver that it has guessed.
struct Flight {
  Side side;
  int target;
  double force;
  const Route* route;
  double progress;
  double stride;
};

// The battle as the skilled bot understands it.
struct Position {
  int count() const { return static_cast<int>(pieces.size()); }

  std::vector<Piece> pieces;
  std::vector<Flight> flights;
};

// What the skilled bot cares for in this battle, in units of force.
struct Aims {
  bool mayLevelUp(const Piece& piece) const {
    return piece.isWell() && piece.level < (piece.kind == Kind::Barrack ? topBarrackLevel : piece.stats.playerMaxLevel);
  }

  double patience = 0;  // The slow cycles of production that a jelly is worth.
  double boldness = 1;  // What a point of the enemy's is worth.
  double star = 0;

  // What the task forbids.
  int topBarrackLevel = topLevelOf(Kind::Barrack);
  bool mayCast = true;
  bool mayHoldAnyKind = true;
  int mostJellies = kMostKnownJellies;
};

}  // namespace wobble::bots
