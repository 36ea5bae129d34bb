// The upgrade shop: what a tap on each of the five buttons buys, what it costs, and what
// the buttons show.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shop/ShopLayout.hpp"
#include "shop/UpgradeTable.hpp"
#include "state/CollectionTable.hpp"
#include "support/Navigate.hpp"

namespace orv {
namespace {

using test::TestGame;

// Button i of the column, top to bottom as in kUpgrades.
double buttonY(int i) {
  return shoplayout::buttonY(i);
}
constexpr double kButtonX = shoplayout::kButtonX;

class Shop : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    test::openScreen(t, room_upgrade);
    ASSERT_EQ(t.world().screen(), room_upgrade);
    t.soundsPlayed();  // forget the navigation's own sound
  }
  void tapButton(int i) { t.tap(kButtonX, buttonY(i)); }
  TestGame t;
};

// Each button, bought with a purse exactly equal to its price: the level and the values
// that go with it change, the purse is empty, the file holds the result and the next
// level's price shows at once.
TEST_F(Shop, APurseEqualToThePriceBuysOneLevel) {
  struct Case {
    int button;
    double GameState::*other;  // the second field the purchase changes
    double otherBefore, otherAfter;
    double GameState::*price;
    double nextPrice;  // the price of level 2
  };
  const Case cases[] = {
      {0, &GameState::money, 1, 3, &GameState::moneyPrice, 450},
      {1, &GameState::autoInterval, 10.1, 10.1 - 0.1, &GameState::autoPrice, 300},
      {2, &GameState::fiverTime, 5, 5 + 0.2, &GameState::fiverPrice, 300},
      {3, &GameState::bouns, 5, 6, &GameState::bounsPrice, 300},
      {4, &GameState::lucky, 1, 2, &GameState::luckyPrice, 300},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.start();
    test::openScreen(g, room_upgrade);
    const UpgradeRow& row = kUpgrades[c.button];
    GameState& gs = g.gs();
    ASSERT_EQ(gs.*c.other, c.otherBefore) << row.kind;
    gs.gold = gs.*row.price;
    const int writes = g.storage.writes;
    g.soundsPlayed();

    g.tap(kButtonX, buttonY(c.button));

    EXPECT_EQ(gs.*row.level, 2) << row.kind;
    EXPECT_EQ(gs.*c.other, c.otherAfter) << row.kind;
    EXPECT_EQ(gs.gold, 0) << row.kind;
    EXPECT_EQ(gs.*c.price, c.nextPrice) << row.kind;
    EXPECT_EQ(g.storage.writes, writes + 1) << row.kind;
    const GameState saved = test::savedState(g);
    EXPECT_EQ(saved.gold, 0) << row.kind;
    EXPECT_EQ(saved.*row.level, 2) << row.kind;
    EXPECT_EQ(g.soundsPlayed(), std::vector<std::string>{"sou_buy"}) << row.kind;
    g.step();
    EXPECT_TRUE(test::drewText(g, std::string(row.label) + "2)", kButtonX,
                               buttonY(c.button) + shoplayout::kLabelOffsetY))
        << row.kind;
  }
}

// A hand-edited file may hold a level the tables do not price: it stays as it was read, and
// its button sells nothing at the price left over from another level.
TEST(ShopOddLevels, ALevelTheTablesDoNotPriceIsNotSold) {
  for (const char* level : {"-5", "0", "2.5"}) {
    SCOPED_TRACE(level);
    TestGame g;
    g.storage.text =
        std::string("[save]\ngold=1e12\nmoneyLv=") + level + "\nautoLv=" + level + "\n";
    g.start();
    test::openScreen(g, room_upgrade);
    const double gold = g.gs().gold;
    g.tap(kButtonX, buttonY(0));
    g.tap(kButtonX, buttonY(1));
    EXPECT_EQ(g.gs().gold, gold);
    EXPECT_EQ(g.gs().moneyLv, std::stod(level));
    EXPECT_EQ(g.gs().autoLv, std::stod(level));
  }
}

