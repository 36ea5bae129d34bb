#pragma once
// Every sound of the game, synthesized from the scores in src/audio/scores.
//
// Rendering is deterministic: the same sound at the same rate gives the same samples on every
// build, desktop and WebAssembly alike, and nothing is kept between calls.
//
// Cost (one core of a desktop machine, see bench/audio_bench.cpp): an effect takes well under a
// millisecond; a music track of 60 to 90 seconds takes tens of milliseconds at 22050 Hz and
// about twice that at 44100 Hz. A phone running the WebAssembly build may be ten times slower,
// so a front end that must not stall a frame can render a track in slices with SoundRenderer:
//
//   SoundRenderer track(SoundId::sou_bgm1, 22050);
//   // each frame:
//   if (track.renderMore(200000)) { Pcm pcm = track.take(); /* hand it to the mixer */ }

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Assets.hpp"

namespace orv {

struct Score;

// Mono 16-bit samples.
struct Pcm {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// The sound's length in seconds, known from its score without rendering it. renderSound gives
// exactly soundSamples(sound, rate) samples, that is this length rounded to whole samples.
double soundSeconds(SoundId sound);
std::size_t soundSamples(SoundId sound, int sampleRate);

// Renders the sound from its score, all at once.
Pcm renderSound(SoundId sound, int sampleRate);

// Renders one sound a slice at a time. Work is counted in samples synthesized: a note sample
// of one instrument, or one sample of the final mix. Slices of any size give the same result
// as renderSound.
class SoundRenderer {
 public:
  SoundRenderer(SoundId sound, int sampleRate);
  // Any score (audio/Score.hpp), which must outlive the renderer: for tools and tests.
  SoundRenderer(const Score& score, int sampleRate);
  ~SoundRenderer();
  SoundRenderer(SoundRenderer&&) noexcept;
  SoundRenderer& operator=(SoundRenderer&&) noexcept;

  // Does about `work` samples' worth of rendering; true once the sound is complete.
  bool renderMore(std::size_t work);
  bool done() const;
  // 0 at the start to 1 when done, by the work done so far.
  double progress() const;
  // The finished sound, once done(); the renderer is empty afterwards.
  Pcm take();

 private:
  struct Job;
  std::unique_ptr<Job> job_;
};

}  // namespace orv
