/*
 * Turns a collection level into the won a tap pays and the price of the next level. Two parallel
 * arrays, indexed by level - 1, are joined into rows at compile time; collectionRow finds a row
 * and updateMoney copies it into the game state. The arrays must stay the same length and in step,
 * since an entry's position is its level.
 */
#include "state/CollectionTable.hpp"

#include <array>
#include <cmath>
#include <iterator>

namespace orv {
namespace {

// Won per tap. Each row starts at the level in its comment.
// clang-format off
constexpr double kMoney[] = {
    1, 3, 5, 10, 15, 20, 25, 30, 35, 40,  // 1
    50, 60, 70, 80, 90, 100, 125, 150, 175, 200,  // 11
    225, 250, 275, 300, 325, 350, 375, 400, 425, 450,  // 21
    500, 550, 600, 650, 700, 750, 800, 850, 900, 950,  // 31
    1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000, 5000,  // 41
    6000, 7000, 8000, 9000, 10000, 12500, 15000, 17500, 20000, 22500,  // 51
    25000, 30000, 35000, 40000, 45000, 50000, 60000, 70000, 80000, 90000,  // 61
    100000, 125000, 150000, 175000, 200000, 250000, 300000, 350000, 400000, 450000,  // 71
    500000, 600000, 700000, 800000, 900000, 1000000, 1250000, 1500000, 1750000, 2000000,  // 81
    2500000, 3000000, 3500000, 4000000, 4500000, 5000000, 6000000, 7000000, 8000000, 90000000,  // 91
    100000000, 150000000, 200000000, 250000000, 300000000, 350000000, 400000000, 450000000, 500000000, 550000000,  // 101
    600000000, 700000000, 800000000, 900000000, 1000000000, 1100000000, 1200000000, 1300000000, 1400000000, 1500000000,  // 111
    2000000000, 2500000000, 3000000000, 3500000000, 4000000000, 4500000000, 5000000000, 5500000000, 6000000000, 6500000000,  // 121
};

// moneyPrice = money x this, same layout.
constexpr double kMultiplier[] = {
    100, 150, 200, 230, 300, 360, 420, 480, 530, 590,  // 1
    630, 660, 700, 720, 780, 820, 830, 860, 890, 1050,  // 11
    1100, 1160, 1200, 1240, 1280, 1300, 1350, 1400, 1460, 1560,  // 21
    1630, 1710, 1790, 1850, 1920, 1970, 2020, 2060, 2110, 2160,  // 31
    2200, 2270, 2330, 2400, 2450, 2500, 2570, 2610, 2680, 2730,  // 41
    2880, 2960, 3020, 3100, 3150, 3200, 3260, 3320, 3400, 3450,  // 51
    3520, 3550, 3590, 3630, 3680, 4030, 4100, 4160, 4220, 4300,  // 61
    4370, 4420, 4500, 4580, 4640, 4710, 4800, 4900, 5000, 5090,  // 71
    5170, 5230, 5300, 5400, 5500, 5570, 5750, 5850, 5950, 6030,  // 81
    6150, 6250, 6400, 6550, 6780, 6960, 7120, 7300, 7500, 8000,  // 91
    8300, 8500, 8800, 9000, 9300, 9700, 10000, 10300, 10500, 10800,  // 101
    12000, 12300, 12600, 12900, 13000, 13400, 13600, 13700, 14000, 14200,  // 111
    14400, 14600, 14800, 15000, 15100, 15300, 15400, 15800, 16500, 17000,  // 121
};
// clang-format on
static_assert(std::size(kMoney) == kMaxMoneyLv && std::size(kMultiplier) == kMaxMoneyLv);

// Every price is a whole number below 2^53, so moneyPrice is always exact.
constexpr bool pricesExact() {
  for (std::size_t i = 0; i < std::size(kMoney); ++i) {
    // Only the size is tested; the products are whole because the entries are. The largest is the
    // last, 6500000000 * 17000 = 1.105e14, well under the limit.
    if (kMoney[i] * kMultiplier[i] >= 9007199254740992.0) return false;
  }
  return true;
}
static_assert(pricesExact());

}  // namespace

const CollectionRow* collectionRow(double level) {
  // Static, so the pointers handed out stay valid for the whole run.
  static constexpr auto rows = [] {
    std::array<CollectionRow, kMaxMoneyLv> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = {kMoney[i], kMultiplier[i]};
    return r;
  }();
  // The negated range also refuses NaN, which fails every comparison. It must come before the cast
  // below, which is undefined for values size_t cannot hold. A level of 2.5 is in range but
  // differs from its floor, 2, so it gets no row.
  if (!(level >= 1 && level <= kMaxMoneyLv) || level != std::floor(level)) return nullptr;
  return &rows[static_cast<std::size_t>(level) - 1];
}

// Level 11, for example, gives money 50 and moneyPrice 50 * 630 = 31500. It has to run again after
// moneyLv changes, or both values stay those of the earlier level.
void updateMoney(GameState& gs) {
  const CollectionRow* row = collectionRow(gs.moneyLv);
  if (row == nullptr) return;
  gs.money = row->money;
  gs.moneyPrice = gs.money * row->multiplier;
}

}  // namespace orv
