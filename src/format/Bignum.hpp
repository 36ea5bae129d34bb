#pragma once
// Amounts of money the Korean way: the two highest four-digit groups, each followed by its
// unit word ("1만3750", "1억120만", "9650억0만"), up to 무량대수 (10^68); from 10^72 on, four
// digits and a power of ten ("1.234×10^72").

#include "engine/FixedText.hpp"
#include "state/GameState.hpp"

namespace orv {

using AmountText = FixedText<64>;

// The unit words 만, 억, 조, ... into gs.Bignum (index g stands for 10000^g).
void fillBignum(GameState& gs);

// `amount` with its two highest groups and the unit words of gs.Bignum. Below 10000 the
// plain number, never a unit word (whole amounts as bare digits, fractions cut to at most
// two decimals). The longest text, "-9999무량대수9999불가사의", is 33 bytes; every caller's
// line has room for it and its own words.
AmountText formatBignum(const GameState& gs, double amount);

}  // namespace orv
