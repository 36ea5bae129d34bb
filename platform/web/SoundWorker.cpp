// The sound renderer of the browser build, on its own in a Web Worker (site/js/sound-worker.js),
// so every sound is synthesized off the page's thread and no frame waits for it.

#include <emscripten/emscripten.h>

#include <cstdint>

#include "Orvanelle.hpp"

// The finished samples go to the worker's script while they are still in this heap: it copies
// them out in parts for the page, and the heap frees them as soon as this returns, so it never
// holds a sound twice.
EM_JS(void, orv_sound_rendered, (int sound, const std::int16_t* samples, int count, int rate),
      { Module.onRendered(sound, HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate); });

extern "C" {

// Renders the sound and hands its samples to Module.onRendered; 0 for a sound that is not one.
// The notes are kept only as long as the longest: a track renders about as fast in a heap
// 3.4 MB smaller, which the worker holds for as long as it runs.
EMSCRIPTEN_KEEPALIVE int orv_sound_render(int sound, int sampleRate) {
  if (sound < 0 || sound >= static_cast<int>(orv::kSoundCount) || sampleRate <= 0) return 0;
  orv::SoundRenderer renderer(static_cast<orv::SoundId>(sound), sampleRate, 0);
  while (!renderer.renderMore(std::size_t{1} << 30)) {
  }
  const orv::Pcm pcm = renderer.take();
  orv_sound_rendered(sound, pcm.samples.data(), static_cast<int>(pcm.samples.size()),
                     pcm.sampleRate);
  return 1;
}
}
