#include "audio/Sounds.hpp"

#include <cmath>

namespace orv {

// First cut until the scores land: a short tone per effect, a long hum per track.
double soundSeconds(SoundId sound) { return isMusic(sound) ? 60.0 : 0.3; }

Pcm renderSound(SoundId sound, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  const auto n = static_cast<std::size_t>(soundSeconds(sound) * sampleRate);
  pcm.samples.resize(n);
  const double freq = 440.0 + 40.0 * static_cast<int>(sound);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    pcm.samples[i] = static_cast<std::int16_t>(3000 * std::sin(2 * M_PI * freq * t));
  }
  return pcm;
}

}  // namespace orv
