// Where the save file is written by a tap: after every upgrade purchase, after every tap
// on the market's buy button, and on every tap on the exit button. Nothing else a player
// taps writes it: not the navigation buttons, not the arrows, not the quit button, not a
// purchase that cannot be made. (The main controller's autosave and the back key are the
// other writers.)

#include <gtest/gtest.h>

#include "market/MarketLayout.hpp"
#include "shop/ShopLayout.hpp"
#include "support/Navigate.hpp"

namespace orv {
namespace {

using test::TestGame;

struct Case {
  const char* what;
  Room screen;
  void (*setup)(GameState&);
  double x, y;
  int writes;
};

void rich(GameState& gs) {
  gs.gold = 1e12;
}
void poor(GameState& gs) {
  gs.gold = 0;
}
void capped(GameState& gs) {
  gs.gold = 1e15;
  gs.autoLv = 100;
}
void owner(GameState& gs) {
  gs.production1 = 1;
}

constexpr double kShopX = shoplayout::kButtonX;
const double kAutoUpY = shoplayout::buttonY(1);
const double kBuyX = marketlayout::kBuyX, kBuyY = marketlayout::kBuyY;

TEST(SavePoints, OnlyPurchasesMarketTradesAndTheExitButtonWrite) {
  using namespace navlayout;
  const Case cases[] = {
      {"upgrade bought", room_upgrade, rich, kShopX, kAutoUpY, 1},
      {"upgrade too dear", room_upgrade, poor, kShopX, kAutoUpY, 0},
      {"upgrade at its cap", room_upgrade, capped, kShopX, kAutoUpY, 0},
      {"property bought", room_auction, rich, kBuyX, kBuyY, 1},
      {"property too dear", room_auction, poor, kBuyX, kBuyY, 1},
      {"property sold", room_auction, owner, kBuyX, kBuyY, 1},
      {"left arrow", room_auction, rich, marketlayout::kLeftArrowX, marketlayout::kArrowY, 0},
      {"right arrow", room_auction, rich, marketlayout::kRightArrowX, marketlayout::kArrowY, 0},
      {"goUpgrade", room_play, rich, navX(0), kNavRowY, 0},
      {"goAuction", room_play, rich, navX(1), kNavRowY, 0},
      {"goLotto", room_play, rich, navX(2), kNavRowY, 0},
      {"goOther", room_play, rich, navX(3), kNavRowY, 0},
      {"quit button", room_play, rich, kQuitX, kQuitY, 0},
      {"exit button on the play screen", room_play, rich, kExitX, kExitY, 1},
      {"exit button on the upgrade screen", room_upgrade, rich, kExitX, kExitY, 1},
      {"exit button on the market", room_auction, rich, kExitX, kExitY, 1},
      {"exit button on the lottery", room_lotto, rich, kExitX, kExitY, 1},
      {"exit button on the settings", room_other, rich, kExitX, kExitY, 1},
      {"the middle of the play screen", room_play, rich, 360, 640, 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.start();
    if (c.screen != room_play) test::openScreen(t, c.screen);
    c.setup(t.gs());
    t.step(20);  // some steps of just being shown: no screen saves on its own
    ASSERT_FALSE(test::autosaveDueNext(t)) << c.what;
    const int before = t.storage.writes;
    t.tap(c.x, c.y);
    EXPECT_EQ(t.storage.writes - before, c.writes) << c.what;
  }
}

TEST(SavePoints, ScreensShownForLongWriteOnlyByTheAutosave) {
  for (const Room room : test::shownScreens()) {
    TestGame t;
    t.start();
    if (room != room_play) test::openScreen(t, room);
    rich(t.gs());
    const int before = t.storage.writes;
    const StepCount from = t.world().now();
    t.step(600);
    const StepCount autosaves = (from + 600) / 120 - from / 120;
    EXPECT_EQ(t.storage.writes - before, autosaves) << room;
  }
}

}  // namespace
}  // namespace orv
