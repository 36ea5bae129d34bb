#pragma once
// The game's time: it runs in fixed steps, never reading a clock. Every length in the core is
// a number of steps; a front end runs this many a second.

namespace orv {

inline constexpr int kStepsPerSecond = 30;

}  // namespace orv
