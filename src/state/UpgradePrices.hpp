#pragma once
// Prices of the automatic-collection, fever, jackpot and luck upgrades: one base table for
// levels 1 to 100, one late table for 101 to 130, each upgrade scaled by its multiplier.

#include "state/GameState.hpp"

namespace orv {

// The late table into price101 ... price130.
void initLatePrices(GameState& gs);

// Each sets its price field from its level; a level not in 1..130 (or with a fraction)
// leaves the price as it was.
void updateAutoPrice(GameState& gs);   // multiplier 0.9
void updateFiverPrice(GameState& gs);  // multiplier 1.1
void updateBounsPrice(GameState& gs);  // multiplier 2.5
void updateLuckyPrice(GameState& gs);  // multiplier 1

}  // namespace orv
