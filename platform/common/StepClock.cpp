#include "platform/common/StepClock.hpp"

namespace orv {

StepClock::StepClock(std::uint64_t ticksPerSecond, int stepsPerSecond, int maxCatchUp,
                     std::uint64_t earlyTicks)
    : ticksPerSecond_(ticksPerSecond),
      stepsPerSecond_(stepsPerSecond),
      maxCatchUp_(maxCatchUp),
      earlyTicks_(earlyTicks) {}

void StepClock::start(std::uint64_t now) {
  started_ = true;
  origin_ = now;
  next_ = 0;
}

std::uint64_t StepClock::at(std::uint64_t step) const {
  // Whole seconds and the remainder apart, so step * ticksPerSecond cannot overflow.
  const std::uint64_t whole = step / stepsPerSecond_;
  const std::uint64_t part = step % stepsPerSecond_;
  return origin_ + whole * ticksPerSecond_ + part * ticksPerSecond_ / stepsPerSecond_;
}

int StepClock::due(std::uint64_t now, std::uint64_t sooner) {
  if (!started_) start(now);
  int n = 0;
  while (n < maxCatchUp_ && at(next_) <= now + earlyTicks_ + (n == 0 ? sooner : 0)) {
    ++next_;
    ++n;
  }
  // Still behind after the catch-up: drop the missed steps, the next one is a step away.
  if (at(next_) <= now) {
    origin_ = now;
    next_ = 1;
  }
  return n;
}

std::uint64_t StepClock::untilNext(std::uint64_t now) const {
  const std::uint64_t next = at(next_);
  return next > now ? next - now : 0;
}

std::uint32_t StepClock::millisUntilNext(std::uint64_t now) const {
  const std::uint64_t ticks = untilNext(now);
  return static_cast<std::uint32_t>((ticks * 1000 + ticksPerSecond_ - 1) / ticksPerSecond_);
}

}  // namespace orv
