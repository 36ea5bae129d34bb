/*
 * Prices the next step of four upgrades: each update function hands its level, multiplier and
 * price field to updatePrice, which picks the base by level. Bases up to level 100 come from the
 * constant table here, later ones from the GameState's own late price fields. initLatePrices must
 * therefore have run on that GameState before a level above 100 is priced, or the result is 0.
 */
#include "state/UpgradePrices.hpp"

#include <cmath>
#include <iterator>

namespace orv {
namespace {

// Levels 1 to 100. Each row starts at the level in its comment.
// clang-format off
constexpr double kBasePrice[] = {
    100, 300, 500, 1000, 2100, 3500, 5000, 6000, 8000, 10000,  // 1
    12500, 15000, 18000, 22500, 30000, 35000, 42000, 50000, 62000, 75000,  // 11
    90000, 120000, 145000, 180000, 210000, 225000, 240000, 250000, 270000, 290000,  // 21
    320000, 340000, 380000, 420000, 450000, 480000, 520000, 560000, 600000, 670000,  // 31
    750000, 850000, 960000, 1250000, 1500000, 1750000, 2000000, 2500000, 3200000, 3800000,  // 41
    4600000, 5200000, 6000000, 7200000, 8000000, 9600000, 13400000, 16200000, 18600000, 23500000,  // 51
    26200000, 30000000, 36000000, 39000000, 45000000, 53000000, 65000000, 69000000, 74000000, 92000000,  // 61
    129000000, 174000000, 252000000, 321000000, 427000000, 525000000, 576000000, 630000000, 770000000, 840000000,  // 71
    920000000, 1280000000, 1500000000, 1900000000, 2300000000, 2800000000, 3240000000, 4160000000, 4720000000, 4950000000,  // 81
    5540000000, 5950000000, 6700000000, 7500000000, 8250000000, 10240000000, 12700000000, 14300000000, 15800000000, 17500000000,  // 91
};

// Levels 101 to 130, copied into price101 ... price130.
constexpr double kLatePrice[] = {
    200000000000, 230000000000, 265000000000, 290000000000, 310000000000, 325000000000, 332000000000, 350000000000, 380000000000, 420000000000,  // 101
    432000000000, 450000000000, 483000000000, 500000000000, 535000000000, 570000000000, 600000000000, 627000000000, 650000000000, 674000000000,  // 111
    700000000000, 732000000000, 770000000000, 792000000000, 825000000000, 843000000000, 890000000000, 927000000000, 950000000000, 965000000000,  // 121
};
// clang-format on
static_assert(std::size(kBasePrice) == 100 && std::size(kLatePrice) == 30);

// The price of going from `level` to the next, or the price unchanged for a level outside
// the tables. Levels 1 to 9 are not scaled; scaling begins at level 10.
void updatePrice(const GameState& gs, double level, double multiplier, double& price) {
  // The negated range test also turns away NaN, and it stands before the cast because converting a
  // double that does not fit an int is undefined.
  if (!(level >= 1 && level <= 130) || level != std::floor(level)) return;
  const int lv = static_cast<int>(level);
  if (lv <= 9) {
    price = kBasePrice[lv - 1];
  } else if (lv <= 100) {
    // With bounsLv 10 the base is 10000 and the price 25000; at level 9 the same upgrade costs the
    // plain 8000.
    price = kBasePrice[lv - 1] * multiplier;
  } else {
    price = latePrice(gs, lv) * multiplier;
  }
}

}  // namespace

// The late prices are not saved, so load calls this every time, before it reads the file.
void initLatePrices(GameState& gs) {
  for (int level = 101; level <= 130; ++level) latePrice(gs, level) = kLatePrice[level - 101];
}

// Like the other three prices, autoPrice is not saved, so after a load it matches autoLv only once
// this has run; save calls all four after writing.
void updateAutoPrice(GameState& gs) {
  updatePrice(gs, gs.autoLv, 0.9, gs.autoPrice);
}
void updateFiverPrice(GameState& gs) {
  updatePrice(gs, gs.fiverLv, 1.1, gs.fiverPrice);
}
void updateBounsPrice(GameState& gs) {
  updatePrice(gs, gs.bounsLv, 2.5, gs.bounsPrice);
}
void updateLuckyPrice(GameState& gs) {
  updatePrice(gs, gs.luckyLv, 1, gs.luckyPrice);
}

}  // namespace orv
