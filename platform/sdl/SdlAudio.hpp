#pragma once
// The Audio service on SDL_mixer. Every sound is synthesized by the game's own scores
// (renderSound) and played from memory, each voice on a mixer channel of its own, so
// one sound can sound several times at once and each can be paused by itself.
//
// The effects are short: a worker thread synthesizes them first, in a few tens of
// milliseconds. The music tracks are long (a minute, 5 MB each): the worker synthesizes
// the main track next, while the game starts, and each other track when it is first asked
// for, so a game that never opens the market or the lottery never holds their tracks. A
// track asked for before it is ready counts as playing (and as paused, when paused) and
// starts as soon as it is ready.
//
// Voices of one sound started in the same step (a jackpot's 21 coins) sound together,
// sample for sample: the n-th of them plays at 1/n of the full volume, so that together
// they are louder than one but do not clip into noise.
//
// The device opens on the worker thread too, before it synthesizes anything: finding and
// opening a sound device can take a tenth of a second, which the first frame does not
// wait for. Until it is open the service behaves as before any sound is made: an effect
// is not heard, a track waits.
//
// Without an audio device the game still runs: the service then only keeps time, so
// is-playing answers as if the sounds were heard.

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/RecordingAudio.hpp"

namespace orv::desktop {

class SdlAudio : public Audio {
 public:
  // Voices at first; a jackpot alone starts 21 coin sounds. More are added when all sound,
  // up to room for every effect's most voices and a voice of each track.
  static constexpr int kFirstChannels = 64;
  static constexpr int kMostChannels = [] {
    int channels = 0;
    for (const SoundInfo& s : kSounds) channels += s.isMusic ? 1 : kVoicesPerEffect;
    return channels;
  }();

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Whether the device opened; false while it is still opening (see opening()).
  bool heard() const { return device_ == Device::open; }
  // Whether the worker is still opening the device, as of the last update().
  bool opening() const { return device_ == Device::opening; }
  // Whether the sound is synthesized, so that a play starts it at once.
  bool ready(SoundId sound) const {
    return sounds_[static_cast<std::size_t>(sound)].chunk != nullptr;
  }
  // Once before every step: starts the tracks that have become ready.
  void update();

  void play(SoundId sound) override;
  void pause(SoundId sound) override;
  void resume(SoundId sound) override;
  void stopAll() override;
  bool isPlaying(SoundId sound) const override;
  // The sound's voices on the mixer, paused ones too.
  int voices(SoundId sound) const;

 private:
  struct Sound {
    std::vector<std::int16_t> samples;  // in the device's layout; the chunk points here
    Mix_Chunk* chunk = nullptr;
    // A track asked for before it was ready.
    bool waiting = false;
    bool waitingPaused = false;
    int startedThisStep = 0;  // voices started since the last update
  };
  enum class Device { opening, open, none };
  // On the worker: opens the device and learns its layout.
  bool openDevice();
  // On the main thread, once the worker has opened the device or given up.
  void deviceOpened();
  void deviceMissing();
  void load(std::size_t index, Pcm pcm);
  int startVoice(std::size_t index);
  // The channel of the effect's oldest voice when it sounds its most voices, else -1.
  int oldestVoiceIfFull(std::size_t index) const;
  // Hands a track to the worker, once.
  void want(std::size_t index);
  void work();

  // The main thread's view of the device, moved on by update(); the worker's own is
  // deviceState_. rate_ and outputChannels_ are the worker's until deviceState_ is set.
  Device device_ = Device::opening;
  std::atomic<Device> deviceState_{Device::opening};
  int rate_ = 44100;
  int outputChannels_ = 1;
  std::array<Sound, kSoundCount> sounds_;
  std::vector<int> channelSound_;  // which sound each mixer channel last started, -1 none
  std::vector<std::uint64_t> channelStarted_;  // when each channel started it, in voices
  std::uint64_t voicesStarted_ = 0;

  // Filled by the worker thread; a track's Pcm is the worker's until its flag is set.
  std::array<Pcm, kSoundCount> synthesized_;
  std::array<std::atomic<bool>, kSoundCount> synthesizedReady_{};
  // The tracks asked for (guarded by workMutex_), and the worker's wake-up.
  std::array<bool, kSoundCount> wanted_{};
  bool stopWorker_ = false;
  std::mutex workMutex_;
  std::condition_variable work_;
  std::thread worker_;

  RecordingAudio clockOnly_;  // is-playing by length, when no device opened
};

}  // namespace orv::desktop
