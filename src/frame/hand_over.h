#pragma once

namespace wobble {

// What the map, a battle and the boxes that leave a battle tell each other.
struct HandOver {
  int all_playingLevel = 1;            // The level chosen on the map.
  bool victoryReturn = false;          // The avatar goes straight to the highest unlocked level.
  bool all_EntertoPreView = false;     // The map reopens the pre-battle box.
  bool all_FromtickNextlevel = false;  // With that: the avatar first walks to the level just unlocked.
  bool showLibao = false;              // The map opens the gift pack.

  bool buyLibao = false;   // The map's one offer of the gift pack is made, or has to wait.
  bool firstTime = false;  // It waits for the calendar that the map opened by itself.
};

}  // namespace wobble
