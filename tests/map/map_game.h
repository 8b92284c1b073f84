#pragma once

#include <map>
#include <string>

#include "support/test_game.h"

namespace wobble {

// The jellies of the small battlefields that these tests bring with them.
constexpr engine::Vec2 kBlueJelly{400, 320}, kRedJelly{700, 320};

std::string jellyEntry(const std::string& code, engine::Vec2 place, int force);
std::string easyWin();
std::string sureLoss();

// The game's resources, but with only the given layouts.
struct OwnLayouts {
  explicit OwnLayouts(const std::map<int, std::string>& layouts);

  TemporaryFolder resources;
};

// A game that stands on its map. No box opens by itself: the player has signed in and owns the gift pack.
class MapGame : private OwnLayouts, public TestGame {
 public:
  explicit MapGame(TestSetup setup, const std::map<int, std::string>& layouts = {});

  // The picture on a level's icon, such as "level_pass.png".
  std::string iconOf(int level);
  int starsOf(int level);
  // The level that the avatar stands over, or 0.
  int avatarLevel();
  // The level of the one pre-battle box, or 0 when there is none.
  int previewedLevel();
  // Taps the icon and waits for the box to settle.
  void preview(int level);
  // From the settled box into the running battle.
  void startBattle();
  engine::Vec2 iconCentre(int level);
};

}  // namespace wobble
