#pragma once
// The master bus every sound goes through: a small room for the parts that ask for it, a DC
// filter, and a gentle look-ahead limiter that keeps the peaks under full scale.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orv {

// A mono room: parallel damped comb filters for the decay, then two all-passes to thicken it.
class Room {
 public:
  Room(int sampleRate, double seconds);
  // Feeds `in` to the room and adds what the room gives back to `out`, of the same size.
  void process(std::span<const float> in, std::span<float> out);
  std::size_t bytes() const;

 private:
  struct Line {
    std::vector<float> buffer;
    std::size_t at = 0;
    float feedback = 0;
    float damped = 0;
  };
  Line combs_[5];
  Line allpasses_[2];
  std::vector<float> block_;  // the combs' sum for one block
};

// Holds the level under the ceiling, reading a few milliseconds ahead so the gain is already
// down when a peak arrives; a soft knee rounds off anything the gain could not catch, so the
// output never clips. It takes the signal as it is made and keeps only its look-ahead.
class Limiter {
 public:
  // For a signal of `length` samples whose last `fade` samples go down to silence.
  Limiter(int sampleRate, std::size_t length, std::size_t fade);
  // Takes the signal's next samples, in order and `length` in all, and writes to out (the whole
  // sound) every sample they complete: each one once the look-ahead past it has come in, and
  // the last ones with the signal's last sample.
  void process(std::span<const float> signal, std::span<std::int16_t> out);
  std::size_t bytes() const { return held_.capacity() * sizeof(float); }

  static constexpr float kCeiling = 0.89f;  // about -1 dB of full scale

 private:
  std::size_t length_, fade_, lookAhead_;
  // The last lookAhead_ + 1 samples taken, each at its index modulo that count.
  std::vector<float> held_;
  std::size_t taken_ = 0;
  float envelope_ = 0;
  float gain_ = 1;
  float envelopeFall_, attack_, recover_;
};

}  // namespace orv
