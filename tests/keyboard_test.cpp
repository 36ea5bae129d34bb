// Playing by keys and by pressing places from outside: the focus's order and wrap, its ring,
// and that a press does exactly what a tap on that place does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/PlayLayout.hpp"
#include "play/Thief.hpp"
#include "play/ThiefSay.hpp"
#include "shop/ShopLayout.hpp"
#include "support/Navigate.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

InputFrame keys(int focusMoves, bool activate = false) {
  InputFrame in;
  in.focusMoves = focusMoves;
  in.activatePressed = activate;
  return in;
}

bool drewRing(const test::TestGame& t) {
  for (const auto& d : t.draws) {
    const bool image = d.kind != RecordingGraphics::Draw::Kind::text;  // a text keeps no sprite
    if (image && (d.sprite == SpriteId::spr_focusH || d.sprite == SpriteId::spr_focusV)) {
      return true;
    }
  }
  return false;
}

TEST(KeyFocus, MovesAlongThePressablePlacesAndWrapsBothWays) {
  test::TestGame t;
  t.start();
  t.step();
  EXPECT_EQ(t.game.focusedPlace(), "");
  t.stepWith(keys(1));
  EXPECT_EQ(t.game.focusedPlace(), "play_area");  // the texts before it are only read
  t.stepWith(keys(2));
  EXPECT_EQ(t.game.focusedPlace(), "nav_auction");
  t.stepWith(keys(-3));
  EXPECT_EQ(t.game.focusedPlace(), "quit");  // back past the first: the last
  t.stepWith(keys(1));
  EXPECT_EQ(t.game.focusedPlace(), "play_area");

  test::TestGame u;
  u.start();
  u.step();
  u.stepWith(keys(-1));  // from no focus, backwards: the last place
  EXPECT_EQ(u.game.focusedPlace(), "quit");
}

TEST(KeyFocus, TheRingShowsOnlyWhileAPlaceHasTheFocusAndGoesWithTheScreen) {
  test::TestGame t;
  t.start();
  t.step();
  EXPECT_FALSE(drewRing(t));
  t.stepWith(keys(2));  // nav_upgrade
  ASSERT_TRUE(drewRing(t));
  // Drawn last, over everything, around the button's box.
  const RecordingGraphics::Draw* last = nullptr;
  for (const auto& d : t.draws) last = &d;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->sprite, SpriteId::spr_focusV);
  bool topEdge = false;
  for (const auto& d : t.draws) {
    if (d.sprite == SpriteId::spr_focusH && d.kind == RecordingGraphics::Draw::Kind::imagePart) {
      const double out = KeyFocus::kRingGap + KeyFocus::kRingWidth;
      topEdge = topEdge || (d.y == 1100 - 55 - out && d.width == 160 + 2 * out);
    }
  }
  EXPECT_TRUE(topEdge);
  t.stepWith(keys(0, true));  // opens the upgrade screen: no focus there yet
  EXPECT_EQ(t.world().screen(), room_upgrade);
  EXPECT_EQ(t.game.focusedPlace(), "");
  t.step();
  EXPECT_FALSE(drewRing(t));
}

// What a game holds after a few steps: the state that matters, the save and the sounds.
struct Outcome {
  double gold, moneyLv, production1, sound;
  int writes;
  std::vector<std::string> sounds;
  std::string room;
  bool operator==(const Outcome&) const = default;
};
Outcome outcome(test::TestGame& t) {
  const GameState& gs = t.gs();
  return {gs.gold,
          gs.moneyLv,
          gs.production1,
          gs.sound,
          t.storage.writes,
          t.soundsPlayed(),
          std::string(t.world().screenName())};
}

