/*
 * Each channel is a cursor into samples the mixer does not own: play() sets it, and mix() moves it
 * on and shortens what is left. A channel is busy while samples are left, so a voice that reaches
 * its end frees its channel with no further call. A channel number out of range is ignored, or
 * reads as not playing.
 */
#include "platform/sdl/VoiceMixer.hpp"

#include <algorithm>

namespace orv::desktop {

VoiceMixer::Voice* VoiceMixer::voice(int channel) {
  if (channel < 0 || channel >= channels()) return nullptr;
  return &voices_[static_cast<std::size_t>(channel)];
}

const VoiceMixer::Voice* VoiceMixer::voice(int channel) const {
  if (channel < 0 || channel >= channels()) return nullptr;
  return &voices_[static_cast<std::size_t>(channel)];
}

// Growing may move the voices in memory, so no pointer from voice() may be kept across this call.
void VoiceMixer::addChannels(int channels) {
  if (channels > this->channels()) voices_.resize(static_cast<std::size_t>(channels));
}

int VoiceMixer::freeChannel() const {
  for (int c = 0; c < channels(); ++c) {
    if (!playing(c)) return c;
  }
  return -1;
}

void VoiceMixer::play(int channel, const std::int16_t* samples, std::size_t count, int volume) {
  Voice* v = voice(channel);
  if (v == nullptr) return;
  *v = Voice{samples, samples != nullptr ? count : 0, std::clamp(volume, 0, kFullVolume), false};
}

void VoiceMixer::pause(int channel) {
  if (Voice* v = voice(channel)) v->paused = true;
}

void VoiceMixer::resume(int channel) {
  if (Voice* v = voice(channel)) v->paused = false;
}

void VoiceMixer::stopAll() {
  for (Voice& v : voices_) v = Voice{};
}

bool VoiceMixer::playing(int channel) const {
  const Voice* v = voice(channel);
  return v != nullptr && v->left > 0;
}

bool VoiceMixer::paused(int channel) const {
  const Voice* v = voice(channel);
  return v != nullptr && v->left > 0 && v->paused;
}

void VoiceMixer::mix(std::int16_t* out, std::size_t count) {
  std::fill_n(out, count, std::int16_t{0});
  for (Voice& v : voices_) {
    if (v.left == 0 || v.paused) continue;
    const std::size_t n = std::min(count, v.left);
    // A voice at no volume adds nothing, but moves on as a heard one would.
    for (std::size_t i = 0; i < n && v.volume > 0; ++i) {
      // The sum is an int, so it can pass 16 bits before the clamp: 20000 at volume 64 adds 10000,
      // which onto 30000 makes 40000, stored as 32767.
      const int sample = v.samples[i] * v.volume / kFullVolume;
      out[i] = static_cast<std::int16_t>(std::clamp(out[i] + sample, -32768, 32767));
    }
    v.samples += n;
    v.left -= n;
  }
}

}  // namespace orv::desktop
