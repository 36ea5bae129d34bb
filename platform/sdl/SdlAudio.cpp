#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orv::desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

}  // namespace

SdlAudio::SdlAudio() {
  // Nothing is synthesized before the first frame: the worker opens the device, makes the
  // effects (all of them in a few tens of milliseconds, before a player's first tap), then
  // the main track, which is asked for on the first step.
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    if (!kSounds[i].isMusic) want(i);
  }
  want(static_cast<std::size_t>(SoundId::sou_bgm1));
  worker_ = std::thread([this] { work(); });
}

SdlAudio::~SdlAudio() {
  {
    const std::lock_guard<std::mutex> lock(workMutex_);
    stopWorker_ = true;
  }
  work_.notify_one();
  worker_.join();
  if (deviceState_.load(std::memory_order_acquire) != Device::open) return;
  Mix_HaltChannel(-1);
  for (Sound& s : sounds_) {
    if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "orvanelle: no sound: " << SDL_GetError() << "\n";
    return false;
  }
  // Mono 16-bit, as the synthesizer makes it; SDL converts for the device.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
    std::cerr << "orvanelle: no sound: " << Mix_GetError() << "\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate_, &format, &outputChannels_) == 0 || format != AUDIO_S16SYS) {
    std::cerr << "orvanelle: no sound: the device takes no 16-bit samples\n";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void SdlAudio::want(std::size_t index) {
  {
    const std::lock_guard<std::mutex> lock(workMutex_);
    if (wanted_[index]) return;
    wanted_[index] = true;
  }
  work_.notify_one();
}

void SdlAudio::work() {
  if (!openDevice()) {
    deviceState_.store(Device::none, std::memory_order_release);
    return;
  }
  deviceState_.store(Device::open, std::memory_order_release);
  std::array<bool, kSoundCount> done{};
  for (;;) {
    std::size_t next = kSoundCount;
    {
      std::unique_lock<std::mutex> lock(workMutex_);
      work_.wait(lock, [&] {
        if (stopWorker_) return true;
        // The lowest first: the effects, then the tracks in the order they were made.
        for (std::size_t i = 0; i < kSoundCount && next == kSoundCount; ++i) {
          if (wanted_[i] && !done[i]) next = i;
        }
        return next != kSoundCount;
      });
      if (stopWorker_) return;
    }
    // With the least room for rendered notes: as fast here, and a track's synthesis works
    // in 2 MB instead of 5.4 besides its samples, while the images are being made too.
    SoundRenderer renderer(static_cast<SoundId>(next), rate_, 0);
    while (!renderer.renderMore(std::size_t{1} << 30)) {
    }
    synthesized_[next] = renderer.take();
#if defined(__GLIBC__)
    // What the synthesis worked in is freed now; hand its pages back, or this thread's
    // allocator keeps them for good.
    malloc_trim(0);
#endif
    done[next] = true;
    synthesizedReady_[next].store(true, std::memory_order_release);
  }
}

void SdlAudio::load(std::size_t index, Pcm pcm) {
  Sound& s = sounds_[index];
  const auto channels = static_cast<std::size_t>(outputChannels_ > 0 ? outputChannels_ : 1);
  if (channels == 1) {
    s.samples = std::move(pcm.samples);  // already the device's layout: no second copy
  } else {
    s.samples.resize(pcm.samples.size() * channels);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
      for (std::size_t c = 0; c < channels; ++c) s.samples[i * channels + c] = pcm.samples[i];
    }
  }
  if (s.samples.empty()) return;
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                              static_cast<Uint32>(s.samples.size() * sizeof(std::int16_t)));
}

void SdlAudio::deviceOpened() {
  device_ = Device::open;
  channelSound_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), -1);
  channelStarted_.assign(channelSound_.size(), 0);
}

void SdlAudio::deviceMissing() {
  device_ = Device::none;
  // The tracks asked for meanwhile keep their time as if heard.
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    Sound& s = sounds_[i];
    if (!s.waiting) continue;
    s.waiting = false;
    clockOnly_.play(static_cast<SoundId>(i));
    if (s.waitingPaused) clockOnly_.pause(static_cast<SoundId>(i));
  }
}

void SdlAudio::update() {
  if (device_ == Device::opening) {
    switch (deviceState_.load(std::memory_order_acquire)) {
      case Device::opening:
        return;
      case Device::open:
        deviceOpened();
        break;
      case Device::none:
        deviceMissing();
        break;
    }
  }
  if (device_ == Device::none) {
    clockOnly_.step();
    clockOnly_.clearOps();  // only its clock is wanted, not a record of the run
    return;
  }
  for (Sound& s : sounds_) s.startedThisStep = 0;
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    Sound& s = sounds_[i];
    if (s.chunk != nullptr) continue;
    if (!synthesizedReady_[i].load(std::memory_order_acquire)) continue;
    load(i, std::move(synthesized_[i]));
    synthesized_[i] = Pcm{};
    if (s.waiting) {
      s.waiting = false;
      const int channel = startVoice(i);
      if (channel >= 0 && s.waitingPaused) Mix_Pause(channel);
    }
  }
}

