// Mouse and fingers into the touch points of each step.

#include <gtest/gtest.h>

#include "platform/common/TouchInput.hpp"

namespace orv {
namespace {

TEST(TouchInput, TheMouseIsPointZeroFromPressToRelease) {
  TouchInput in;
  in.pointerDown(TouchInput::kMouse, 100, 200);
  InputFrame f = in.takeFrame();
  EXPECT_TRUE(f.points[0].pressed);
  EXPECT_TRUE(f.points[0].down);
  EXPECT_DOUBLE_EQ(f.points[0].x, 100);
  EXPECT_DOUBLE_EQ(f.points[0].y, 200);

  in.pointerMove(TouchInput::kMouse, 110, 220);
  f = in.takeFrame();
  EXPECT_FALSE(f.points[0].pressed);  // a press is new in one step only
  EXPECT_TRUE(f.points[0].down);
  EXPECT_DOUBLE_EQ(f.points[0].x, 110);

  in.pointerUp(TouchInput::kMouse);
  f = in.takeFrame();
  EXPECT_FALSE(f.points[0].down);
  EXPECT_FALSE(f.points[0].pressed);
}

TEST(TouchInput, APressReleasedBeforeTheStepStillCounts) {
  TouchInput in;
  in.pointerDown(TouchInput::kMouse, 50, 60);
  in.pointerUp(TouchInput::kMouse);
  // A second quick click before the step takes another point instead of erasing the first.
  in.pointerDown(TouchInput::kMouse, 70, 80);
  in.pointerUp(TouchInput::kMouse);
  const InputFrame f = in.takeFrame();
  EXPECT_TRUE(f.points[0].pressed);
  EXPECT_FALSE(f.points[0].down);
  EXPECT_DOUBLE_EQ(f.points[0].x, 50);
  EXPECT_TRUE(f.points[1].pressed);
  EXPECT_DOUBLE_EQ(f.points[1].x, 70);
  // Both points are free again for the next step.
  in.pointerDown(7, 1, 1);
  EXPECT_TRUE(in.takeFrame().points[0].pressed);
}

TEST(TouchInput, FingersTakeTheLowestFreePointsUpToFour) {
  TouchInput in;
  for (int finger = 10; finger < 15; ++finger) in.pointerDown(finger, finger, 0);  // five
  InputFrame f = in.takeFrame();
  for (int p = 0; p < kTouchPoints; ++p) {
    EXPECT_TRUE(f.points[p].down);
    EXPECT_DOUBLE_EQ(f.points[p].x, 10 + p);
  }
  // The second finger lifts; the fifth, never given a point, moves and lifts unseen.
  in.pointerUp(11);
  in.pointerMove(14, 999, 999);
  in.pointerUp(14);
  in.pointerUp(99);  // a finger never seen
  f = in.takeFrame();
  EXPECT_FALSE(f.points[1].down);
  EXPECT_TRUE(f.points[3].down);
  EXPECT_DOUBLE_EQ(f.points[3].x, 13);
  // A new finger takes the freed point 1; moves follow their own finger.
  in.pointerDown(20, 5, 5);
  in.pointerMove(12, 42, 43);
  f = in.takeFrame();
  EXPECT_TRUE(f.points[1].pressed);
  EXPECT_DOUBLE_EQ(f.points[1].x, 5);
  EXPECT_DOUBLE_EQ(f.points[2].x, 42);
  EXPECT_DOUBLE_EQ(f.points[2].y, 43);

  in.releaseAll();
  f = in.takeFrame();
  for (const TouchPoint& p : f.points) EXPECT_FALSE(p.down);
}

TEST(TouchInput, TheBackKeyCountsInOneStep) {
  TouchInput in;
  in.backKey();
  in.backKey();
  EXPECT_TRUE(in.takeFrame().backPressed);
  EXPECT_FALSE(in.takeFrame().backPressed);
}

TEST(TouchInput, KeysBetweenTwoStepsAddUpAndCountInTheNextStepOnly) {
  TouchInput in;
  in.focusKey(1);
  in.focusKey(1);
  in.focusKey(-1);
  in.activateKey();
  InputFrame f = in.takeFrame();
  EXPECT_EQ(f.focusMoves, 1);
  EXPECT_TRUE(f.activatePressed);
  f = in.takeFrame();
  EXPECT_EQ(f.focusMoves, 0);
  EXPECT_FALSE(f.activatePressed);
}

}  // namespace
}  // namespace orv
