#include "shell/CheatCounter.hpp"

#include <cmath>

#include "shell/OtherLayout.hpp"
#include "state/Amounts.hpp"

namespace orv {

void CheatCounter::onTap(int point) {
  (void)point;
  if (cheat_ == kFirstPrizeAt) {
    addKeepingSound(gs.gold, kFirstPrize);
  } else if (cheat_ == kSecondPrizeAt) {
    addKeepingSound(gs.gold, kSecondPrize);
  }
  ++cheat_;
}

bool CheatCounter::hitTest(double px, double py) const {
  return std::abs(px - x) <= otherlayout::kCheatHalfWidth &&
         std::abs(py - y) <= otherlayout::kCheatHalfHeight;
}

}  // namespace orv
