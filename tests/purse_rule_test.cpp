// Whatever a hand-edited save holds, no payout of the game takes the purse below zero or past
// the largest amount: one that would is not paid, and the rest of the tap still is.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "market/MarketLayout.hpp"
#include "support/Navigate.hpp"

namespace orv {
namespace {

using test::TestGame;

constexpr double kLargest = std::numeric_limits<double>::max();

// One tap on the play screen with the jackpot ready, no lucky extra and no fever, from a
// file holding `save`; gold before the tap is `gold`.
struct JackpotCase {
  const char* save;
  double gold;
  bool jackpotPaid;
};

TEST(PurseRule, AJackpotFromAHandEditedLevelNeverMakesThePurseNegativeOrInfinite) {
  const JackpotCase cases[] = {
      {"bounsLv=-10", 0, false},                     // 0 + 1 - 6 would be -5
      {"bounsLv=-10", 1000, true},                   // a charge that leaves the purse sound
      {"bounsLv=1e308\nmoneyLv=130", 0, false},      // money x 1e308 is infinite
      {"bounsLv=-1e308\nmoneyLv=130", 5, false},     // minus infinity
      {"bounsLv=1e308", 0, true},                    // 1 x 1e308: the largest amounts pay
      {"bounsLv=100\nmoneyLv=130", kLargest, true},  // at the largest amount it stays there
  };
  for (const JackpotCase& c : cases) {
    SCOPED_TRACE(c.save);
    TestGame t;
    t.storage.text = std::string("[save]\n") + c.save + "\n";
    t.start();
    GameState& gs = t.gs();
    gs.gold = c.gold;
    gs.fiver = 0;
    gs.skillOn = 1;
    t.game.random().rig(300);  // no lucky extra
    const double jackpot = gs.money * gs.bouns;
    t.tap(360, 600);
    EXPECT_EQ(gs.skillOn, 0);
    EXPECT_TRUE(std::isfinite(gs.gold) && gs.gold >= 0) << gs.gold;
    EXPECT_EQ(gs.gold, c.jackpotPaid ? c.gold + gs.money + jackpot : c.gold + gs.money);
  }
}

// A sale whose price the file carried to the largest amount, into a purse as full: the sum
// would be infinite, and the property stays owned.
TEST(PurseRule, ASaleThatWouldOverflowThePurseIsNotMade) {
  TestGame t;
  t.storage.text = "[save]\ngold=1e308\nproduction1=1\nproductionPrice1=1.7976931348623157e308\n";
  t.start();
  test::openScreen(t, room_auction);
  t.gs().gold = 1e308;
  t.tap(marketlayout::kBuyX, marketlayout::kBuyY);
  EXPECT_EQ(t.gs().production1, 1);
  EXPECT_EQ(t.gs().gold, 1e308);
  EXPECT_EQ(test::savedState(t).gold, 1e308);
}

// Every other payout (taps, lucky extras, fever, automatic income, the thief's refund, the
// lottery's prizes) pays won per tap, which no file can make negative or huge; at the largest
// purse they still leave it finite.
TEST(PurseRule, PayoutsIntoTheLargestPurseLeaveItFinite) {
  TestGame t;
  t.storage.text = "[save]\nmoneyLv=130\n";
  t.start();
  GameState& gs = t.gs();
  gs.gold = kLargest;
  gs.fiver = 300;  // the fever starts with this tap and pays on the next
  for (int i = 0; i < 3; ++i) {
    t.game.random().rig(0);  // lucky
    t.tap(360, 600);
    t.step();
  }
  for (int i = 0; i < 400; ++i) t.step();  // automatic income
  EXPECT_EQ(gs.gold, kLargest);
}

}  // namespace
}  // namespace orv
