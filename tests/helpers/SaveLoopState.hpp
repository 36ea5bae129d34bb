#pragma once
// The states the save loop writes, one per round: every saved field changes from round to
// round and carries the kinds of numbers a real game holds (a purse beyond 2^53, the
// fractions of repeated 0.1 and 0.2 steps and of unrounded 10% rises), so a file can be
// matched bit for bit against the round it claims to be.

#include <cstdint>
#include <string>

#include "state/GameState.hpp"

namespace orv::test {

inline GameState saveLoopState(std::uint64_t round) {
  GameState gs;
  gs.moneyLv = static_cast<double>(round);  // the round, read back to find the rest
  gs.gold = 36028797018963968.0 + 8.0 * static_cast<double>(round % 100000);  // 2^55 + 8k
  const int steps = static_cast<int>(round % 100);
  for (int i = 0; i < steps; ++i) gs.autoInterval -= 0.1;
  for (int i = 0; i < steps; ++i) gs.fiverTime += 0.2;
  gs.autoLv = gs.fiverLv = steps + 1;
  gs.lucky = gs.luckyLv = static_cast<double>(round % 97 + 1);
  gs.bounsLv = static_cast<double>(round % 89 + 1);
  gs.bouns = gs.bounsLv + 4;
  for (int k = 1; k <= kProperties; ++k) {
    productionOwned(gs, k) = static_cast<double>((round >> k) & 1);
    double& price = productionPriceOf(gs, k);
    for (std::uint64_t rise = 0; rise < round % 40 + static_cast<std::uint64_t>(k); ++rise) {
      price = price + price * 0.1;
    }
  }
  return gs;
}

// What the file holds besides the thirty keys: enough text that a save takes a while.
inline std::string saveLoopNotes() {
  std::string notes = "[notes]\n";
  for (int i = 0; notes.size() < 60000; ++i) {
    notes += "note" + std::to_string(i) + "=the quick brown fox jumps over the lazy dog\n";
  }
  return notes;
}

}  // namespace orv::test
