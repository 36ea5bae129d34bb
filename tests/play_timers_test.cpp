// The play screen's countdowns: automatic income, the gauge's decay, the fever cycle, the
// jackpot cooldown and its line, and what entering the screen again starts afresh.

#include <gtest/gtest.h>

#include "support/PlayScreenProbe.hpp"

namespace orv {
namespace {

using test::TestGame;

// A stand-in for a navigation button: any press on the screen leaves it, in the same step
// and after the joystick has handled that press, as a real button does.
class LeaveButton : public Entity {
 public:
  static constexpr std::string_view kKind = "leaveButton";
  LeaveButton() : Entity(kKind) {}

 protected:
  bool hitTest(double, double) const override { return true; }
  void onTap(int) override { world().goTo(room_upgrade); }
};

TEST(AutomaticIncome, ComesOneFullIntervalAfterEntryThenEveryInterval) {
  // 10.1 s at the start; 0.2 s at level 100; 5.1 s reached the way the shop reaches it, by
  // taking 0.1 fifty times, which leaves a floating-point remainder.
  double fiftyLevels = 10.1;
  for (int i = 0; i < 50; ++i) fiftyLevels -= 0.1;
  struct Case {
    double autoInterval;
    int period;  // steps
  };
  for (const Case c : {Case{10.1, 303}, Case{0.2, 6}, Case{fiftyLevels, 153}}) {
    TestGame t;
    t.start();
    t.gs().autoInterval = c.autoInterval;
    test::leaveAndReturn(t, /*keepState=*/true);
    const StepCount entry = t.world().now();
    const double gold = t.gs().gold;

    t.step(c.period - 1);
    EXPECT_EQ(t.gs().gold, gold) << c.autoInterval;
    EXPECT_EQ(t.count("autoBadge"), 0);
    t.step();
    EXPECT_EQ(t.world().now(), entry + c.period);
    EXPECT_EQ(t.gs().gold, gold + 1) << c.autoInterval;
    EXPECT_EQ(t.count("autoBadge"), 1);
    EXPECT_EQ(t.count("moneyPopup"), 1);
    t.step(c.period);
    EXPECT_EQ(t.gs().gold, gold + 2) << c.autoInterval;
  }
}

TEST(AutomaticIncome, FirstComesAt303StepsAfterStartAndPaysDuringAFever) {
  TestGame t;
  t.start();
  t.step(302);
  EXPECT_EQ(t.gs().gold, 0);
  t.gs().fiverOn = 1;  // income comes whatever the fever does
  t.step();
  EXPECT_EQ(t.gs().gold, 1);
}

TEST(GaugeDecay, FallsOneAStepOf30WithNoLowerBound) {
  TestGame t;
  t.start();
  t.step(29);
  EXPECT_EQ(t.gs().fiver, 0);
  t.step();
  EXPECT_EQ(t.gs().fiver, -1);
  t.step(18000 - 30);  // ten idle minutes from an empty gauge
  EXPECT_EQ(t.gs().fiver, -600);
}

TEST(FeverCycle, StartsTheStepAfterTheOverfillingPressAndLastsFiverTime) {
  struct Case {
    double fiverTime;
    int endsAfter;       // steps after the badge is created
    int badgeGoesAfter;  // steps after the badge is created
  };
  for (const Case c : {Case{5, 150, 150}, Case{5.2, 156, 160}}) {
    TestGame t;
    t.start();
    t.gs().fiverTime = c.fiverTime;
    t.gs().fiver = 300;
    t.game.random().rig(300);
    t.tap(360, 600);
    EXPECT_EQ(t.gs().fiverOn, 1);
    EXPECT_EQ(t.count("fiverBadge"), 0) << "the badge comes one step later";
    t.step();
    ASSERT_EQ(t.count("fiverBadge"), 1);
    const StepCount badgeBorn = t.world().now();

    StepCount feverEnded = 0, badgeGone = 0;
    for (int i = 0; i < 200 && (!feverEnded || !badgeGone); ++i) {
      t.step();
      if (!feverEnded && t.gs().fiverOn == 0) feverEnded = t.world().now();
      if (!badgeGone && t.count("fiverBadge") == 0) badgeGone = t.world().now();
      if (!feverEnded) {
        EXPECT_EQ(t.gs().fiver, 302) << "no decay during a fever";
      }
    }
    EXPECT_EQ(feverEnded - badgeBorn, c.endsAfter) << c.fiverTime;
    EXPECT_EQ(badgeGone - badgeBorn, c.badgeGoesAfter) << c.fiverTime;
    EXPECT_EQ(t.gs().fiver, 0);
  }
}

TEST(JackpotLine, CountsDownFrom31AndShowsReadyFromTheLastStep) {
  TestGame t;
  t.start();  // the play screen is entered in step 0
  struct Case {
    StepCount step;
    const char* line;
    double skillOn;
  };
  const Case cases[] = {
      {1, "대박수금:31초전", 0},      // 899 steps left
      {15, "대박수금:31초전", 0},     // 885 left: 29.5 rounds up
      {16, "대박수금:30초전", 0},     // 884 left
      {870, "대박수금:2초전", 0},     // 30 left
      {884, "대박수금:2초전", 0},     // 16 left
      {885, "대박수금:2초전", 0},     // 15 left: 0.5 rounds up
      {886, "대박수금:1초전", 0},     // 14 left
      {898, "대박수금:1초전", 0},     // 2 left
      {899, "대박수금 준비완료", 0},  // 1 left
      {900, "대박수금 준비완료", 1},  // ready
      {1200, "대박수금 준비완료", 1},
  };
  for (const Case& c : cases) {
    t.step(static_cast<int>(c.step - t.world().now()));
    EXPECT_EQ(test::jackpotLine(t), c.line) << "step " << c.step;
    EXPECT_EQ(t.gs().skillOn, c.skillOn) << "step " << c.step;
  }

  // The press that takes the jackpot still sees the ready line; the next step restarts the
  // cooldown, and the jackpot is ready again 901 steps after the press.
  t.game.random().rig(300);
  t.tap(360, 600);
  const StepCount press = t.world().now();
  EXPECT_EQ(t.gs().skillOn, 0);
  EXPECT_EQ(test::jackpotLine(t), "대박수금 준비완료");
  t.step();
  EXPECT_EQ(test::jackpotLine(t), "대박수금:31초전");
  t.step(static_cast<int>(press + 900 - t.world().now()));
  EXPECT_EQ(t.gs().skillOn, 0);
  t.step();
  EXPECT_EQ(t.gs().skillOn, 1);
}

// Entering the play screen again, from every fever state and with a ready jackpot.
class Reentry : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  void overfill() {
    t.gs().fiver = 300;
    t.game.random().rig(300);
    t.tap(360, 600);
    ASSERT_EQ(t.gs().fiverOn, 1);
  }
  // After a return: no fever, none to come, an empty gauge.
  void expectFeverCancelled() {
    EXPECT_EQ(t.gs().fiverOn, 0);
    EXPECT_EQ(t.gs().fiver, 0);
    for (int i = 0; i < 200; ++i) {
      t.step();
      ASSERT_EQ(t.count("fiverBadge"), 0);
      ASSERT_EQ(t.gs().fiverOn, 0);
    }
  }
  TestGame t;
};

TEST_F(Reentry, ChargingGaugeKeepsItsValueAndDoesNotDecayAway) {
  for (double fiver : {200.0, -50.0}) {
    t.gs().fiver = fiver;
    t.world().goTo(room_upgrade);
    t.step(100);  // three decays' worth of time away
    t.world().goTo(room_play);
    t.step();
    EXPECT_EQ(t.gs().fiver, fiver);
    EXPECT_EQ(t.gs().fiverOn, 0);
  }
}

TEST_F(Reentry, LeavingInTheStepOfTheOverfillingPressCancelsTheFever) {
  t.world().spawn<LeaveButton>(0, 0);
  overfill();  // the same press leaves the screen
  EXPECT_EQ(t.world().screen(), room_upgrade);
  t.world().goTo(room_play);
  t.step();
  expectFeverCancelled();
}

TEST_F(Reentry, LeavingDuringAFeverCancelsIt) {
  overfill();
  t.step(10);
  ASSERT_EQ(t.count("fiverBadge"), 1);
  test::leaveAndReturn(t);
  expectFeverCancelled();
}

TEST_F(Reentry, AReadyJackpotCoolsDownAfresh) {
  t.step(900);
  ASSERT_EQ(t.gs().skillOn, 1);
  test::leaveAndReturn(t);
  EXPECT_EQ(t.gs().skillOn, 0);
  t.step();
  EXPECT_EQ(test::jackpotLine(t), "대박수금:31초전");
  t.step(898);
  EXPECT_EQ(t.gs().skillOn, 0);
  t.step();
  EXPECT_EQ(t.gs().skillOn, 1);
}

}  // namespace
}  // namespace orv
