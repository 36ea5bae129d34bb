#include "platform/common/RecordingAudio.hpp"

#include <algorithm>
#include <cmath>

namespace orv {

void RecordingAudio::step() {
  for (Voice& v : voices_) {
    if (!v.paused) --v.stepsLeft;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.stepsLeft <= 0; });
}

std::vector<RecordingAudio::Op> RecordingAudio::takeOps() {
  std::vector<Op> ops;
  ops.swap(ops_);
  return ops;
}

void RecordingAudio::play(SoundId sound) {
  ops_.push_back({Op::play, sound});
  if (inner_) {
    inner_->play(sound);
    return;
  }
  const auto steps = static_cast<long long>(std::ceil(soundSeconds(sound) * kStepsPerSecond));
  if (!isMusic(sound) && voices(sound) >= kVoicesPerEffect) {
    // The voices are kept in the order they started: the first of this sound is its oldest.
    voices_.erase(std::find_if(voices_.begin(), voices_.end(),
                               [sound](const Voice& v) { return v.sound == sound; }));
  }
  voices_.push_back({sound, steps < 1 ? 1 : steps, false});
}

int RecordingAudio::voices(SoundId sound) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [sound](const Voice& v) { return v.sound == sound; }));
}

void RecordingAudio::pause(SoundId sound) {
  ops_.push_back({Op::pause, sound});
  if (inner_) return inner_->pause(sound);
  for (Voice& v : voices_) {
    if (v.sound == sound) v.paused = true;
  }
}

void RecordingAudio::resume(SoundId sound) {
  ops_.push_back({Op::resume, sound});
  if (inner_) return inner_->resume(sound);
  for (Voice& v : voices_) {
    if (v.sound == sound) v.paused = false;
  }
}

void RecordingAudio::stopAll() {
  ops_.push_back({Op::stopAll, SoundId::sou_coin});
  if (inner_) return inner_->stopAll();
  voices_.clear();
}

bool RecordingAudio::isPlaying(SoundId sound) const {
  if (inner_) return inner_->isPlaying(sound);
  for (const Voice& v : voices_) {
    // A paused voice still counts as playing: pausing only halts its countdown.
    if (v.sound == sound) return true;
  }
  return false;
}

}  // namespace orv
