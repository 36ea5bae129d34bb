#pragma once
// What each screen holds when it is entered. One file per screen.

#include "engine/World.hpp"
#include "state/GameState.hpp"

namespace orv {

void populateBoot(World& world, GameState& gs);
void populatePlay(World& world, GameState& gs);
void populateUpgrade(World& world, GameState& gs);
void populateAuction(World& world, GameState& gs);
void populateLotto(World& world, GameState& gs);
void populateOther(World& world, GameState& gs);

}  // namespace orv
