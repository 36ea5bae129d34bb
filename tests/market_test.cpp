// The property market: buying and selling at the cached price, the two price rises, the
// arrows, what the screen shows, and its music.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "market/Inflation.hpp"
#include "market/MarketLayout.hpp"
#include "state/SaveFile.hpp"
#include "support/Navigate.hpp"

namespace orv {
namespace {

using namespace marketlayout;
using test::TestGame;

class Market : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    test::openScreen(t, room_auction);
    ASSERT_EQ(t.world().screen(), room_auction);
    test::effectsPlayed(t);
  }
  void tapBuy() { t.tap(kBuyX, kBuyY); }
  void tapLeft() { t.tap(kLeftArrowX, kArrowY); }
  void tapRight() { t.tap(kRightArrowX, kArrowY); }
  // The text on the buy button, as drawn in the last step.
  bool buttonShows(std::string_view text) const { return test::drewText(t, text, kBuyX, kBuyY); }
  GameState& gs() { return t.gs(); }
  TestGame t;
};

TEST_F(Market, APurseEqualToTheCachedPriceBuysAndOneShortDoesNot) {
  gs().gold = std::nextafter(1000.0, 0.0);
  int writes = t.storage.writes;
  tapBuy();
  EXPECT_EQ(gs().production1, 0);
  EXPECT_EQ(gs().gold, std::nextafter(1000.0, 0.0));
  EXPECT_TRUE(test::effectsPlayed(t).empty());
  EXPECT_EQ(t.storage.writes, writes + 1);  // even a tap that cannot buy saves

  gs().gold = 1000;
  writes = t.storage.writes;
  tapBuy();
  EXPECT_EQ(gs().production1, 1);
  EXPECT_EQ(gs().gold, 0);
  EXPECT_EQ(test::effectsPlayed(t), std::vector<std::string>{"sou_buy"});
  EXPECT_EQ(t.storage.writes, writes + 1);
  EXPECT_EQ(test::savedState(t).production1, 1);
  EXPECT_EQ(test::savedState(t).gold, 0);
}

TEST_F(Market, SellingPaysTheCachedPriceAndRaisesThePriceByARoundedTenth) {
  // The tenth is rounded to whole won, halves away from zero; a price with a fraction
  // (after a periodic rise) keeps its fraction.
  struct Case {
    double price, raised;
  };
  const Case cases[] = {
      {1000, 1100},            // the start price of property 1
      {1005, 1106},            // a tenth of 100.5 adds 101
      {1004, 1104},            // 100.4 adds 100
      {6655, 7321},            // 665.5 adds 666
      {1464.1, 1464.1 + 146},  // 146.41 adds 146
  };
  for (const Case& c : cases) {
    gs().production1 = 1;
    gs().productionPrice1 = c.price;
    tapLeft();  // a refresh: the cached price is now c.price
    gs().gold = 0;
    tapBuy();
    EXPECT_EQ(gs().production1, 0) << c.price;
    EXPECT_EQ(gs().gold, c.price) << c.price;
    EXPECT_EQ(gs().productionPrice1, c.raised) << c.price;
    EXPECT_EQ(gs().productionPrice, c.raised) << c.price;  // refreshed after the tap
    EXPECT_EQ(test::savedState(t).productionPrice1, c.raised) << c.price;
  }
}