TEST_F(Shop, APurseShortByTheSmallestAmountBuysNothing) {
  for (int i = 0; i < 5; ++i) {
    const UpgradeRow& row = kUpgrades[i];
    GameState& gs = t.gs();
    const double price = gs.*row.price;
    gs.gold = std::nextafter(price, 0.0);
    const int writes = t.storage.writes;
    tapButton(i);
    EXPECT_EQ(gs.*row.level, 1) << row.kind;
    EXPECT_EQ(gs.gold, std::nextafter(price, 0.0)) << row.kind;
    EXPECT_EQ(t.storage.writes, writes) << row.kind;
    EXPECT_TRUE(t.soundsPlayed().empty()) << row.kind;
  }
}

// The cap stops the purchase but not the lit image, which follows the price field alone;
// the price line turns to "마스터" only from level 130.
TEST_F(Shop, AtTheCapTheButtonStillLightsButATapDoesNothing) {
  struct Case {
    int button;
    double level;
    const char* priceLine;
  };
  // The level-100 prices: 15750000000, 19250000000, 43750000000, 17500000000.
  const Case cases[] = {
      {0, 130, "마스터"},        {1, 100, "157억5000만원"}, {2, 100, "192억5000만원"},
      {3, 100, "437억5000만원"}, {4, 100, "175억0만원"},
  };
  for (const Case& c : cases) {
    const UpgradeRow& row = kUpgrades[c.button];
    GameState& gs = t.gs();
    gs.*row.level = c.level;
    save(gs, t.storage);  // the level's own price, as a visit to the shop finds it
    const double before = gs.bouns;
    gs.gold = gs.*row.price;
    t.step();
    t.step();
    EXPECT_EQ(test::drawnImageAt(t, kButtonX, buttonY(c.button)), SpriteId::spr_button1)
        << row.kind;
    EXPECT_TRUE(
        test::drewText(t, c.priceLine, kButtonX, buttonY(c.button) + shoplayout::kPriceOffsetY))
        << row.kind;

    const int writes = t.storage.writes;
    const double gold = gs.gold;
    tapButton(c.button);
    EXPECT_EQ(gs.*row.level, c.level) << row.kind;
    EXPECT_EQ(gs.gold, gold) << row.kind;
    EXPECT_EQ(gs.bouns, before) << row.kind;
    EXPECT_EQ(t.storage.writes, writes) << row.kind;
    EXPECT_TRUE(t.soundsPlayed().empty()) << row.kind;
  }
}

TEST_F(Shop, CollectionLevel129BuysTheLastLevelAndThenShowsMaster) {
  GameState& gs = t.gs();
  gs.moneyLv = 129;
  save(gs, t.storage);
  gs.gold = gs.moneyPrice;
  tapButton(0);
  EXPECT_EQ(gs.moneyLv, 130);
  // The tap handler has already brought the per-tap amount up to the new level.
  EXPECT_EQ(gs.money, collectionRow(130)->money);
  EXPECT_EQ(gs.gold, 0);

  t.step();
  EXPECT_TRUE(test::drewText(t, "마스터", kButtonX, buttonY(0) + shoplayout::kPriceOffsetY));
  EXPECT_EQ(test::drawnImageAt(t, kButtonX, buttonY(0)), SpriteId::spr_button0);
  gs.gold = gs.moneyPrice;  // the level-130 price
  t.step(2);
  EXPECT_EQ(test::drawnImageAt(t, kButtonX, buttonY(0)), SpriteId::spr_button1);
  tapButton(0);
  EXPECT_EQ(gs.moneyLv, 130);
  EXPECT_EQ(gs.gold, gs.moneyPrice);
}

TEST_F(Shop, TheImageFollowsThePurseOnEveryStep) {
  GameState& gs = t.gs();
  for (double gold : {99.0, 100.0, std::nextafter(100.0, 0.0), 1e9, 0.0}) {
    gs.gold = gold;
    t.step(2);  // the image chosen at one draw shows at the next
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(test::drawnImageAt(t, kButtonX, buttonY(i)),
                gold >= 100 ? SpriteId::spr_button1 : SpriteId::spr_button0)
          << kUpgrades[i].kind << " " << gold;
    }
  }
}

