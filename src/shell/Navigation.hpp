#pragma once
// The buttons that move between screens, placed by each screen.

#include "engine/World.hpp"
#include "state/GameState.hpp"

namespace orv {

// The play screen's buttons: the four navigation buttons, the exit button and the quit
// button.
void spawnPlayNavigation(World& world, GameState& gs);

// The exit button ("뒤 로") of every other screen.
void spawnBackButton(World& world, GameState& gs);

}  // namespace orv
