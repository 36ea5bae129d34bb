// The collection and upgrade price tables at their edges.

#include <gtest/gtest.h>

#include <cmath>

#include "state/CollectionTable.hpp"
#include "state/UpgradePrices.hpp"

namespace orv {
namespace {

// The comparisons are exact. All the products are whole numbers below 2^53, so a double holds them
// without rounding; level 44, for example, costs 1750 * 2400 = 4200000.
TEST(CollectionTable, GivesMoneyAndPriceByExactLevel) {
  struct Case {
    double level, money, price;
  };
  const Case cases[] = {
      {1, 1, 100},
      {2, 3, 450},
      {44, 1750, 1750.0 * 2400},  // row 41, column +3
      {99, 8000000, 8000000.0 * 7500},
      {100, 90000000, 90000000.0 * 8000},
      {101, 100000000, 100000000.0 * 8300},
      {130, 6500000000, 6500000000.0 * 17000},
  };
  for (const Case& c : cases) {
    GameState gs;
    gs.moneyLv = c.level;
    updateMoney(gs);
    EXPECT_EQ(gs.money, c.money) << "level " << c.level;
    EXPECT_EQ(gs.moneyPrice, c.price) << "level " << c.level;
    updateMoney(gs);  // a second call changes nothing
    EXPECT_EQ(gs.money, c.money);
  }
}

TEST(CollectionTable, LevelsOutsideTheTableChangeNothing) {
  // 0 and 131 lie just outside the levels 1 to 130, 2.5 falls between two rows, and NaN equals no
  // level at all. None of them may be rounded or used as an index.
  for (double level : {0.0, 131.0, 2.5, -1.0, std::nan("")}) {
    GameState gs;
    // Values that differ from the new-game ones, so a reset to defaults would be noticed as well.
    gs.money = 77;
    gs.moneyPrice = 88;
    gs.moneyLv = level;
    updateMoney(gs);
    EXPECT_EQ(gs.money, 77) << level;
    EXPECT_EQ(gs.moneyPrice, 88) << level;
  }
}

// Ties an update function to the level it reads and the price it writes, so one loop can test all
// four upgrades. The three pointers of a row must belong to the same upgrade.
struct PriceCase {
  void (*update)(GameState&);
  double GameState::*level;
  double GameState::*price;
  double lv;
  double expected;
};

TEST(UpgradePrices, FollowTheBaseAndLateTablesScaledFromLevelTen) {
  // Up to level 9 the upgrades share one price, such as 8000. From level 10 each has its own
  // factor on the shared base: 10000 gives 9000 for auto (0.9), 11000 for fiver (1.1), 25000 for
  // bouns (2.5) and 10000 for lucky (1). The odd digits at level 11 are what 12500 * 1.1 gives in
  // doubles.
  const PriceCase cases[] = {
      {updateAutoPrice, &GameState::autoLv, &GameState::autoPrice, 1, 100},
      {updateFiverPrice, &GameState::fiverLv, &GameState::fiverPrice, 1, 100},
      {updateBounsPrice, &GameState::bounsLv, &GameState::bounsPrice, 1, 100},
      {updateLuckyPrice, &GameState::luckyLv, &GameState::luckyPrice, 1, 100},
      {updateAutoPrice, &GameState::autoLv, &GameState::autoPrice, 9, 8000},
      {updateBounsPrice, &GameState::bounsLv, &GameState::bounsPrice, 9, 8000},
      {updateAutoPrice, &GameState::autoLv, &GameState::autoPrice, 10, 9000},
      {updateFiverPrice, &GameState::fiverLv, &GameState::fiverPrice, 10, 11000},
      {updateBounsPrice, &GameState::bounsLv, &GameState::bounsPrice, 10, 10000 * 2.5},
      {updateLuckyPrice, &GameState::luckyLv, &GameState::luckyPrice, 10, 10000},
      {updateFiverPrice, &GameState::fiverLv, &GameState::fiverPrice, 11, 13750.000000000002},
      {updateAutoPrice, &GameState::autoLv, &GameState::autoPrice, 44, 1250000 * 0.9},
      {updateLuckyPrice, &GameState::luckyLv, &GameState::luckyPrice, 57, 13400000},
      {updateAutoPrice, &GameState::autoLv, &GameState::autoPrice, 100, 15750000000},
      {updateFiverPrice, &GameState::fiverLv, &GameState::fiverPrice, 100, 19250000000},
      {updateLuckyPrice, &GameState::luckyLv, &GameState::luckyPrice, 100, 17500000000},
      {updateLuckyPrice, &GameState::luckyLv, &GameState::luckyPrice, 101, 200000000000},
      {updateBounsPrice, &GameState::bounsLv, &GameState::bounsPrice, 130, 965000000000 * 2.5},
  };
  for (const PriceCase& c : cases) {
    GameState gs;
    // Prices above level 100 come from fields that this call fills, so it has to run before the
    // update.
    initLatePrices(gs);
    gs.*c.level = c.lv;
    c.update(gs);
    EXPECT_EQ(gs.*c.price, c.expected) << "level " << c.lv;
  }
}

TEST(UpgradePrices, LevelsOutsideTheTablesLeaveThePrice) {
  for (double lv : {0.0, 131.0, 10.5}) {
    GameState gs;
    // With the late table filled, level 131 is refused for being past its end and not because the
    // table is empty.
    initLatePrices(gs);
    gs.fiverLv = lv;
    gs.fiverPrice = 4321;
    updateFiverPrice(gs);
    EXPECT_EQ(gs.fiverPrice, 4321) << lv;
  }
}

TEST(UpgradePrices, InitLatePricesFillsTheLateTableIdempotently) {
  GameState gs;
  initLatePrices(gs);
  EXPECT_EQ(gs.price101, 200000000000);
  EXPECT_EQ(gs.price115, 535000000000);
  EXPECT_EQ(gs.price130, 965000000000);
  const GameState before = gs;
  initLatePrices(gs);
  // Goes through the listed state fields, not just the late prices, so a second call that added to
  // a value or reset another one would be caught by name.
  for (const FieldInfo& f : gameStateFields()) EXPECT_EQ(gs.*f.member, before.*f.member) << f.name;
}

}  // namespace
}  // namespace orv
