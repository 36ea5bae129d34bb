#include "engine/Random.hpp"

#include <cmath>

namespace orv {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed, std::function<std::uint64_t()> entropy)
    : entropy_(std::move(entropy)) {
  for (auto& word : s_) word = splitmix(seed);
}

void Random::reseed() {
  std::uint64_t mix = s_[0] ^ rotl(s_[3], 17);
  if (entropy_) mix ^= entropy_();
  for (auto& word : s_) word ^= splitmix(mix);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // xoshiro must not be all zero
}

// xoshiro256**: small, fast, and the same on every compiler, so the web and the desktop
// builds draw alike from the same seed.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

long long Random::irandom(long long n) {
  if (!rigged_.empty()) {
    const long long value = rigged_.front();
    rigged_.pop_front();
    return value;
  }
  if (n < 1) return 0;
  // Rejection sampling keeps every value of 0..n equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(n) + 1;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return static_cast<long long>(r % span);
}

double Random::range(double a, double b) {
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
  return a + (b - a) * unit;
}

}  // namespace orv
