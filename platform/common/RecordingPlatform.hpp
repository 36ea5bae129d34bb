#pragma once
// The recording platform, wired once: every service but the storage, recording what the game
// does. The headless runner, the tests, the soak and the fuzz targets run the game on it
// alone; the desktop's script mode wraps its real services in it (Host).

#include <cstdint>
#include <optional>

#include "Orvanelle.hpp"
#include "platform/common/BannerStandIn.hpp"
#include "platform/common/RecordingAudio.hpp"
#include "platform/common/RecordingDisplay.hpp"
#include "platform/common/RecordingGraphics.hpp"
#include "platform/common/RecordingQuestion.hpp"
#include "platform/common/RecordingSystem.hpp"

namespace orv {

class RecordingPlatform {
 public:
  // Real services to pass draws and sounds on to, and to use in place of the display, the
  // banner and the system; those left out are the recording platform's own.
  struct Host {
    Graphics* graphics = nullptr;
    Audio* audio = nullptr;
    Display* display = nullptr;
    Banner* banner = nullptr;
    System* system = nullptr;
  };

  // `seed` fixes the system's entropy, so a run repeats; without one it is the machine's.
  RecordingPlatform(Storage& storage, std::optional<std::uint64_t> seed);
  RecordingPlatform(Storage& storage, std::optional<std::uint64_t> seed, Host host);
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  // Before each step: the last step's draws are forgotten and a step of sound time passes.
  void beginStep() {
    graphics.beginStep();
    audio.step();
  }
  // beginStep, then the game's step.
  void step(Game& game, const InputFrame& input) {
    beginStep();
    game.step(input);
  }

  RecordingGraphics graphics;
  RecordingAudio audio;
  RecordingQuestion question;
  RecordingDisplay display;
  BannerStandIn banner;
  RecordingSystem system;
  Platform platform;
};

}  // namespace orv