// Only a hand-edited file holds a negative price. Its sale would cost money: made while the
// purse stays at zero or above, never when it would go below.
TEST(MarketOddPrices, ASaleNeverTakesThePurseBelowZero) {
  struct Case {
    double gold, price;
    bool sold;
  };
  const Case cases[] = {{1000, -5000, false}, {5000, -5000, true}, {0, -1e-300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    TestGame g;
    GameState file;
    file.gold = c.gold;
    file.production1 = 1;
    file.productionPrice1 = c.price;
    g.storage.text = writeSaveText(file, "");
    g.start();
    test::openScreen(g, room_auction);
    g.gs().gold = c.gold;  // as in the file, whatever the way here collected
    g.tap(kBuyX, kBuyY);
    EXPECT_EQ(g.gs().production1, c.sold ? 0 : 1);
    EXPECT_EQ(g.gs().gold, c.sold ? c.gold + c.price : c.gold);
    EXPECT_GE(test::savedState(g).gold, 0);
  }
}

// After a periodic rise the button goes on showing, checking and charging the price from
// before the rise until the next refresh; a later sale pays the cached price too.
TEST_F(Market, AfterARiseTheButtonKeepsTheOldCachedPriceUntilARefresh) {
  inflateProductionPrices(gs());
  EXPECT_EQ(gs().productionPrice1, 1100);
  EXPECT_EQ(gs().productionPrice2, 5500);
  EXPECT_EQ(gs().productionPrice, 1000);
  t.step();
  EXPECT_TRUE(buttonShows("1000원"));

  gs().gold = 1000;  // enough for the old price, short of the new one
  tapBuy();
  EXPECT_EQ(gs().production1, 1);
  EXPECT_EQ(gs().gold, 0);
  EXPECT_EQ(gs().productionPrice, 1100);  // the tap brought it up to date
  t.step();
  EXPECT_TRUE(buttonShows("1100원"));

  inflateProductionPrices(gs());
  EXPECT_EQ(gs().productionPrice1, 1210);
  tapBuy();  // sells at the cached 1100, raises 1210 by 121
  EXPECT_EQ(gs().production1, 0);
  EXPECT_EQ(gs().gold, 1100);
  EXPECT_EQ(gs().productionPrice1, 1331);
  EXPECT_EQ(gs().productionPrice, 1331);
}

TEST_F(Market, TheRealRiseEvery3000StepsLeavesTheCachedPriceAlone) {
  gs().production3 = 1;  // owned or not, every price rises
  const StepCount next = 3000 - t.world().now();
  t.step(static_cast<int>(next) - 1);
  EXPECT_EQ(gs().productionPrice1, 1000);
  t.step();
  EXPECT_EQ(gs().productionPrice1, 1100);
  EXPECT_EQ(gs().productionPrice3, 27500);
  EXPECT_EQ(gs().productionPrice, 1000);
  t.step(3000);
  EXPECT_DOUBLE_EQ(gs().productionPrice1, 1210);
  EXPECT_EQ(gs().productionPrice, 1000);
}

// Every arrow tap shows the property again, moved or not: the cached price and the picture
// come up to date, and only a move plays its sound.
TEST_F(Market, ArrowsBrowseAndAlwaysRefresh) {
  struct Case {
    double from;
    bool left;
    double to;
    bool sound;
  };
  const Case cases[] = {
      {1, true, 1, false},  {1, false, 2, true},    {2, true, 1, true},
      {9, false, 10, true}, {10, false, 10, false}, {10, true, 9, true},
  };
  for (const Case& c : cases) {
    gs().production = c.from;
    const int k = static_cast<int>(c.to);
    productionPriceOf(gs(), k) = 777 + k;  // changed since the last refresh
    const int writes = t.storage.writes;
    c.left ? tapLeft() : tapRight();
    EXPECT_EQ(gs().production, c.to) << c.from << (c.left ? " left" : " right");
    EXPECT_EQ(gs().productionPrice, 777 + k) << c.from;
    EXPECT_EQ(test::effectsPlayed(t).size(), c.sound ? 1u : 0u) << c.from;
    EXPECT_EQ(t.storage.writes, writes) << "arrows never save";
    t.step();
    const auto picture = static_cast<SpriteId>(static_cast<int>(SpriteId::spr_production1) + k - 1);
    EXPECT_EQ(test::drawnImageAt(t, kPictureX, kPictureY), picture) << c.from;
  }
}

TEST_F(Market, ArrowImagesShowWhetherTheyCanMove) {
  struct Case {
    double production;
    SpriteId left, right;
  };
  const Case cases[] = {
      {1, SpriteId::spr_right0, SpriteId::spr_right1},
      {5, SpriteId::spr_right1, SpriteId::spr_right1},
      {10, SpriteId::spr_right1, SpriteId::spr_right0},
  };
  for (const Case& c : cases) {
    gs().production = c.production;
    t.step(2);
    EXPECT_EQ(test::drawnImageAt(t, kLeftArrowX, kArrowY), c.left) << c.production;
    EXPECT_EQ(test::drawnImageAt(t, kRightArrowX, kArrowY), c.right) << c.production;
  }
  bool leftMirrored = false;
  for (const auto& d : t.draws) {
    if (d.x == kLeftArrowX && d.y == kArrowY) leftMirrored = d.mirrored;
  }
  EXPECT_TRUE(leftMirrored);
}

// The arrows and the buy button draw the state of the step they are drawn in: a browse, a
// trade or a change of purse shows in that very step, not one step late.
TEST_F(Market, ArrowAndButtonImagesShowTheStateOfTheirOwnStep) {
  const auto images = [&] {
    return std::tuple{test::drawnImageAt(t, kLeftArrowX, kArrowY),
                      test::drawnImageAt(t, kRightArrowX, kArrowY),
                      test::drawnImageAt(t, kBuyX, kBuyY)};
  };
  using S = SpriteId;
  gs().gold = 0;
  t.step();
  EXPECT_EQ(images(), std::tuple(S::spr_right0, S::spr_right1, S::spr_button30));
  tapRight();  // to 2: the left arrow can move now
  EXPECT_EQ(images(), std::tuple(S::spr_right1, S::spr_right1, S::spr_button30));
  gs().production = 9;
  tapRight();  // to 10, the end
  EXPECT_EQ(images(), std::tuple(S::spr_right1, S::spr_right0, S::spr_button30));
  gs().production = 2;
  tapLeft();  // to 1, the other end
  EXPECT_EQ(images(), std::tuple(S::spr_right0, S::spr_right1, S::spr_button30));

  gs().gold = 1000;  // the purse now covers property 1
  t.step();
  EXPECT_EQ(test::drawnImageAt(t, kBuyX, kBuyY), S::spr_button31);
  tapBuy();  // bought: the purse is empty, yet there is something to sell
  EXPECT_EQ(gs().gold, 0);
  EXPECT_EQ(test::drawnImageAt(t, kBuyX, kBuyY), S::spr_button31);
  tapBuy();  // sold for 1000, which falls short of the new price, 1100
  EXPECT_EQ(gs().gold, 1000);
  EXPECT_EQ(test::drawnImageAt(t, kBuyX, kBuyY), S::spr_button30);
  gs().gold = 1100;
  t.step();
  EXPECT_EQ(test::drawnImageAt(t, kBuyX, kBuyY), S::spr_button31);
}

// Lit when the purse covers the cached price, or when the shown property is owned: then
// the button says what a sale pays.
TEST_F(Market, TheBuyButtonAndTheStatusLine) {
  struct Case {
    double owned, gold;
    SpriteId image;
    const char* status;
  };
  const Case cases[] = {
      {0, 0, SpriteId::spr_button30, "판매중"},
      {0, 1000, SpriteId::spr_button31, "판매중"},
      {0, std::nextafter(1000.0, 0.0), SpriteId::spr_button30, "판매중"},
      {1, 0, SpriteId::spr_button31, "소유중"},
  };
  for (const Case& c : cases) {
    gs().production1 = c.owned;
    gs().gold = c.gold;
    t.step(2);
    EXPECT_EQ(test::drawnImageAt(t, kBuyX, kBuyY), c.image) << c.owned << " " << c.gold;
    EXPECT_TRUE(buttonShows("1000원"));
    EXPECT_TRUE(test::drewText(t, c.status, kStatusX, kStatusY)) << c.status;
  }
}

TEST_F(Market, OpeningTheMarketShowsPropertyOneWithAFreshPrice) {
  tapRight();
  tapRight();
  test::tapExit(t);
  ASSERT_EQ(t.world().screen(), room_play);
  gs().productionPrice1 = 4321;  // as after rises while away
  test::openScreen(t, room_auction);
  EXPECT_EQ(gs().production, 1);
  EXPECT_EQ(gs().productionPrice, 4321);
  EXPECT_TRUE(buttonShows("4321원"));
  EXPECT_EQ(test::drawnImageAt(t, kPictureX, kPictureY), SpriteId::spr_production1);
}

TEST_F(Market, WithEffectsOffTradingAndBrowsingAreSilent) {
  gs().sound = 0;
  gs().gold = 1000;
  tapBuy();
  tapBuy();
  tapRight();
  tapLeft();
  EXPECT_EQ(gs().gold, 1000);
  EXPECT_EQ(gs().productionPrice1, 1100);
  EXPECT_TRUE(test::effectsPlayed(t).empty());
}

TEST_F(Market, AFailedWriteKeepsTheTrade) {
  gs().gold = 1000 + 55;
  t.storage.failWrites = true;
  tapBuy();
  EXPECT_EQ(gs().production1, 1);
  EXPECT_EQ(gs().gold, 55);
}

// The main track pauses as the market opens, music on or off; the market's own track plays
// over and over while music is on and not at all while it is off.
TEST(MarketMusic, PausesTheMainTrackAndKeepsItsOwn) {
  for (double bgm : {1.0, 0.0}) {
    TestGame t;
    t.start();
    t.gs().bgm = bgm;
    t.step(3);
    t.sounds.takeOps();
    test::openScreen(t, room_auction);
    bool pausedMain = false;
    for (const auto& op : t.sounds.takeOps()) {
      if (op.kind == RecordingAudio::Op::pause && op.sound == SoundId::sou_bgm1) pausedMain = true;
    }
    EXPECT_TRUE(pausedMain) << bgm;
    t.step();
    EXPECT_EQ(t.sounds.isPlaying(SoundId::sou_bgm3), bgm == 1) << bgm;
    t.step(3000);  // longer than the track: it has started again
    EXPECT_EQ(t.sounds.isPlaying(SoundId::sou_bgm3), bgm == 1) << bgm;
    const auto played = t.soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sou_bgm1"), 0) << bgm;
    EXPECT_EQ(std::count(played.begin(), played.end(), "sou_bgm3") >= 1, bgm == 1) << bgm;
  }
}

}  // namespace
}  // namespace orv
