/*
 * Collects the start and end ticks of each step in memory and turns them into microseconds only
 * when the log is written, so that no file work falls within the measured run.
 */
#include "platform/sdl/FrameLog.hpp"

#include <cstdio>
#include <memory>

#include "Orvanelle.hpp"

namespace orv::desktop {
namespace {

// Ten minutes of steps, so that a measured run does not grow the log as it goes.
constexpr std::size_t kStepsReserved = kStepsPerSecond * 600;

}  // namespace

FrameLog::FrameLog(std::uint64_t ticksPerSecond) : ticksPerSecond_(ticksPerSecond) {
  steps_.reserve(kStepsReserved);
}

void FrameLog::add(std::uint64_t startTicks, std::uint64_t endTicks, bool drawn) {
  // An end before its start counts as no time; the unsigned subtraction in write() would otherwise
  // wrap to a huge number.
  steps_.push_back({startTicks, endTicks < startTicks ? startTicks : endTicks, drawn});
}

bool FrameLog::write(const std::string& path) const {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "w"), &std::fclose);
  if (!out) return false;
  const auto micros = [this](std::uint64_t ticks) {
    return static_cast<double>(ticks) * 1e6 / static_cast<double>(ticksPerSecond_);
  };
  const std::uint64_t origin = steps_.empty() ? 0 : steps_.front().start;
  std::fprintf(out.get(), "# step drawn microseconds start_microseconds\n");
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& s = steps_[i];
    // At 1,000,000,000 ticks a second, a step from 5,000,000 to 21,000,000 took 16000.0
    // microseconds.
    std::fprintf(out.get(), "%zu %d %.1f %.1f\n", i, s.drawn ? 1 : 0, micros(s.end - s.start),
                 micros(s.start - origin));
  }
  // Flushed here because the closing pointer drops fclose's result, and a full disk would go
  // unreported.
  return std::fflush(out.get()) == 0;
}

}  // namespace orv::desktop
