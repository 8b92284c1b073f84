#pragma once

// What a player can own.

#include <array>
#include <cstdint>
#include <string>

namespace wobble {

// A count of energy, gold or props.
using Amount = int64_t;

// In the order of the battle's prop buttons.
enum class PropKind { SpeedUp, GrowthSubstance, Strengthen, Meihuo };
inline constexpr std::array kPropKinds{PropKind::SpeedUp, PropKind::GrowthSubstance, PropKind::Strengthen,
                                       PropKind::Meihuo};

// As picture names spell it.
inline std::string propName(PropKind prop) {
  constexpr std::array kNames{"speedUp", "growthSubstance", "strengthen", "meihuo"};
  return kNames.at(static_cast<size_t>(prop));
}

// The wardrobe's stands, by the number that saves and picture names use.
enum class Outfit {
  None,
  Dj,              // Skills charge faster.
  IceQueen,        // Barracks cannot be frozen.
  Sorcerer,        // Skills cost less.
  RoyalGuard,      // Guards defend better.
  GuardianAngel,   // Every jelly defends better.
  PirateCaptain,   // Guards shoot harder.
  WildElf,         // Barracks produce more.
  ShadowAssassin,  // Balls move faster.
  Cowboy,          // Levelling up costs less.
  Magician,        // Every jelly holds more.
  Doctor,          // Magic jellies cannot be infected.
  ComingSoon,      // Can be neither bought nor worn.
};

// A bundle that is granted as one.
struct Reward {
  int tili = 0;      // Energy.
  int jinbi = 0;     // Gold.
  int jiasu = 0;     // Speed-ups.
  int xingfen = 0;   // Stimulants.
  int jiaqiang = 0;  // Strengtheners.
  int meihuo = 0;    // Charms.
};

}  // namespace wobble
