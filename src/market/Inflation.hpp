#pragma once
// The market's periodic rise.

#include "state/GameState.hpp"

namespace orv {

// Every property's price, owned or not, rises by a tenth of itself, unrounded. The cached
// price of the shown property is left alone, and nothing is saved here.
void inflateProductionPrices(GameState& gs);

}  // namespace orv
