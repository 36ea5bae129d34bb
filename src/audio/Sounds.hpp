#pragma once
// Every sound of the game, synthesized from the scores in this folder.

#include <cstdint>
#include <vector>

#include "engine/Assets.hpp"

namespace orv {

// Mono 16-bit samples.
struct Pcm {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// The sound's length in seconds, known from its score without rendering it.
double soundSeconds(SoundId sound);

// Renders the sound from its score.
Pcm renderSound(SoundId sound, int sampleRate);

}  // namespace orv
