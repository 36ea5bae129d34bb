#pragma once
// The recording platform's Audio: remembers sound operations for the script runner's sounds
// command. Standing alone it also keeps time: a sound sounds for its length in steps
// (advanced by step()), so is-playing answers as on a real device. With a real Audio inside
// (the desktop's script mode) it passes every call on and that one keeps the time.

#include <cstddef>
#include <vector>

#include "Orvanelle.hpp"

namespace orv {

class RecordingAudio : public Audio {
 public:
  struct Op {
    enum Kind { play, pause, resume, stopAll } kind;
    SoundId sound;
  };

  // Room for the voices of a busy moment (a jackpot's coins over a raid and the music), so
  // that keeping time allocates nothing step after step.
  static constexpr std::size_t kVoicesKept = 64;
  explicit RecordingAudio(Audio* inner = nullptr) : inner_(inner) {
    if (inner_ == nullptr) voices_.reserve(kVoicesKept);
  }

  // One step passes for every voice that is not paused.
  void step();
  // The operations since the last call, oldest first.
  std::vector<Op> takeOps();
  // Forgets them, keeping the memory (for long runs that never read them).
  void clearOps() { ops_.clear(); }

  void play(SoundId sound) override;
  void pause(SoundId sound) override;
  void resume(SoundId sound) override;
  void stopAll() override;
  bool isPlaying(SoundId sound) const override;
  // The voices of the sound this clock keeps (standing alone), paused ones too.
  int voices(SoundId sound) const;

 private:
  struct Voice {
    SoundId sound;
    long long stepsLeft;
    bool paused;
  };
  Audio* inner_;
  std::vector<Op> ops_;
  std::vector<Voice> voices_;
};

}  // namespace orv
