// Real time into steps: 30 a second without drift, waits that do not wake early, and a
// bounded catch-up after a stall; a frame drawn only when it shows something new.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/common/FrameMemory.hpp"
#include "platform/common/StepClock.hpp"

namespace orv {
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

// The browser's frames, in microseconds with 2 ms of leeway: one step a frame at any
// refresh rate, even when frames come a little early or late.
TEST(StepClock, WithLeewayRunsThirtyAFrameAtATimeAtAnyRefreshRate) {
  struct Case {
    double hz, jitterMs;
  };
  for (const Case c : {Case{60, 0}, Case{60, 1.5}, Case{120, 0.5}, Case{144, 0}, Case{30, 1}}) {
    StepClock clock(1000000, 30, 5, 2000);
    const int frames = static_cast<int>(c.hz) * 4 + 1;
    int total = 0, most = 0;
    for (int i = 0; i < frames; ++i) {
      const double jitter = i == 0 ? 0 : (i % 2 == 0 ? c.jitterMs : -c.jitterMs);
      const double ms = 1000 + i * 1000 / c.hz + jitter;
      const int n = clock.due(static_cast<std::uint64_t>(ms * 1000));
      total += n;
      most = std::max(most, n);
    }
    EXPECT_NEAR(total, 121, 1) << c.hz << " Hz";
    EXPECT_EQ(most, 1) << c.hz << " Hz";
  }
}

// A touch lets the next step come a frame sooner; the one after it is on time.
TEST(StepClock, ATouchsStepComesSoonerAndTheScheduleHolds) {
  StepClock clock(3000, 30, 5);  // 100 ticks a step
  clock.start(0);
  ASSERT_EQ(clock.due(0), 1);
  EXPECT_EQ(clock.due(40, 50), 0);  // step 1 is 60 ticks away: not yet
  EXPECT_EQ(clock.due(55, 50), 1);  // 45 away: it runs now
  EXPECT_EQ(clock.due(150), 0);
  EXPECT_EQ(clock.due(199), 0);
  EXPECT_EQ(clock.due(200), 1) << "step 2 at its own time";
  EXPECT_EQ(clock.due(700, 50), 5) << "late steps: the catch-up as before";
}

TEST(StepClock, AfterAResetTheNextFrameRunsOneStep) {
  StepClock clock(1000, 30, 5, 2);  // milliseconds
  EXPECT_EQ(clock.due(0), 1);       // not started: the first step at once
  EXPECT_EQ(clock.due(100), 3);
  EXPECT_EQ(clock.due(5100), 5);  // a stall: five, the rest dropped
  EXPECT_EQ(clock.due(5134), 1);
  EXPECT_EQ(clock.due(5150), 0);
  clock.reset();  // the page came back from the background
  EXPECT_EQ(clock.due(90000), 1);
  EXPECT_EQ(clock.due(90010), 0);
}

// The window draws a frame only when it would show something new.
TEST(FrameMemory, DrawsAFrameOnlyWhenWhatItShowsChanged) {
  const Letterbox box = Letterbox::fit(450, 800);
  auto idle = [](RecordingGraphics& r) {
    r.beginStep();
    r.drawImage(SpriteId::spr_thief, 2, 300, 1020, 1, false);
    r.drawText(0, TextAlign::left, 28, 92, "대박수금:30초전");
  };
  FrameMemory memory;
  RecordingGraphics frame;
  idle(frame);
  EXPECT_TRUE(memory.differs(frame, box, nullptr));  // nothing shown yet
  memory.keep(frame, box, nullptr);
  EXPECT_FALSE(memory.differs(frame, box, nullptr));

  struct Case {
    const char* what;
    std::function<void(RecordingGraphics&)> draw;
  };
  const Case changes[] = {
      {"a text",
       [](RecordingGraphics& r) { r.drawText(0, TextAlign::left, 28, 92, "대박수금:29초전"); }},
      {"a place",
       [](RecordingGraphics& r) { r.drawText(0, TextAlign::left, 28, 93, "대박수금:30초전"); }},
      {"an alignment",
       [](RecordingGraphics& r) { r.drawText(0, TextAlign::center, 28, 92, "대박수금:30초전"); }},
      {"one draw more",
       [](RecordingGraphics& r) {
         r.drawText(0, TextAlign::left, 28, 92, "대박수금:30초전");
         r.drawImagePart(SpriteId::spr_thief, 0, 10, 0, 0);
       }},
      {"one draw fewer", [](RecordingGraphics&) {}},
  };
  for (const Case& c : changes) {
    RecordingGraphics next;
    next.beginStep();
    next.drawImage(SpriteId::spr_thief, 2, 300, 1020, 1, false);
    c.draw(next);
    EXPECT_TRUE(memory.differs(next, box, nullptr)) << c.what;
  }
  RecordingGraphics faded;
  faded.drawImage(SpriteId::spr_thief, 2, 300, 1020, 0.8, false);
  faded.drawText(0, TextAlign::left, 28, 92, "대박수금:30초전");
  EXPECT_TRUE(memory.differs(faded, box, nullptr));

  // The same draws on another window size, with the banner placed, or after the window was
  // uncovered.
  EXPECT_TRUE(memory.differs(frame, Letterbox::fit(451, 800), nullptr));
  const BannerRect banner{65, 700, 320, 50};
  EXPECT_TRUE(memory.differs(frame, box, &banner));
  memory.keep(frame, box, &banner);
  EXPECT_FALSE(memory.differs(frame, box, &banner));
  memory.forget();
  EXPECT_TRUE(memory.differs(frame, box, &banner));

  // A shorter frame kept after a longer one is compared by its own draws only.
  RecordingGraphics shorter;
  shorter.drawText(0, TextAlign::left, 28, 92, "준비완료");
  memory.keep(shorter, box, nullptr);
  EXPECT_FALSE(memory.differs(shorter, box, nullptr));
  EXPECT_TRUE(memory.differs(frame, box, nullptr));
}

}  // namespace
}  // namespace orv
