#pragma once
// The game's one random source. Deterministic given its seed; reseed() mixes fresh
// entropy into the state, so draws never repeat just because a seed did not change.
// Tests and the headless runner can queue ("rig") the results of the next whole-number
// draws.

#include <cstdint>
#include <deque>
#include <functional>

namespace orv {

class Random {
 public:
  // `entropy` supplies the bits of reseed(); without it reseed() only stirs the state.
  explicit Random(std::uint64_t seed, std::function<std::uint64_t()> entropy = {});

  void reseed();
  // A whole number from 0 to n inclusive, every value equally likely (0 when n < 1).
  long long irandom(long long n);
  // A real number from a up to b, uniformly.
  double range(double a, double b);

  // The next whole-number draws return these values, in order, before the source resumes.
  void rig(long long value) { rigged_.push_back(value); }
  std::size_t riggedLeft() const { return rigged_.size(); }

 private:
  std::uint64_t next();

  std::uint64_t s_[4];
  std::function<std::uint64_t()> entropy_;
  std::deque<long long> rigged_;
};

}  // namespace orv
