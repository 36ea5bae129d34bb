// The thief raid: the check, the theft, the catch and its refund, the stop, the bubble and
// its lines, and the end of the raid.

#include <gtest/gtest.h>

#include <algorithm>

#include "play/Thief.hpp"
#include "play/ThiefSay.hpp"
#include "support/PlayScreenProbe.hpp"

namespace orv {
namespace {

using test::TestGame;

// The game starts with this purse and no automatic income to speak of, so the purse moves
// only by the raid and by presses.
void startRich(TestGame& t, double gold = 1000000, int moneyLv = 1) {
  t.storage.text = test::saveText("gold=" + std::to_string(static_cast<long long>(gold)) +
                                  "\nmoneyLv=" + std::to_string(moneyLv) + "\nauto=1000000\n");
  t.start();
}

// Steps until the thief arrives (the first check comes 900 to 3000 steps after entry).
// Returns the arrival step, or 0 when no thief came.
StepCount awaitThief(TestGame& t, int maxSteps = 3001) {
  for (int i = 0; i < maxSteps; ++i) {
    t.step();
    if (t.count("thief") > 0) return t.world().now();
  }
  return 0;
}

// Presses touch point `p` on the thief's body; for the joystick that press is unlucky and
// takes no jackpot, so it pays exactly one tap.
void tapThief(TestGame& t, int p = 0) {
  const Thief* thief = t.world().first<Thief>();
  ASSERT_NE(thief, nullptr);
  const SpriteInfo& info = spriteInfo(SpriteId::spr_thief);
  t.game.random().rig(300);
  t.gs().skillOn = 0;
  t.tap(thief->x, thief->y - info.originY + info.height / 2.0, p);
}

// Runs until the thief's whole body is on the screen.
void awaitThiefOnScreen(TestGame& t) {
  const SpriteInfo& info = spriteInfo(SpriteId::spr_thief);
  while (t.world().first<Thief>()->x + (info.width - info.originX) > kLayoutWidth) t.step();
}

TEST(ThiefCheck, RaidsOnlyAPurseAboveBothLimits) {
  struct Case {
    double gold;
    int moneyLv;
    double money;
    bool raid;
  };
  const Case cases[] = {
      {10000, 1, 1, false},      // exactly 10000
      {10001, 1, 1, true},       // just above, and above 20 taps
      {2e7, 86, 1e6, false},     // exactly 20 taps' worth, far above 10000
      {2e7 + 1, 86, 1e6, true},  //
      {10001, 33, 600, false},   // above 10000 but not above 20 taps (12000)
  };
  for (const Case& c : cases) {
    TestGame t;
    startRich(t, c.gold, c.moneyLv);
    ASSERT_EQ(t.gs().money, c.money);
    const StepCount arrival = awaitThief(t);
    EXPECT_EQ(arrival != 0, c.raid) << c.gold << " with money " << c.money;
    if (arrival) {
      EXPECT_GE(arrival, 900);
      EXPECT_LE(arrival, 3000);
      EXPECT_EQ(t.gs().gold, c.gold - 15 * c.money);
    } else {
      EXPECT_EQ(t.gs().gold, c.gold);
    }
  }
}

TEST(ThiefCheck, ComesAgainAfter1200To3000StepsAndOnlyOneRaidRunsAtATime) {
  TestGame t;
  startRich(t);
  const StepCount first = awaitThief(t);
  ASSERT_NE(first, 0);
  t.step(260);
  EXPECT_EQ(t.count("thief"), 0);
  const StepCount second = awaitThief(t, 3000);
  ASSERT_NE(second, 0);
  EXPECT_GE(second - first, 1200);
  EXPECT_LE(second - first, 3000);
}

TEST(ThiefRaid, ArrivesWithHisBubbleAndIsHeardEvenWithEffectsOff) {
  TestGame t;
  startRich(t);
  t.gs().sound = 0;
  t.soundsPlayed();
  const StepCount arrival = awaitThief(t);
  ASSERT_NE(arrival, 0);
  EXPECT_EQ(t.gs().thiefCaught, 0);
  const auto played = t.soundsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sou_coin2"), 1);

  const Thief& thief = *t.world().first<Thief>();
  const ThiefSay& say = *t.world().first<ThiefSay>();
  EXPECT_EQ(thief.x, 940 - 12);  // he moves already in the step he arrives
  EXPECT_EQ(thief.y, 1020);
  EXPECT_EQ(say.x, thief.x - 60);
  EXPECT_EQ(say.y, thief.y - 400);
  ASSERT_NE(test::findImage(t, SpriteId::spr_thief), nullptr);
  ASSERT_NE(test::findImage(t, SpriteId::spr_thiefSay), nullptr);

  // He runs 12 px and 0.12 frames a step through his six frames.
  t.step(50);
  EXPECT_EQ(thief.x, 928 - 50 * 12);
  EXPECT_EQ(say.x, thief.x - 60);
  EXPECT_NEAR(thief.frame, 51 * 0.12 - 6, 1e-9);
  EXPECT_EQ(test::findImage(t, SpriteId::spr_thief)->frame, 0);  // frame 6.12 wraps to 0
}

TEST(ThiefRaid, NeverCaughtHeGoesWithTheMoney210StepsAfterArriving) {
  TestGame t;
  startRich(t);
  const StepCount arrival = awaitThief(t);
  ASSERT_NE(arrival, 0);
  t.step(209);
  EXPECT_EQ(t.count("thief"), 1);
  EXPECT_EQ(t.count("thiefSay"), 1);
  t.step();
  EXPECT_EQ(t.count("thief"), 0);
  EXPECT_EQ(t.count("thiefSay"), 0);
  EXPECT_EQ(t.gs().gold, 1000000 - 15);
  EXPECT_EQ(t.gs().thiefCaught, 0);
}

TEST(ThiefRaid, CaughtAtStepKHeStopsAtKPlus1AndGoesAtKPlus46) {
  TestGame t;
  startRich(t);
  ASSERT_NE(awaitThief(t), 0);
  awaitThiefOnScreen(t);
  const Thief& thief = *t.world().first<Thief>();
  const ThiefSay& say = *t.world().first<ThiefSay>();
  const double goldBefore = t.gs().gold;

  tapThief(t);
  const StepCount k = t.world().now();
  EXPECT_EQ(t.gs().thiefCaught, 1);
  EXPECT_EQ(t.gs().gold, goldBefore + 1 + 15);  // the press pays too
  EXPECT_EQ(t.count("moneyPopup"), 1 + 15);
  const double xAtCatch = thief.x;  // he still ran in the step of the catch
  const double frameAtCatch = thief.frame;

  t.step();  // k + 1: stopped before this step's motion
  EXPECT_EQ(thief.x, xAtCatch);
  t.step(44);  // k + 45
  EXPECT_EQ(thief.x, xAtCatch);
  EXPECT_EQ(thief.frame, frameAtCatch);
  EXPECT_EQ(say.x, xAtCatch - 60);
  EXPECT_EQ(t.count("thief"), 1);
  EXPECT_EQ(t.count("thiefSay"), 1);
  t.step();  // k + 46
  EXPECT_EQ(t.world().now(), k + 46);
  EXPECT_EQ(t.count("thief"), 0);
  EXPECT_EQ(t.count("thiefSay"), 0);
  EXPECT_EQ(t.gs().gold, goldBefore + 1 + 15);
}

TEST(ThiefRaid, TwoTapsRefundOnce) {
  for (bool sameStep : {true, false}) {
    TestGame t;
    startRich(t);
    ASSERT_NE(awaitThief(t), 0);
    awaitThiefOnScreen(t);
    const double goldBefore = t.gs().gold;
    if (sameStep) {
      const Thief& thief = *t.world().first<Thief>();
      InputFrame in;
      in.points[0] = {true, true, thief.x, thief.y - 100};
      in.points[1] = {true, true, thief.x + 20, thief.y - 60};
      t.game.random().rig(300);
      t.game.random().rig(300);
      t.gs().skillOn = 0;
      t.stepWith(in);
    } else {
      tapThief(t);
      tapThief(t);
    }
    EXPECT_EQ(t.gs().gold, goldBefore + 2 + 15) << "same step " << sameStep;
    EXPECT_EQ(t.count("moneyPopup"), 2 + 15) << "same step " << sameStep;
  }
}

TEST(ThiefRaid, AnyTouchPointCatchesHimButNotOnceHeIsOffTheScreen) {
  TestGame t;
  startRich(t);
  ASSERT_NE(awaitThief(t), 0);
  awaitThiefOnScreen(t);
  tapThief(t, 3);
  EXPECT_EQ(t.gs().thiefCaught, 1);

  TestGame late;
  startRich(late);
  ASSERT_NE(awaitThief(late), 0);
  const Thief& thief = *late.world().first<Thief>();
  while (thief.x > -60) late.step();  // his back still reaches into a left margin
  late.game.random().rig(300);
  late.tap(thief.x, thief.y - 100);
  EXPECT_EQ(late.gs().thiefCaught, 0);
}

TEST(ThiefRaid, RefundPopupsFollowTheSoundSetting) {
  for (double sound : {1.0, 0.0}) {
    TestGame t;
    startRich(t);
    ASSERT_NE(awaitThief(t), 0);
    awaitThiefOnScreen(t);
    t.gs().sound = sound;
    t.soundsPlayed();
    tapThief(t);
    const auto played = t.soundsPlayed();
    // The refund's 15 popups and the press's own.
    EXPECT_EQ(std::count(played.begin(), played.end(), "sou_coin"), sound == 1 ? 16 : 0);
  }
}

TEST(ThiefSay, LinesAndScreenMessageByVoiceAndCatch) {
  struct Case {
    int voice;
    const char* running;
    const char* caught;
    const char* messageRunning;  // nullptr: no screen message
    const char* messageCaught;
  };
  const Case cases[] = {
      {0, "개이득", "악!", "도둑이 침입했습니다!", "도둑을 잡았습니다!"},
      {1, "슬금슬금", "들켰네", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    TestGame t;
    startRich(t);
    t.game.random().rig(c.voice);  // the bubble's draw is the first whole-number draw
    ASSERT_NE(awaitThief(t), 0);
    const ThiefSay& say = *t.world().first<ThiefSay>();
    EXPECT_EQ(say.voice(), c.voice);

    const auto expectTexts = [&](const char* line, const char* message) {
      const auto* drawn = test::findText(t, line);
      ASSERT_NE(drawn, nullptr) << line;
      EXPECT_EQ(drawn->slot, 0);
      EXPECT_EQ(drawn->align, TextAlign::center);
      EXPECT_EQ(drawn->x, say.x);
      EXPECT_EQ(drawn->y, say.y - 30);
      int messages = 0;
      for (const auto& d : t.draws) {
        if (d.kind == RecordingGraphics::Draw::Kind::text && d.text.starts_with("도둑")) {
          ++messages;
          EXPECT_EQ(message ? message : "", d.text);
          EXPECT_EQ(d.x, 360);
          EXPECT_EQ(d.y, 260);
        }
      }
      EXPECT_EQ(messages, message ? 1 : 0) << "voice " << c.voice;
    };
    expectTexts(c.running, c.messageRunning);
    awaitThiefOnScreen(t);
    tapThief(t);
    expectTexts(c.caught, c.messageCaught);
    t.step(20);
    expectTexts(c.caught, c.messageCaught);
  }
}

TEST(ThiefRaid, LeavingTheScreenEndsTheRaidAndTheMoneyStaysTaken) {
  TestGame t;
  startRich(t);
  ASSERT_NE(awaitThief(t), 0);
  const double robbed = t.gs().gold;
  save(t.gs(), t.storage);  // as the exit button would
  test::leaveAndReturn(t);
  EXPECT_EQ(t.count("thief"), 0);
  EXPECT_EQ(t.count("thiefSay"), 0);
  EXPECT_EQ(t.gs().gold, robbed);
  EXPECT_EQ(t.gs().thiefCaught, 0);
  // The check starts afresh: no thief for the first 900 steps after the return.
  t.step(898);
  EXPECT_EQ(t.count("thief"), 0);
}

}  // namespace
}  // namespace orv