int SdlAudio::oldestVoiceIfFull(std::size_t index) const {
  if (kSounds[index].isMusic) return -1;
  int count = 0;
  int oldest = -1;
  for (std::size_t c = 0; c < channelSound_.size(); ++c) {
    if (channelSound_[c] != static_cast<int>(index) || !Mix_Playing(static_cast<int>(c))) continue;
    ++count;
    if (oldest < 0 || channelStarted_[c] < channelStarted_[static_cast<std::size_t>(oldest)]) {
      oldest = static_cast<int>(c);
    }
  }
  return count >= kVoicesPerEffect ? oldest : -1;
}

int SdlAudio::startVoice(std::size_t index) {
  Mix_Chunk* chunk = sounds_[index].chunk;
  if (chunk == nullptr) return -1;
  // An effect at its most voices gives its oldest channel to the new one.
  int channel = oldestVoiceIfFull(index);
  if (channel >= 0) Mix_HaltChannel(channel);
  if (channel < 0) channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Every voice is busy: add voices, up to a limit past which a sound is dropped.
    const int now = static_cast<int>(channelSound_.size());
    if (now >= kMostChannels) return -1;
    channelSound_.resize(
        static_cast<std::size_t>(Mix_AllocateChannels(std::min(now * 2, kMostChannels))), -1);
    channelStarted_.resize(channelSound_.size(), 0);
    channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;
  }
  // The volume first, so no part of the voice sounds at the channel's old one.
  const int together = ++sounds_[index].startedThisStep;
  Mix_Volume(channel, MIX_MAX_VOLUME / together);
  if (Mix_PlayChannel(channel, chunk, 0) < 0) return -1;
  channelSound_[static_cast<std::size_t>(channel)] = static_cast<int>(index);
  channelStarted_[static_cast<std::size_t>(channel)] = ++voicesStarted_;
  return channel;
}

void SdlAudio::play(SoundId sound) {
  if (device_ == Device::none) return clockOnly_.play(sound);
  const auto index = static_cast<std::size_t>(sound);
  Sound& s = sounds_[index];
  if (s.chunk == nullptr) {
    // A track not synthesized yet starts once it is; asked twice, it still starts once.
    if (kSounds[index].isMusic) {
      s.waiting = true;
      s.waitingPaused = false;
      want(index);
    }
    return;
  }
  startVoice(index);
}

void SdlAudio::pause(SoundId sound) {
  if (device_ == Device::none) return clockOnly_.pause(sound);
  const auto index = static_cast<int>(sound);
  if (sounds_[static_cast<std::size_t>(index)].waiting) {
    sounds_[static_cast<std::size_t>(index)].waitingPaused = true;
  }
  for (std::size_t c = 0; c < channelSound_.size(); ++c) {
    const int channel = static_cast<int>(c);
    if (channelSound_[c] == index && Mix_Playing(channel) && !Mix_Paused(channel)) {
      Mix_Pause(channel);
    }
  }
}

void SdlAudio::resume(SoundId sound) {
  if (device_ == Device::none) return clockOnly_.resume(sound);
  const auto index = static_cast<int>(sound);
  sounds_[static_cast<std::size_t>(index)].waitingPaused = false;
  for (std::size_t c = 0; c < channelSound_.size(); ++c) {
    const int channel = static_cast<int>(c);
    if (channelSound_[c] == index && Mix_Playing(channel) && Mix_Paused(channel)) {
      Mix_Resume(channel);
    }
  }
}

void SdlAudio::stopAll() {
  if (device_ == Device::none) return clockOnly_.stopAll();
  if (device_ == Device::open) Mix_HaltChannel(-1);
  for (Sound& s : sounds_) s.waiting = false;
}

int SdlAudio::voices(SoundId sound) const {
  if (device_ == Device::none) return clockOnly_.voices(sound);
  int count = 0;
  for (std::size_t c = 0; c < channelSound_.size(); ++c) {
    if (channelSound_[c] == static_cast<int>(sound) && Mix_Playing(static_cast<int>(c))) ++count;
  }
  return count;
}

bool SdlAudio::isPlaying(SoundId sound) const {
  if (device_ == Device::none) return clockOnly_.isPlaying(sound);
  const auto index = static_cast<int>(sound);
  if (sounds_[static_cast<std::size_t>(index)].waiting) return true;
  // A paused channel still counts as playing to the mixer, as the game wants.
  for (std::size_t c = 0; c < channelSound_.size(); ++c) {
    if (channelSound_[c] == index && Mix_Playing(static_cast<int>(c))) return true;
  }
  return false;
}

}  // namespace orv::desktop
