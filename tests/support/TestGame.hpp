#pragma once
// The whole game on the recording platform, in memory, for behaviour tests.

#include <string>
#include <vector>

#include "platform/common/RecordingPlatform.hpp"
#include "support/MemoryStorage.hpp"

namespace orv::test {

class TestGame {
 public:
  MemoryStorage storage;
  RecordingPlatform host{storage, std::uint64_t{7}};
  RecordingGraphics& draws = host.graphics;
  RecordingAudio& sounds = host.audio;
  RecordingQuestion& question = host.question;
  RecordingDisplay& display = host.display;
  BannerStandIn& banner = host.banner;
  RecordingSystem& system = host.system;
  Game game{host.platform, 7};

  GameState& gs() { return game.state(); }
  World& world() { return game.world(); }

  // Boots to the play screen (from whatever storage holds).
  void start() { game.start(); }

  // Runs steps with no input.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) stepWith(InputFrame{});
  }
  void stepWith(const InputFrame& input) { host.step(game, input); }
  // One step in which touch point `p` goes down at (x, y).
  void tap(double x, double y, int p = 0) {
    InputFrame in;
    in.points[p] = {true, true, x, y};
    stepWith(in);
  }
  void back() {
    InputFrame in;
    in.backPressed = true;
    stepWith(in);
  }

  int count(std::string_view kind) const { return game.world().count(kind); }
  // Texts drawn in the last step.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& d : draws) {
      if (d.kind == RecordingGraphics::Draw::Kind::text) out.push_back(d.text);
    }
    return out;
  }
  // Names of the sounds played since the last call.
  std::vector<std::string> soundsPlayed() {
    std::vector<std::string> out;
    for (const auto& op : sounds.takeOps()) {
      if (op.kind == RecordingAudio::Op::play) out.emplace_back(soundName(op.sound));
    }
    return out;
  }
};

}  // namespace orv::test
