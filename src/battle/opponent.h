#pragma once

namespace wobble {

class GameBattleScene;

// Lets every jelly of the computer sides act once, in index order.
void opponentTurn(GameBattleScene& battle);

}  // namespace wobble
