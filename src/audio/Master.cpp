#include "audio/Master.hpp"

#include <cmath>

#include "audio/Dsp.hpp"

namespace orv {

namespace {

// Delay lengths in milliseconds, chosen with no common factors so the echoes never line up.
constexpr double kCombMs[5] = {29.7, 34.1, 38.3, 42.9, 46.7};
constexpr double kAllpassMs[2] = {5.3, 1.7};
constexpr float kAllpassGain = 0.6f;
constexpr float kDamping = 0.35f;  // how much of the high end each echo loses

std::size_t samplesFor(double ms, int sampleRate) {
  return static_cast<std::size_t>(ms * sampleRate / 1000) + 1;
}

}  // namespace

Room::Room(int sampleRate, double seconds) {
  for (std::size_t k = 0; k < 5; ++k) {
    Line& comb = combs_[k];
    comb.buffer.assign(samplesFor(kCombMs[k], sampleRate), 0);
    // A 60 dB fall after `seconds`: 10^(-3 delay / seconds).
    comb.feedback = static_cast<float>(dsp::exp2(-9.965784 * kCombMs[k] / 1000 / seconds));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    allpasses_[k].buffer.assign(samplesFor(kAllpassMs[k], sampleRate), 0);
  }
}

namespace {

// One comb with its state in plain locals, so the compiler keeps all five in registers.
struct Comb {
  float* buffer;
  std::size_t size, at;
  float damped, feedback;

  [[gnu::always_inline]] float step(float x) {
    const float echo = buffer[at];
    damped = echo * (1 - kDamping) + damped * kDamping;
    buffer[at] = x + damped * feedback;
    if (++at == size) at = 0;
    return echo;
  }
};

}  // namespace

// A block at a time. The five combs run side by side in one loop: their damping filters are
// five independent chains the processor overlaps.
void Room::process(std::span<const float> in, std::span<float> out) {
  constexpr std::size_t kBlock = 256;
  block_.resize(kBlock);
  auto comb = [this](std::size_t k) {
    Line& line = combs_[k];
    return Comb{line.buffer.data(), line.buffer.size(), line.at, line.damped, line.feedback};
  };
  Comb c0 = comb(0), c1 = comb(1), c2 = comb(2), c3 = comb(3), c4 = comb(4);
  static_assert(sizeof(combs_) / sizeof(combs_[0]) == 5);
  const float* source = in.data();
  float* sink = out.data();
  for (std::size_t from = 0; from < in.size(); from += kBlock) {
    const std::size_t n = in.size() - from < kBlock ? in.size() - from : kBlock;
    float* sum = block_.data();
    for (std::size_t i = 0; i < n; ++i) {
      // The tiny constant keeps a dying echo from sinking into denormal numbers, which some
      // processors handle a hundred times slower; it is far below anything audible.
      const float x = source[from + i] + 1e-18f;
      sum[i] = (c0.step(x) + c1.step(x) + c2.step(x) + c3.step(x) + c4.step(x)) * 0.2f;
    }
    for (Line& ap : allpasses_) {
      float* buffer = ap.buffer.data();
      const std::size_t size = ap.buffer.size();
      std::size_t at = ap.at;
      for (std::size_t i = 0; i < n; ++i) {
        const float delayed = buffer[at];
        const float fed = sum[i] + delayed * kAllpassGain;
        buffer[at] = fed;
        if (++at == size) at = 0;
        sum[i] = delayed - fed * kAllpassGain;
      }
      ap.at = at;
    }
    for (std::size_t i = 0; i < n; ++i) sink[from + i] += sum[i];
  }
  const Comb* done[5] = {&c0, &c1, &c2, &c3, &c4};
  for (std::size_t k = 0; k < 5; ++k) {
    combs_[k].at = done[k]->at;
    combs_[k].damped = done[k]->damped;
  }
}

std::size_t Room::bytes() const {
  std::size_t floats = block_.capacity();
  for (const Line& line : combs_) floats += line.buffer.capacity();
  for (const Line& line : allpasses_) floats += line.buffer.capacity();
  return floats * sizeof(float);
}

Limiter::Limiter(int sampleRate, std::size_t length, std::size_t fade)
    : length_(length),
      fade_(fade),
      lookAhead_(static_cast<std::size_t>(sampleRate / 500)),  // 2 ms
      held_(lookAhead_ + 1),
      envelopeFall_(dsp::decayFactor(0.25, sampleRate)),
      attack_(static_cast<float>(1 - dsp::exp(-4.0 / (sampleRate / 500.0)))),
      recover_(static_cast<float>(1 - dsp::exp(-1.0 / (0.2 * sampleRate)))) {}

namespace {

// One sample through the limiter: `coming` is the level lookAhead samples later.
struct LimiterStep {
  float envelope, gain;
  const float envelopeFall, attack, recover;

  [[gnu::always_inline]] float operator()(float x, float coming) {
    envelope = coming > envelope ? coming : envelope * envelopeFall;
    if (envelope > Limiter::kCeiling) {
      const float target = Limiter::kCeiling / envelope;
      gain += (target - gain) * (target < gain ? attack : recover);
    } else if (gain < 1) {
      gain += (1 - gain) * recover;
    }
    float y = x * gain;
    // The soft knee: straight up to 0.85, then bending toward 0.98 and never past it.
    constexpr float kKnee = 0.85f, kRoom = 0.13f;
    const float level = std::fabs(y);
    if (level > kKnee) {
      const float bent = kKnee + kRoom * dsp::softSaturate((level - kKnee) / kRoom);
      y = y < 0 ? -bent : bent;
    }
    return y;
  }
};

}  // namespace

void Limiter::process(std::span<const float> signal, std::span<std::int16_t> out) {
  const std::size_t count = held_.size();
  float* held = held_.data();
  std::size_t at = taken_ % count;
  const std::size_t fadeFrom = fade_ < length_ ? length_ - fade_ : 0;
  std::int16_t* pcm = out.data();
  const bool completes = taken_ < length_ && taken_ + signal.size() == length_;
  LimiterStep step{envelope_, gain_, envelopeFall_, attack_, recover_};
  auto write = [&](std::size_t i, float y) {
    if (i >= fadeFrom) y *= static_cast<float>(length_ - 1 - i) / static_cast<float>(fade_);
    // To 16 bits, rounded to nearest.
    pcm[i] = static_cast<std::int16_t>(dsp::floorOf(y * 32767.0f + 0.5f));
  };
  for (const float x : signal) {
    held[at] = x;
    if (++at == count) at = 0;
    // This sample is the look-ahead of the one lookAhead_ before it, now the oldest kept.
    if (taken_ >= lookAhead_) write(taken_ - lookAhead_, step(held[at], std::fabs(x)));
    ++taken_;
  }
  if (completes) {
    // The last samples, whose look-ahead runs past the end into silence.
    for (std::size_t i = length_ > lookAhead_ ? length_ - lookAhead_ : 0; i < length_; ++i) {
      write(i, step(held[i % count], 0.0f));
    }
  }
  envelope_ = step.envelope;
  gain_ = step.gain;
}

}  // namespace orv
