// Real time into steps: 30 a second without drift, waits that do not wake early, and a
// bounded catch-up after a stall.

#include <gtest/gtest.h>

#include "platform/sdl/StepClock.hpp"

namespace orv::desktop {
namespace {

TEST(StepClock, RunsEachStepWhenDueAndWaitsUntilTheNext) {
  StepClock clock(3000, 30, 5);  // 100 ticks a step
  clock.start(1000);
  EXPECT_EQ(clock.due(1000), 1);  // the first step at once
  EXPECT_EQ(clock.due(1050), 0);
  EXPECT_EQ(clock.untilNext(1050), 50u);
  EXPECT_EQ(clock.millisUntilNext(1050), 17u);  // 16.7 ms, rounded up
  EXPECT_EQ(clock.due(1100), 1);
  EXPECT_EQ(clock.due(1100), 0);
  EXPECT_EQ(clock.due(1399), 2);  // late by two: both run
}

TEST(StepClock, KeepsThirtyStepsASecondWhenTheTicksDoNotDivide) {
  StepClock clock(1000, 30, 5);  // 33.3 ticks a step
  clock.start(0);
  int steps = 0;
  for (std::uint64_t t = 0; t < 10000; ++t) steps += clock.due(t);
  EXPECT_EQ(steps, 300);  // ten seconds, steps 0..299
  EXPECT_EQ(clock.due(10000), 1);
}

TEST(StepClock, CatchesUpAFewStepsAfterAStallAndDropsTheRest) {
  StepClock clock(3000, 30, 5);
  clock.start(0);
  ASSERT_EQ(clock.due(0), 1);
  // Exactly five late: all run, the schedule holds.
  EXPECT_EQ(clock.due(500), 5);
  EXPECT_EQ(clock.untilNext(500), 100u);
  // A minute asleep: five run, the rest are dropped, the next is a whole step away.
  EXPECT_EQ(clock.due(180500), 5);
  EXPECT_EQ(clock.due(180500), 0);
  EXPECT_EQ(clock.untilNext(180500), 100u);
  EXPECT_EQ(clock.due(180600), 1);
}

}  // namespace
}  // namespace orv::desktop
