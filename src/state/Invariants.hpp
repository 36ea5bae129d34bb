#pragma once
// What must always hold of the game's state, checked every step by the soak and the
// sanitizer runs (never in a normal build: the game reports nothing to the player).

#include <string>

#include "state/GameState.hpp"

namespace orv {

// The first rule the state breaks, in words, or an empty string when it breaks none:
// no field is NaN; gold is finite and never negative; every level is whole and within its
// cap; flags are 0 or 1.
std::string findBrokenInvariant(const GameState& gs);

}  // namespace orv
