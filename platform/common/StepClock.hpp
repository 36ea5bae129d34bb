#pragma once
// Turns real time into the game's fixed steps, kStepsPerSecond a second.
//
// Step k is due at origin + k / kStepsPerSecond s, computed from k each time so the schedule never
// drifts. After a stall (the window dragged, the machine asleep) at most `maxCatchUp`
// late steps run at once; the rest are dropped and the schedule starts afresh, so the
// game never races through minutes of missed steps.

#include <cstdint>

namespace orv {

class StepClock {
 public:
  // `ticksPerSecond`: the resolution of the times passed in (SDL's performance counter).
  StepClock(std::uint64_t ticksPerSecond, int stepsPerSecond, int maxCatchUp);

  // The first step is due at `now`.
  void start(std::uint64_t now);
  // How many steps to run at `now`: 0 while the next one is not due, at most maxCatchUp.
  int due(std::uint64_t now);
  // Ticks from `now` until the next step is due (0 when it already is).
  std::uint64_t untilNext(std::uint64_t now) const;
  // The same, in whole milliseconds rounded up, for a timed wait that must not wake early.
  std::uint32_t millisUntilNext(std::uint64_t now) const;

 private:
  std::uint64_t at(std::uint64_t step) const;

  std::uint64_t ticksPerSecond_;
  int stepsPerSecond_;
  int maxCatchUp_;
  std::uint64_t origin_ = 0;
  std::uint64_t next_ = 0;  // the number of the next step, counted from origin_
};

}  // namespace orv
