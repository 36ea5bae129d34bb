#pragma once
// What the exit button and the back key share when they leave a screen for the play screen.

#include "engine/World.hpp"
#include "state/GameState.hpp"

namespace orv {

// Leaving the market or the lottery silences its track and brings the main track back
// (when music is on). Other screens keep their sound as it is.
void restoreMainMusicOnLeave(World& world, const GameState& gs);

}  // namespace orv
