#pragma once
// What the instrument files share: the envelope and each instrument's two functions.

#include <cstddef>

#include "audio/Dsp.hpp"
#include "audio/Instruments.hpp"

namespace orv::voices {

// A note's samples. std::span would do, but its indexing is not always inlined in the web
// build, which is optimized for size; this one's always is.
struct Samples {
  float* first;
  std::size_t count;
  [[gnu::always_inline]] float& operator[](std::size_t i) const { return first[i]; }
  [[gnu::always_inline]] std::size_t size() const { return count; }
};

// Attack (a straight rise), decay toward the sustain level, and once the key lifts an
// exponential release from wherever the envelope stands. With sustain 0 it is the envelope of
// a struck instrument with a damper.
class Envelope {
 public:
  Envelope(const NoteSpec& n, double attack, double decayTau, float sustain, double releaseTau)
      : gate_(n.gateSamples),
        attack_(attack * n.sampleRate < 1 ? 1 : static_cast<int>(attack * n.sampleRate)),
        sustain_(sustain),
        decay_(dsp::decayFactor(decayTau, n.sampleRate)),
        release_(dsp::decayFactor(releaseTau, n.sampleRate)) {}

  [[gnu::always_inline]] float next() {
    if (i_ < gate_) {
      if (i_ < attack_) {
        held_ = static_cast<float>(i_ + 1) / static_cast<float>(attack_);
      } else {
        fall_ *= decay_;
        held_ = sustain_ + (1 - sustain_) * fall_;
      }
    } else {
      held_ *= release_;
    }
    ++i_;
    return held_;
  }

 private:
  int gate_, attack_;
  float sustain_, decay_, release_;
  float held_ = 0, fall_ = 1;
  int i_ = 0;
};

// Length of a note with a damper: the key's length plus the release, but never longer than the
// natural ring of the decay.
inline int dampedLength(const NoteSpec& n, double attack, double decayTau, double releaseTau) {
  const int held = n.gateSamples + dsp::ringSamples(releaseTau, n.sampleRate);
  const int ring =
      static_cast<int>(attack * n.sampleRate) + dsp::ringSamples(decayTau, n.sampleRate);
  return held < ring ? held : ring;
}

inline double clampTo(double v, double lo, double hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

#define ORV_VOICE(name)                \
  int name##Length(const NoteSpec& n); \
  void name##Render(const NoteSpec& n, Samples out);
ORV_VOICE(lead)
ORV_VOICE(brass)
ORV_VOICE(pad)
ORV_VOICE(bass)
ORV_VOICE(funkBass)
ORV_VOICE(epiano)
ORV_VOICE(marimba)
ORV_VOICE(vibes)
ORV_VOICE(pluck)
ORV_VOICE(bell)
ORV_VOICE(chime)
ORV_VOICE(kick)
ORV_VOICE(snare)
ORV_VOICE(clap)
ORV_VOICE(hat)
ORV_VOICE(openHat)
ORV_VOICE(ride)
ORV_VOICE(crash)
ORV_VOICE(shaker)
ORV_VOICE(brush)
ORV_VOICE(rim)
ORV_VOICE(tom)
ORV_VOICE(conga)
ORV_VOICE(cowbell)
ORV_VOICE(woodblock)
ORV_VOICE(paper)
ORV_VOICE(snap)
#undef ORV_VOICE

}  // namespace orv::voices