// One game per way of pressing: a tap where the place stands, the keyboard's focus and
// Enter, and press(id). Each ends the same.
TEST(KeyPress, DoesWhatATapOnThePlaceDoes) {
  const struct {
    Room screen;
    std::string id;
    double x, y;  // where a finger taps it
  } cases[] = {
      {room_play, "play_area", playlayout::kBankX, playlayout::kBankY},
      {room_play, "nav_auction", navlayout::navX(1), navlayout::kNavRowY},
      {room_upgrade, "upgrade_1", shoplayout::kButtonX, shoplayout::buttonY(0)},
      {room_upgrade, "exit", navlayout::kExitX, navlayout::kExitY},
      {room_auction, "auction_buy", 360, 1080},
      {room_other, "sound_toggle", 230, 1000},
  };
  for (const auto& c : cases) {
    std::vector<Outcome> results;
    Outcome before{};
    for (int way = 0; way < 3; ++way) {
      test::TestGame t;
      t.start();
      t.gs().gold = 100000;
      save(t.gs(), t.storage);
      if (c.screen != room_play) test::openScreen(t, c.screen);
      t.step();
      // The Tabs that reach the place; the other ways wait as many steps, so that every
      // game meets its autosaves and timers at the same steps.
      int tabs = 0;
      const ScreenDescription d = t.game.describe();
      for (const Place& p : d.places) {
        if (!p.pressable()) continue;
        ++tabs;
        if (p.id == c.id) break;
      }
      t.soundsPlayed();
      const int writesBefore = t.storage.writes;
      before = outcome(t);
      if (way == 1) {
        for (int i = 0; i < tabs; ++i) t.stepWith(keys(1));
        ASSERT_EQ(t.game.focusedPlace(), c.id);
        t.stepWith(keys(0, true));
      } else {
        t.step(tabs);
        if (way == 0) {
          t.tap(c.x, c.y);
        } else {
          t.game.press(c.id);
          t.step();
        }
      }
      t.step();
      Outcome o = outcome(t);
      o.writes -= writesBefore;
      results.push_back(o);
    }
    before.writes = 0;
    EXPECT_NE(results[0], before) << c.id << ": the tap did nothing";
    EXPECT_EQ(results[1], results[0]) << c.id << " by keys";
    EXPECT_EQ(results[2], results[0]) << c.id << " by press()";
  }
}

TEST(KeyPress, EnterOnThePlayScreenWithNoFocusCollectsAsATap) {
  test::TestGame t;
  t.start();
  t.gs().gold = 0;
  t.stepWith(keys(0, true));
  EXPECT_EQ(t.gs().gold, t.gs().money);
  EXPECT_EQ(t.game.focusedPlace(), "");
  // On any other screen, with no focus, it presses nothing.
  test::openScreen(t, room_upgrade);
  t.step();
  const double gold = t.gs().gold;
  t.stepWith(keys(0, true));
  EXPECT_EQ(t.gs().gold, gold);
}

TEST(KeyPress, TheThiefCanBeFocusedAndCaughtWhileHeRuns) {
  test::TestGame t;
  t.start();
  t.step();
  t.gs().gold = 100000;
  t.world().spawn<ThiefSay>(playlayout::kThiefSayStartX, playlayout::kThiefSayStartY, t.gs());
  t.world().spawn<Thief>(playlayout::kThiefStartX, playlayout::kThiefStartY, t.gs());
  const double robbed = t.gs().gold;
  t.step(20);
  while (t.game.focusedPlace() != "thief") {
    t.stepWith(keys(1));
    ASSERT_LT(t.world().now(), 80) << "the thief is never focused";
  }
  t.stepWith(keys(0, true));
  EXPECT_EQ(t.gs().thiefCaught, 1);
  // The refund, and the press counted as a collecting tap too, as a finger's would.
  EXPECT_GE(t.gs().gold, robbed + t.gs().money * (Thief::kStolenTaps + 1));
  t.step();
  EXPECT_EQ(t.game.focusedPlace(), "");  // caught: nothing left to press there
}

TEST(KeyPress, APressOfAPlaceTheScreenDoesNotHaveDoesNothing) {
  test::TestGame t;
  t.start();
  t.step();
  t.gs().gold = 0;
  t.game.press("upgrade_1");  // not on the play screen
  t.step();
  EXPECT_EQ(t.gs().gold, 0);
  EXPECT_EQ(t.world().screen(), room_play);
}

TEST(KeyPress, AllFourTouchPointsBusyLeaveNoRoomForTheKeysTap) {
  test::TestGame t;
  t.start();
  t.step();
  t.gs().gold = 0;
  InputFrame in = keys(0, true);
  for (TouchPoint& p : in.points) p = {true, false, 10, 10};  // four fingers held still
  t.stepWith(in);
  EXPECT_EQ(t.gs().gold, 0);
}

}  // namespace
}  // namespace orv
