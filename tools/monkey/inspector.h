#pragma once

#include <string>

#include "monkey/sight.h"

namespace wobble::monkey {

// Checks what must hold at every moment of one player's game, and throws when something does not.
class Inspector {
 public:
  explicit Inspector(HeadlessGame& game) : game_(game), earlier_(game.services().infoSours) {}

  void inspect(const Sight& sight);

 private:
  void inspectRecord();
  void inspectSavedFile();
  void inspectBattle(const Sight& sight) const;

  HeadlessGame& game_;
  PlayerRecord earlier_;
  std::string soundSave_, soundFile_;  // The last texts that passed.
  engine::DrawList frame_;
};

}  // namespace wobble::monkey
