// What one press on the play screen pays, and what it spawns.

#include <gtest/gtest.h>

#include "support/TestGame.hpp"

namespace orv {
namespace {

class Press : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  // The worked example's state: a full gauge, a ready jackpot, level 1.
  void readyEverything() {
    GameState& gs = t.gs();
    gs.gold = 0;
    gs.fiver = 300;
    gs.fiverOn = 0;
    gs.skillOn = 1;
  }
  test::TestGame t;
};

TEST_F(Press, WorkedExampleLuckyDrawPaysEightAndSpawnsEightPopups) {
  readyEverything();
  t.game.random().rig(1);
  t.tap(360, 600);
  EXPECT_EQ(t.gs().gold, 8);
  EXPECT_EQ(t.count("moneyPopup"), 8);
  EXPECT_EQ(t.count("luckyBadge"), 1);
  EXPECT_EQ(t.count("bigHitBadge"), 1);
  EXPECT_EQ(t.gs().fiver, 302);
  EXPECT_EQ(t.gs().fiverOn, 1);
  EXPECT_EQ(t.gs().skillOn, 0);
  t.step();  // the fever starts one step after the press
  EXPECT_EQ(t.count("fiverBadge"), 1);
}

TEST_F(Press, WorkedExampleUnluckyDrawPaysSeven) {
  readyEverything();
  t.game.random().rig(2);
  t.tap(360, 600);
  EXPECT_EQ(t.gs().gold, 7);
  EXPECT_EQ(t.count("moneyPopup"), 7);
  EXPECT_EQ(t.count("luckyBadge"), 0);
}

TEST_F(Press, LuckyWhenTheDrawIsAtMostLucky) {
  for (long long draw : {0LL, 1LL, 2LL, 300LL}) {
    test::TestGame g;
    g.start();
    g.gs().gold = 0;
    g.game.random().rig(draw);
    g.tap(100, 100);
    EXPECT_EQ(g.gs().gold, draw <= 1 ? 2 : 1) << "draw " << draw;
  }
}

TEST_F(Press, JackpotPopupsAreCappedAtTwentyButThePayIsNot) {
  for (double bouns : {20.0, 21.0}) {
    test::TestGame g;
    g.start();
    g.gs().gold = 0;
    g.gs().skillOn = 1;
    g.gs().bouns = bouns;
    g.game.random().rig(300);
    g.tap(100, 100);
    EXPECT_EQ(g.count("moneyPopup"), 21) << bouns;  // the base popup and 20
    EXPECT_EQ(g.gs().gold, 1 + bouns);
    // Every popup plays its coin sound in that same step.
    const auto played = g.soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sou_coin"), 21);
  }
}

TEST_F(Press, AHeldTouchPaysOnce) {
  t.gs().gold = 0;
  t.game.random().rig(300);
  InputFrame down;
  down.points[0] = {true, true, 200, 200};
  t.stepWith(down);
  InputFrame held;
  held.points[0] = {true, false, 200, 200};
  for (int i = 0; i < 40; ++i) t.stepWith(held);
  EXPECT_EQ(t.gs().gold, 1);
}

TEST_F(Press, TwoPointsInOneStepTakeOneJackpotInTouchPointOrder) {
  t.gs().gold = 0;
  t.gs().skillOn = 1;
  t.game.random().rig(300);
  t.game.random().rig(300);
  InputFrame in;
  in.points[0] = {true, true, 100, 100};
  in.points[2] = {true, true, 500, 500};
  t.stepWith(in);
  EXPECT_EQ(t.gs().gold, 1 + 5 + 1);  // first press with the jackpot, second without
  EXPECT_EQ(t.count("bigHitBadge"), 1);
}

TEST_F(Press, FeverStartsOnlyAboveTheThresholdAndThenStopsCharging) {
  t.gs().fiver = 298;
  t.game.random().rig(300);
  t.tap(100, 100);
  EXPECT_EQ(t.gs().fiver, 300);
  EXPECT_EQ(t.gs().fiverOn, 0);
  t.game.random().rig(300);
  t.gs().gold = 0;
  t.tap(100, 100);
  EXPECT_EQ(t.gs().fiver, 302);
  EXPECT_EQ(t.gs().fiverOn, 1);
  EXPECT_EQ(t.gs().gold, 2);  // the overfilling press already gets the fever pay
  t.game.random().rig(300);
  t.tap(100, 100);
  EXPECT_EQ(t.gs().fiver, 302);  // no charge during a fever
  EXPECT_EQ(t.gs().gold, 4);
}

TEST_F(Press, TheHundredFiftyFirstPressFromEmptyStartsTheFever) {
  // Four presses a step, so that only one decay (at step 30) falls in between.
  const auto pressStep = [&](int presses) {
    InputFrame in;
    for (int p = 0; p < presses; ++p) {
      t.game.random().rig(300);
      in.points[p] = {true, true, 100, 100};
    }
    t.stepWith(in);
  };
  for (int s = 0; s < 37; ++s) pressStep(4);  // 148 presses, one decay: 295
  pressStep(2);                               // 150 presses: 299
  EXPECT_EQ(t.gs().fiver, 299);
  EXPECT_EQ(t.gs().fiverOn, 0);
  pressStep(1);  // the 151st
  EXPECT_EQ(t.gs().fiver, 301);
  EXPECT_EQ(t.gs().fiverOn, 1);
}

TEST_F(Press, PopupsAndBadgesRemoveThemselvesOnSchedule) {
  t.game.random().rig(0);  // lucky: one more popup and a lucky badge
  t.tap(100, 100);         // step 1: born
  t.step(15);              // step 16
  EXPECT_EQ(t.count("moneyPopup"), 2);
  t.step();  // step 17 = 16 steps after creation
  EXPECT_EQ(t.count("moneyPopup"), 2);
  t.step();  // 17 steps after creation: fifth fade
  EXPECT_EQ(t.count("moneyPopup"), 0);
  EXPECT_EQ(t.count("luckyBadge"), 1);
  t.step(6);  // 23 steps after creation: seventh fade
  EXPECT_EQ(t.count("luckyBadge"), 0);
}

}  // namespace
}  // namespace orv
