#include "shell/Navigation.hpp"

#include "shell/ExitButton.hpp"
#include "shell/NavButtons.hpp"
#include "shell/NavLayout.hpp"
#include "shell/QuitButton.hpp"

namespace orv {

using namespace navlayout;

// The quit button stands on the play screen only, in the top bar, where its label
// "나가기" says what it does (elsewhere it would read "뒤 로" and end the game for a player
// who wanted to go back). The top bar is the part of the screen a thumb collecting money
// reaches least; its power sign, its own shape and the gap keep it apart from the exit
// button, which asks first.
void spawnPlayNavigation(World& world, GameState& gs) {
  world.spawn<GoUpgrade>(navX(0), kNavRowY, gs);
  world.spawn<GoAuction>(navX(1), kNavRowY, gs);
  world.spawn<GoLotto>(navX(2), kNavRowY, gs);
  world.spawn<GoOther>(navX(3), kNavRowY, gs);
  world.spawn<ExitButton>(kExitX, kExitY, gs);
  world.spawn<QuitButton>(kQuitX, kQuitY, gs);
}

void spawnBackButton(World& world, GameState& gs) {
  world.spawn<ExitButton>(kExitX, kExitY, gs);
}

}  // namespace orv
