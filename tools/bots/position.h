#pragma once

#include "bots/bot.h"
#include "bots/temper.h"
#include "engine/scheduler.h"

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
  bool mayLevelUp(const Aims& aims) const {
    const int topLevel = kind == Kind::Barrack ? aims.topBarrackLevel : stats.playerMaxLevel;
    return isWell() && level < topLevel && force >= stats.updateComsume;
  }
  // The force that a ball needs to take it.
  double strength() const { return force * stats.defensivePower; }
  // How far its balls walk in a beat.
  double stride() const { return stats.speed * engine::kStepsPerSecond * kBeatSeconds; }

  Side side;
  Side claimant;  // The computer side that seems to go for it first.
  Kind kind;
  int level;
  double force;
  MagicStatus status;
  JellyStats stats;
  std::optional<Skill> skill;
  int readyAt = 0;          // The beat from which its skill is ready.
  bool seemsGrown = false;  // The computer sends from it, and will raise it no further.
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

}  // namespace wobble::bots
