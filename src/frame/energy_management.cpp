/*
 * Refills energy from elapsed time and moves it for battles. `initEnergyManagement` sets the cap
 * and credits the time away; from then on the countdown `all_remainTime` yields a point whenever
 * it runs out. Entering and winning use the same battle cost, so a win on the same level returns
 * what entering took.
 */
#include "frame/energy_management.h"

#include <algorithm>

namespace wobble {

void EnergyManagement::initEnergyManagement() {
  all_theMaxRestoreEnergy = record_.isBuyLibao.value_or(false) ? 2 * kBaseEnergyCap : kBaseEnergyCap;
  record_.firstLogin = !record_.firstLogin.has_value();
  if (isFull()) return;

  const int64_t now = clock_.epochSeconds();
  const int64_t away = now - record_.LastaddEnergyTime;
  if (away < all_intervalTime) {
    all_remainTime = all_intervalTime - away;
  } else {
    // Away for 600 gives two points, and 600 % 270 = 60 leaves 210 until the next.
    record_.Energy = std::min(all_theMaxRestoreEnergy, record_.Energy + away / all_intervalTime);
    record_.LastaddEnergyTime = now;
    all_remainTime = all_intervalTime - away % all_intervalTime;
  }
  playerInfo_.saveInfoSep();
}

void EnergyManagement::step() {
  // Read before the cycle, because a meter that the cycle itself fills has already been saved by
  // then.
  const bool wasFull = isFull();
  saveEnergyRemainTimeInBackground();
  if (wasFull) playerInfo_.saveInfoSep();
}

void EnergyManagement::saveEnergyRemainTimeInBackground() {
  if (isFull()) {
    all_remainTime = all_intervalTime;
    record_.LastRemainTime = all_intervalTime;
  } else if (--all_remainTime < 1) {
    all_remainTime = all_intervalTime;
    ++record_.Energy;
    record_.LastaddEnergyTime = clock_.epochSeconds();
    playerInfo_.saveInfoSep();
  }
}

void EnergyManagement::enterBattle() {
  record_.Energy -= battleCost();
  playerInfo_.saveInfoSep();
}

void EnergyManagement::addEnergyAfterVictory() {
  record_.Energy += battleCost();
  playerInfo_.saveInfoSep();
}

}  // namespace wobble