// A level is written as a whole number in plain digits, never with an exponent, however
// large an edited file makes it.
TEST_F(Shop, LevelLabelsArePlainDigitsAtAnySize) {
  struct Case {
    double level;
    std::string digits;
  };
  const Case cases[] = {
      {1, "1"},
      {99.6, "100"},  // the nearest whole number
      {1e15, "1000000000000000"},
      {1e16, "10000000000000000"},
      {1180591620717411303424.0, "1180591620717411303424"},  // 2^70
      {1e300, ""},                                           // 301 digits, checked below
  };
  for (const Case& c : cases) {
    t.gs().autoLv = c.level;
    t.step();
    std::string label;
    for (const auto& d : t.draws) {
      if (d.kind == RecordingGraphics::Draw::Kind::text && d.x == kButtonX &&
          d.y == buttonY(1) + shoplayout::kLabelOffsetY) {
        label = d.text;
      }
    }
    if (!c.digits.empty()) {
      EXPECT_EQ(label, "자동수금(Lv" + c.digits + ")") << c.level;
      continue;
    }
    const std::string_view head = "자동수금(Lv";
    ASSERT_TRUE(label.starts_with(head) && label.ends_with(")")) << label;
    const std::string digits = label.substr(head.size(), label.size() - head.size() - 1);
    EXPECT_EQ(digits.size(), 301u) << label;
    EXPECT_TRUE(digits.starts_with("1000000000000000") &&
                digits.find_first_not_of("0123456789") == std::string::npos)
        << label;
  }
}

TEST_F(Shop, WithEffectsOffAPurchaseIsSilent) {
  t.gs().sound = 0;
  t.gs().gold = 1000;
  tapButton(4);
  EXPECT_EQ(t.gs().luckyLv, 2);
  EXPECT_TRUE(t.soundsPlayed().empty());
}

// Ninety-nine purchases from the start values reach level 100, with every value built by
// the additions of one purchase after another; the hundredth tap buys nothing.
TEST_F(Shop, NinetyNinePurchasesReachTheCapOfOneHundred) {
  GameState& gs = t.gs();
  double interval = 10.1, fiverTime = 5;
  for (int n = 0; n < 99; ++n) {
    for (int i = 1; i < 5; ++i) {
      gs.gold = gs.*kUpgrades[i].price;
      tapButton(i);
    }
    interval -= 0.1;
    fiverTime += 0.2;
  }
  EXPECT_EQ(gs.autoLv, 100);
  EXPECT_EQ(gs.fiverLv, 100);
  EXPECT_EQ(gs.bounsLv, 100);
  EXPECT_EQ(gs.luckyLv, 100);
  EXPECT_EQ(gs.autoInterval, interval);
  EXPECT_NEAR(gs.autoInterval, 0.2, 1e-9);
  EXPECT_EQ(gs.fiverTime, fiverTime);
  EXPECT_NEAR(gs.fiverTime, 24.8, 1e-9);
  EXPECT_EQ(gs.bouns, 104);
  EXPECT_EQ(gs.lucky, 100);
  gs.gold = 1e15;
  tapButton(1);
  EXPECT_EQ(gs.autoLv, 100);
  EXPECT_EQ(gs.gold, 1e15);
}

// A save that cannot be written must not be followed by a reload of the old file: that
// would undo the purchase and every coin since the last save.
TEST_F(Shop, AFailedWriteKeepsThePurchase) {
  GameState& gs = t.gs();
  gs.gold = 100 + 12345;  // coins collected since the last save
  t.storage.failWrites = true;
  tapButton(0);
  EXPECT_EQ(gs.moneyLv, 2);
  EXPECT_EQ(gs.gold, 12345);
  EXPECT_EQ(gs.moneyPrice, 450);  // prices follow the level in memory
  t.storage.failWrites = false;
  t.step(120);  // the next autosave catches up
  EXPECT_EQ(test::savedState(t).moneyLv, 2);
}

}  // namespace
}  // namespace orv
