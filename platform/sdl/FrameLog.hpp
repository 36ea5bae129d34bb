#pragma once
// The time every step of the window took, from its start to its frame on screen, kept in
// memory while the game runs and written as text when it ends (for ./benchmark: the longest
// step during a jackpot burst, how many steps were drawn while the window was hidden).

#include <cstdint>
#include <string>
#include <vector>

namespace orv::desktop {

class FrameLog {
 public:
  // `ticksPerSecond`: the resolution of the times passed in (SDL's performance counter).
  explicit FrameLog(std::uint64_t ticksPerSecond);

  // One step ran from `startTicks` to `endTicks`; `drawn` when its frame was shown.
  void add(std::uint64_t startTicks, std::uint64_t endTicks, bool drawn);
  std::size_t size() const { return steps_.size(); }

  // One line a step: "STEP DRAWN MICROSECONDS START_MICROSECONDS", steps from 0, start
  // times from the first step's. False when the file cannot be written.
  bool write(const std::string& path) const;

 private:
  struct Step {
    std::uint64_t start, end;
    bool drawn;
  };
  std::uint64_t ticksPerSecond_;
  std::vector<Step> steps_;
};

}  // namespace orv::desktop
