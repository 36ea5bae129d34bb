/*
 * Dispatches each instrument to its own pair of voice functions through a table indexed by the
 * enum's value. A caller asks noteSamples for the length, provides a buffer of at most that size,
 * and renderNote fills it and fades its end.
 */
#include "audio/Instruments.hpp"

#include <array>

#include "audio/Voices.hpp"

namespace orv {

namespace {

struct Voice {
  int (*length)(const NoteSpec&);
  void (*render)(const NoteSpec&, voices::Samples);
};

#define ORV_VOICE(name) \
  { voices::name##Length, voices::name##Render }
// In the order of the Instrument enum.
constexpr std::array<Voice, 27> kVoices = {{
    ORV_VOICE(lead),      ORV_VOICE(brass),  ORV_VOICE(pad),     ORV_VOICE(bass),
    ORV_VOICE(funkBass),  ORV_VOICE(epiano), ORV_VOICE(marimba), ORV_VOICE(vibes),
    ORV_VOICE(pluck),     ORV_VOICE(bell),   ORV_VOICE(chime),   ORV_VOICE(kick),
    ORV_VOICE(snare),     ORV_VOICE(clap),   ORV_VOICE(hat),     ORV_VOICE(openHat),
    ORV_VOICE(ride),      ORV_VOICE(crash),  ORV_VOICE(shaker),  ORV_VOICE(brush),
    ORV_VOICE(rim),       ORV_VOICE(tom),    ORV_VOICE(conga),   ORV_VOICE(cowbell),
    ORV_VOICE(woodblock), ORV_VOICE(paper),  ORV_VOICE(snap),
}};
#undef ORV_VOICE
// Ties the table's declared size to the enum's last value; the order of the entries is not
// checked.
static_assert(kVoices.size() == static_cast<std::size_t>(Instrument::snap) + 1);

}  // namespace

int noteSamples(Instrument instrument, const NoteSpec& note) {
  const int n = kVoices[static_cast<std::size_t>(instrument)].length(note);
  return n < 1 ? 1 : n;
}

void renderNote(Instrument instrument, const NoteSpec& note, std::span<float> out) {
  kVoices[static_cast<std::size_t>(instrument)].render(note,
                                                       voices::Samples{out.data(), out.size()});
  // The envelopes have fallen 50 dB by the end; this short fade takes the last trace to zero.
  const std::size_t fade = out.size() / 4 < 64 ? out.size() / 4 : 64;
  // Counts back from the end of `out`, so a note cut short fades too. With 10 samples the fade is
  // 2: the last is multiplied by 0, the one before by 1/2. Under 4 samples nothing fades.
  for (std::size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace orv
