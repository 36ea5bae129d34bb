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
// output never clips.
class Limiter {
 public:
  explicit Limiter(int sampleRate);
  // Limits signal[from, to) into out[from, to), taking the signal's last `fade` samples down
  // to silence. Calls go through the signal in order, a stretch at a time.
  void process(std::span<const float> signal, std::size_t from, std::size_t to, std::size_t fade,
               std::span<std::int16_t> out);

  static constexpr float kCeiling = 0.89f;  // about -1 dB of full scale

 private:
  std::size_t lookAhead_;
  float envelope_ = 0;
  float gain_ = 1;
  float envelopeFall_, attack_, recover_;
};

}  // namespace orv
