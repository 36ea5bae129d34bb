#pragma once
// The buttons that move between screens, placed by each screen (positions: NavLayout.hpp).

#include <vector>

#include "engine/World.hpp"
#include "shell/ScreenDescription.hpp"
#include "state/GameState.hpp"

namespace orv {

// The play screen's buttons: the four navigation buttons in a row at the bottom, the exit
// button at the top right and the quit button beside it.
void spawnPlayNavigation(World& world, GameState& gs);

// The exit button ("뒤 로") of every other screen, at the top right.
void spawnBackButton(World& world, GameState& gs);

// Their places: the navigation row, then the exit and quit buttons; on other screens, the
// exit button alone.
void describePlayNavigation(const World& world, std::vector<Place>& out);
void describeBackButton(const World& world, std::vector<Place>& out);

}  // namespace orv
