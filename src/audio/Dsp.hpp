#pragma once
// Signal maths for the synthesizer, built only from +, -, *, /, truncation and ldexp. IEEE 754
// rounds those the same way on every machine, so the desktop build and the WebAssembly build
// produce the very same samples (the C library's sin and exp may differ in the last bit from one
// platform to the next). Accuracy is about -110 dB, far below what 16-bit output can show.
//
// The build compiles the synthesizer with -ffp-contract=off (see CMakeLists.txt): a fused
// multiply-add, which some processors offer and compilers then use on their own, rounds
// differently.

#include <cmath>
#include <cstdint>

// The few helpers every sample passes through are always inlined, even in the web build that
// is optimized for size, where a call per sample would cost more than the maths.
#define ORV_AUDIO_HOT [[gnu::always_inline]] inline

namespace orv::dsp {

inline constexpr double kPi = 3.14159265358979323846;

// floor() for |x| < 2^31, by truncation: one instruction where std::floor may be a call.
[[gnu::always_inline]] constexpr double floorOf(double x) {
  const double t = static_cast<double>(static_cast<std::int64_t>(x));
  return t > x ? t - 1 : t;
}
[[gnu::always_inline]] constexpr float floorOf(float x) {
  const float t = static_cast<float>(static_cast<std::int32_t>(x));
  return t > x ? t - 1 : t;
}
inline constexpr double kLn2 = 0.69314718055994530942;

// sin(2 pi turns).
constexpr double sinTurns(double turns) {
  double r = turns - floorOf(turns + 0.5);  // [-0.5, 0.5]
  if (r > 0.25) {
    r = 0.5 - r;
  } else if (r < -0.25) {
    r = -0.5 - r;
  }
  const double x = r * (2 * kPi);  // [-pi/2, pi/2], where the series below is within 6e-8
  const double x2 = x * x;
  return x * (1 + x2 * (-1.0 / 6 +
                        x2 * (1.0 / 120 +
                              x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 + x2 * (-1.0 / 39916800))))));
}

inline double cosTurns(double turns) {
  return sinTurns(turns + 0.25);
}

// One cycle of a sine, worked out by the compiler, for the oscillators.
inline constexpr int kSineSize = 4096;
struct SineTable {
  float value[kSineSize + 1];  // the cycle's end again, for the last entry to slide toward
};
constexpr SineTable makeSineTable() {
  SineTable t{};
  for (int i = 0; i <= kSineSize; ++i)
    t.value[i] = static_cast<float>(sinTurns(double(i) / kSineSize));
  return t;
}
inline constexpr SineTable kSine = makeSineTable();

// 2 to the power x, for |x| < 1000.
inline double exp2(double x) {
  if (x < -1000) return 0;
  const double whole = floorOf(x);
  const double y = (x - whole) * kLn2;  // e^y on [0, ln 2)
  double term = 1;
  double sum = 1;
  for (int k = 1; k <= 13; ++k) {
    term *= y / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(whole));
}

inline double exp(double x) {
  return exp2(x * 1.44269504088896340736);
}

// The per-sample factor of an exponential decay with time constant tauSeconds; 0 (a sound
// gone at the next sample) for a time constant of 0, without dividing by it.
inline float decayFactor(double tauSeconds, int sampleRate) {
  if (tauSeconds <= 0) return 0;
  return static_cast<float>(exp(-1.0 / (tauSeconds * sampleRate)));
}

// Samples until a decay with time constant tau falls by 50 dB: a note that loud is lost under
// the rest of the mix, and the last trace is faded out.
inline int ringSamples(double tauSeconds, int sampleRate) {
  return static_cast<int>(5.76 * tauSeconds * sampleRate) + 1;
}

inline double keyToHz(double key) {
  return 440.0 * exp2((key - 69) / 12);
}

// A smooth saturation: tanh(x) to within 2 %, exactly +-1 beyond |x| = 3.
ORV_AUDIO_HOT float softSaturate(float x) {
  if (x > 3) return 1;
  if (x < -3) return -1;
  const float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// Reproducible white noise in [-1, 1), one stream per note.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 1;
  }
  [[gnu::always_inline]] float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t state_;
};

