#pragma once
// Amounts of money the Korean way: the two highest four-digit groups, each followed by its
// unit word ("1만3750", "1억120만", "9650억0만").

#include "engine/FixedText.hpp"
#include "state/GameState.hpp"

namespace orv {

using AmountText = FixedText<64>;

// The unit words 만, 억, 조, ... into gs.Bignum (index g stands for 10000^g).
void fillBignum(GameState& gs);

// `amount` with its two highest groups and the unit words of gs.Bignum. Below 10000 the
// plain number, never a unit word (whole amounts as bare digits, fractions cut to at most
// two decimals).
AmountText formatBignum(const GameState& gs, double amount);

}  // namespace orv
