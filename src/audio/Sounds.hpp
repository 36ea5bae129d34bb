#pragma once
// Every sound of the game, synthesized from the scores in src/audio/scores.
//
// Rendering is deterministic: the same sound at the same rate gives the same samples on every
// build, desktop and WebAssembly alike, and nothing is kept between calls.
//
// Cost, on one core of a desktop machine (benchmarks/audio_bench.cpp): the nine effects take about
// 30 ms together; a music track of 78 to 87 seconds takes about 0.1 s at 22050 Hz and 0.15 to
// 0.3 s at 44100 Hz, and about 0.2 to 0.3 s at 32000 Hz in the size-optimized WebAssembly
// build. A cheap phone may be several times slower, so a front end that must not hold up a
// frame can render a track in slices with SoundRenderer:
//
//   SoundRenderer track(SoundId::sou_bgm1, 32000);
//   // each frame:
//   if (track.renderMore(100000)) { Pcm pcm = track.take(); /* hand it to the mixer */ }
//
// Memory while a sound renders: its 16-bit samples, which take() hands over without a copy, and
// a working set that does not grow with the sound's length: the note store (kNoteStoreBytes),
// a mix window of 8 bytes a sample as long as the longest note (1.3 MB for a 3.6 s note at
// 44100 Hz) and about 100 bytes a note. For the tracks, about 5 MB at 22050 Hz to 5.7 MB at
// 44100 Hz.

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
  // The rendered notes kept for their next use, in bytes; never less than the longest note.
  static constexpr std::size_t kNoteStoreBytes = std::size_t{4} << 20;

  // `noteStoreBytes` as below; 0 keeps room for the longest note only, which renders the
  // game's sounds about as fast on a desktop core in 2 MB instead of 5.4 for a track.
  SoundRenderer(SoundId sound, int sampleRate, std::size_t noteStoreBytes = kNoteStoreBytes);
  // Any score (audio/Score.hpp), which must outlive the renderer: for tools and tests, which
  // may set the size of the note store too (it changes only the speed).
  SoundRenderer(const Score& score, int sampleRate, std::size_t noteStoreBytes = kNoteStoreBytes);
  ~SoundRenderer();
  SoundRenderer(SoundRenderer&&) noexcept;
  SoundRenderer& operator=(SoundRenderer&&) noexcept;

  // Does about `work` samples' worth of rendering; true once the sound is complete.
  bool renderMore(std::size_t work);
  bool done() const;
  // 0 at the start to 1 when done, by the work done so far.
  double progress() const;
  // The finished sound, once done() (before that, no samples); the renderer is empty afterwards.
  Pcm take();
  // The most memory the rendering works in, in bytes, besides the finished sound's samples.
  std::size_t peakWorkingBytes() const { return workingBytes_; }

 private:
  struct Job;
  std::unique_ptr<Job> job_;
  std::size_t workingBytes_ = 0;
};

}  // namespace orv