// One hash of a few small numbers, for seeds and gentle random variation.
constexpr std::uint32_t mixHash(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// An oscillator's phase as a 32-bit fraction of a cycle: it wraps by itself and indexes the
// sine table with a shift, which keeps the inner loops cheap.
struct Phase {
  std::uint32_t value = 0;
  std::uint32_t step = 0;
  void setHz(double hz, int sampleRate) { step = cycles(hz / sampleRate); }
  [[gnu::always_inline]] std::uint32_t advance() {
    const std::uint32_t v = value;
    value += step;
    return v;
  }
  // A fraction of a cycle, below one half, as a phase step. A partial above that (one that
  // its voice silences) wraps round whole cycles instead of overflowing the conversion.
  [[gnu::always_inline]] static std::uint32_t cycles(double fraction) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(fraction * 4294967296.0));
  }
};

// A phase in [0, 1).
ORV_AUDIO_HOT float unitOf(std::uint32_t phase) {
  return static_cast<float>(static_cast<std::int32_t>(phase >> 8)) * (1.0f / 16777216.0f);
}

// sin(2 pi phase), from the table.
ORV_AUDIO_HOT float sinOf(std::uint32_t phase) {
  const std::uint32_t i = phase >> 20;  // the table's 4096 entries: 12 bits
  const float into =
      static_cast<float>(static_cast<std::int32_t>(phase & 0xfffff)) * (1.0f / 1048576.0f);
  const float a = kSine.value[i];
  return a + (kSine.value[i + 1] - a) * into;
}

// The phase moved on by a fraction of a cycle between -0.5 and 0.5: frequency modulation.
ORV_AUDIO_HOT std::uint32_t shifted(std::uint32_t phase, float turns) {
  const float held = turns > 0.49f ? 0.49f : (turns < -0.49f ? -0.49f : turns);
  return phase + static_cast<std::uint32_t>(static_cast<std::int32_t>(held * 4294967296.0f));
}

// The correction that removes most of the aliasing of a naive saw or square at its jumps.
ORV_AUDIO_HOT float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

ORV_AUDIO_HOT float sawAt(float phase, float dt) {
  return 2 * phase - 1 - polyBlep(phase, dt);
}

ORV_AUDIO_HOT float squareAt(float phase, float dt) {
  float other = phase + 0.5f;
  if (other >= 1) other -= 1;
  return (phase < 0.5f ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(other, dt);
}

// A one-pole low pass.
struct OnePole {
  float a = 1;
  float y = 0;
  void setHz(double hz, int sampleRate) {
    a = static_cast<float>(1 - exp(-2 * kPi * hz / sampleRate));
  }
  [[gnu::always_inline]] float lowPass(float x) { return y += a * (x - y); }
};

// A state-variable filter in trapezoidal form: stable at every cutoff below Nyquist, so a
// sweep can run freely. Cutoffs are held below 0.45 of the sample rate.
class Svf {
 public:
  void set(double hz, double q, int sampleRate) {
    const double limited = hz < 0.45 * sampleRate ? (hz > 10 ? hz : 10) : 0.45 * sampleRate;
    const double turns = limited / sampleRate / 2;
    const double g = sinTurns(turns) / cosTurns(turns);  // tan(pi f / fs)
    k_ = static_cast<float>(1 / q);
    a1_ = static_cast<float>(1 / (1 + g * (g + k_)));
    a2_ = static_cast<float>(g) * a1_;
    a3_ = static_cast<float>(g) * a2_;
  }
  [[gnu::always_inline]] void run(float x) {
    const float v3 = x - ic2_;
    band = a1_ * ic1_ + a2_ * v3;
    low = ic2_ + a2_ * ic1_ + a3_ * v3;
    high = x - k_ * band - low;
    ic1_ = 2 * band - ic1_;
    ic2_ = 2 * low - ic2_;
  }
  float low = 0;
  float band = 0;
  float high = 0;

 private:
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace orv::dsp
