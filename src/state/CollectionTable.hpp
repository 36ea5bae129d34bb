#pragma once
// The collection levels 1 to 130: the amount one tap pays and the price of the next level.

#include "state/GameState.hpp"

namespace orv {

inline constexpr int kMaxMoneyLv = 130;

// money and the price multiplier of one level, or nullptr for a level not in the table
// (below 1, above 130, or with a fraction).
struct CollectionRow {
  double money;       // won per tap
  double multiplier;  // moneyPrice = money x multiplier
};
const CollectionRow* collectionRow(double level);

// Sets money and moneyPrice from moneyLv; a level not in the table changes neither.
void updateMoney(GameState& gs);

}  // namespace orv
