#pragma once

// The battle's small vocabularies. Their numbers are those of the layout files and the picture names.

#include <array>
#include <string>

namespace wobble {

// Blue is the player. Grey is nobody: the sleeping jellies and the frozen ones.
enum class Side { Blue = 1, Red, Green, Black, Yellow, Grey };

constexpr bool isComputer(Side side) {
  return side != Side::Blue && side != Side::Grey;
}

// The seven bosses follow `FirstBoss` in their order.
enum class Kind { Barrack = 1, Guard, Magic, Evolution, FirstBoss };

enum class MagicStatus { Normal, Infected, Frozen };

// In the order in which a magic jelly learns them, one at each level.
enum class Skill { Freeze, Infect, Control };
inline constexpr std::array kSkills{Skill::Freeze, Skill::Infect, Skill::Control};

enum class GatherStatus {
  Idle,
  ChargingFreeze,
  ChargingInfect,
  ChargingControl,
  FreezeReady,
  InfectReady,
  ControlReady
};

constexpr GatherStatus charging(Skill skill) {
  return static_cast<GatherStatus>(static_cast<int>(GatherStatus::ChargingFreeze) + static_cast<int>(skill));
}

constexpr GatherStatus ready(Skill skill) {
  return static_cast<GatherStatus>(static_cast<int>(GatherStatus::FreezeReady) + static_cast<int>(skill));
}

// How far a jelly is from holding a dropped prop; the last three lie on it.
enum class PropDrop { None, Candidate, Falling, SpeedUp, GrowthSubstance, Strengthen };

// A code as it stands in a picture's name.
template <class Code>
std::string digitsOf(Code code) {
  return std::to_string(static_cast<int>(code));
}

// Looks up a table that has a row for each value of an enum counting from 0.
template <class Table, class Code>
constexpr auto& rowOf(Table& table, Code code) {
  return table.at(static_cast<size_t>(code));
}

}  // namespace wobble
