#pragma once
// The rule every payout and trade of the game's own keeps, whatever a hand-edited save file
// holds: an amount it changes never becomes NaN or infinite, and never falls below zero (one
// that a file made negative may still rise). A payout, sale, purchase or raid that would
// break it does not happen; the values read from the file stay as they are.

#include <cmath>

namespace orv {

inline bool keepsAmountSound(double before, double after) {
  return std::isfinite(after) && (after >= 0 || after >= before);
}

// Adds `by` (a payout, or a charge when negative) to `amount` if the result keeps the rule
// above; returns whether it did. Every change of the purse goes through here.
inline bool addKeepingSound(double& amount, double by) {
  const double after = amount + by;
  if (!keepsAmountSound(amount, after)) return false;
  amount = after;
  return true;
}

}  // namespace orv
