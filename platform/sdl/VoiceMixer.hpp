#pragma once
// The voices the game's sounds play on, mixed into the sound device's stream. Each channel
// plays one sound's samples from its start, at its own volume, and can be paused where it
// is. Voices are added in channel order, each scaled by volume/kFullVolume and clamped to
// 16 bits as soon as it is added, so that a jackpot's many coins clip the same way in
// every run.
//
// Nothing here locks: SdlAudio calls it with the sound device locked, as the device's
// thread calls mix().

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::desktop {

class VoiceMixer {
 public:
  static constexpr int kFullVolume = 128;

  explicit VoiceMixer(int channels) : voices_(static_cast<std::size_t>(channels)) {}

  int channels() const { return static_cast<int>(voices_.size()); }
  // More channels; never fewer.
  void addChannels(int channels);
  // The lowest channel with nothing playing (a paused voice still plays); -1 when all are.
  int freeChannel() const;

  // Starts `samples` (which must outlive the voice) on the channel, unpaused, at
  // `volume` (0..kFullVolume), replacing whatever the channel played.
  void play(int channel, const std::int16_t* samples, std::size_t count, int volume);
  void pause(int channel);
  void resume(int channel);
  void stopAll();
  // Whether the channel has a voice not yet played to its end, paused or not.
  bool playing(int channel) const;
  bool paused(int channel) const;

  // Fills `out` with the next `count` samples of every unpaused voice.
  void mix(std::int16_t* out, std::size_t count);

 private:
  struct Voice {
    const std::int16_t* samples = nullptr;
    std::size_t left = 0;  // samples still to play
    int volume = kFullVolume;
    bool paused = false;
  };
  Voice* voice(int channel);
  const Voice* voice(int channel) const;

  std::vector<Voice> voices_;
};

}  // namespace orv::desktop
