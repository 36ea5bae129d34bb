// The sound renderer of the browser build, on its own in a Web Worker (site/js/sound-worker.js),
// so a music track is synthesized off the page's thread and no frame waits for it.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Orvanelle.hpp"

extern "C" {

// The sound's samples in a malloc'd block the caller frees, their number in *count; null
// for a sound that is not one.
EMSCRIPTEN_KEEPALIVE std::int16_t* orv_sound_render(int sound, int sampleRate, int* count) {
  *count = 0;
  if (sound < 0 || sound >= static_cast<int>(orv::kSoundCount) || sampleRate <= 0) return nullptr;
  const orv::Pcm pcm = orv::renderSound(static_cast<orv::SoundId>(sound), sampleRate);
  const std::size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
  auto* out = static_cast<std::int16_t*>(std::malloc(bytes > 0 ? bytes : 1));
  if (out == nullptr) return nullptr;
  if (bytes > 0) std::memcpy(out, pcm.samples.data(), bytes);
  *count = static_cast<int>(pcm.samples.size());
  return out;
}
}
