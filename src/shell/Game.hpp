#pragma once
// The whole game over one platform: the one GameState, the random source and the world
// with its screens. A front end makes one, calls start() once and step() kStepsPerSecond times a
// second, and suspend() wherever its host can vanish.

#include <cstdint>

#include "engine/Input.hpp"
#include "engine/Platform.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "shell/HaveReady.hpp"
#include "state/GameState.hpp"

namespace orv {

class Game {
 public:
  // `seed` starts the random source; reseeding then mixes in platform.system.entropy().
  Game(Platform& platform, std::uint64_t seed);

  // The boot screen: start-up runs, and the play screen is there for the first step.
  void start();
  void step(const InputFrame& input) { world_.step(input); }
  bool ended() const { return world_.ended(); }
  // The host may go away now (window closed, page hidden, a signal): the same save as the
  // exit button's. Nothing once the game has ended, which keeps its own rule of no save.
  void suspend();

  // What to have ready, in order, for the game as it stands: after start(), for the loaded
  // save (see HaveReady.hpp).
  HaveReady haveReady() const { return orv::haveReady(state_); }

  GameState& state() { return state_; }
  World& world() { return world_; }
  const World& world() const { return world_; }
  Random& random() { return random_; }

 private:
  GameState state_;
  Random random_;
  World world_;
};

}  // namespace orv
