#pragma once
// A countdown in steps. Set to n at step t, it fires once at step t + n, then stays idle
// until set again. Setting it again (also inside its own firing) starts it over from the
// step it is set in.
//
// Lengths with a fraction (a countdown of autoInterval x kStepsPerSecond steps, say) round to the
// nearest whole step, halves away from zero; anything below 1 step becomes 1 step, so a
// countdown always fires in a later step than the one that set it.

#include <cmath>
#include <cstdint>

namespace orv {

using StepCount = std::int64_t;

class StepTimer {
 public:
  static StepCount wholeSteps(double steps) {
    if (!(steps >= 1)) return 1;  // also catches NaN
    if (steps > 1e15) return static_cast<StepCount>(1e15);
    return static_cast<StepCount>(std::llround(steps));
  }

  void set(StepCount now, double steps) { fireAt_ = now + wholeSteps(steps); }
  void stop() { fireAt_ = kIdle; }
  bool running() const { return fireAt_ != kIdle; }
  // Steps until it fires, seen from step `now`; 0 when idle.
  StepCount left(StepCount now) const { return running() ? fireAt_ - now : 0; }
  // Called once per step; true (and idle afterwards) in the step it fires.
  bool due(StepCount now) {
    if (fireAt_ != now) return false;
    fireAt_ = kIdle;
    return true;
  }

 private:
  static constexpr StepCount kIdle = -1;
  StepCount fireAt_ = kIdle;
};

}  // namespace orv
