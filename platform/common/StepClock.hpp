#pragma once
// Turns real time into the game's fixed steps, kStepsPerSecond a second.
//
// Step k is due at origin + k / kStepsPerSecond s, computed from k each time so the schedule never
// drifts. After a stall (the window dragged, the machine asleep) at most `maxCatchUp`
// late steps run at once; the rest are dropped and the schedule starts afresh, so the
// game never races through minutes of missed steps.
//
// A front end whose frames come at the display's refresh (the browser's animation frames)
// gives a little `earlyTicks` leeway: a frame that comes just before a step is due takes it,
// so a 60 Hz display does not skip a step now and then and run two the next frame.

#include <cstdint>

namespace orv {

class StepClock {
 public:
  // `ticksPerSecond`: the resolution of the times passed in (SDL's performance counter).
  StepClock(std::uint64_t ticksPerSecond, int stepsPerSecond, int maxCatchUp,
            std::uint64_t earlyTicks = 0);

  // The first step is due at `now`.
  void start(std::uint64_t now);
  // Forgets the time so far: the next due() starts afresh and runs one step (after the
  // host's time stood still, as in a page in the background, where no steps run).
  void reset() { started_ = false; }
  // How many steps to run at `now`: 0 while the next one is not due, at most maxCatchUp.
  // `sooner` lets the next step come that many ticks earlier still (a touch waiting for it);
  // the steps after it keep their times.
  int due(std::uint64_t now, std::uint64_t sooner = 0);
  // Ticks from `now` until the next step is due (0 when it already is).
  std::uint64_t untilNext(std::uint64_t now) const;
  // The same, in whole milliseconds rounded up, for a timed wait that must not wake early.
  std::uint32_t millisUntilNext(std::uint64_t now) const;

 private:
  std::uint64_t at(std::uint64_t step) const;

  std::uint64_t ticksPerSecond_;
  int stepsPerSecond_;
  int maxCatchUp_;
  std::uint64_t earlyTicks_;
  bool started_ = false;
  std::uint64_t origin_ = 0;
  std::uint64_t next_ = 0;  // the number of the next step, counted from origin_
};

}  // namespace orv
