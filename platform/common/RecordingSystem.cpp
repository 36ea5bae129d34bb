/*
 * Seeded entropy multiplies a counter, raised before use, by an odd constant modulo 2^64, so no
 * value repeats until the counter wraps.
 */
#include "platform/common/RecordingSystem.hpp"

#include <random>

namespace orv {

RecordingSystem::RecordingSystem(std::optional<std::uint64_t> seed)
    : seeded_(seed.has_value()), counter_(seed.value_or(0)) {}

std::uint64_t RecordingSystem::entropy() {
  if (seeded_) return ++counter_ * 0x9e3779b97f4a7c15ULL;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace orv
