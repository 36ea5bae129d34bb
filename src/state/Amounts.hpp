#pragma once
// The rule every trade of the game's own keeps, whatever a hand-edited save file holds: an
// amount it changes never becomes NaN, and never falls below zero (one that a file made
// negative may still rise). A sale, purchase or raid that would break it does not happen;
// the values read from the file stay as they are.

#include <cmath>

namespace orv {

inline bool keepsAmountSound(double before, double after) {
  return !std::isnan(after) && (after >= 0 || after >= before);
}

}  // namespace orv
