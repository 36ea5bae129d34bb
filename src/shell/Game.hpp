#pragma once
// The whole game over one platform: the one GameState, the random source and the world
// with its screens. A front end makes one, calls start() once and step() kStepsPerSecond times a
// second, and suspend() wherever its host can vanish.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/Platform.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "shell/HaveReady.hpp"
#include "shell/KeyFocus.hpp"
#include "shell/ScreenDescription.hpp"
#include "state/GameState.hpp"

namespace orv {

class Game {
 public:
  // `seed` starts the random source; reseeding then mixes in platform.system.entropy().
  Game(Platform& platform, std::uint64_t seed);

  // The boot screen: start-up runs, and the play screen is there for the first step.
  void start();
  // One step. The keyboard's part of the input (focusMoves, activatePressed) and a press()
  // asked since the last step become a tap at the place's centre, among the touches of the
  // step, so they follow every rule a touch does.
  void step(const InputFrame& input);
  bool ended() const { return world_.ended(); }
  // The host may go away now (window closed, page hidden, a signal): the same save as the
  // exit button's. Nothing once the game has ended, which keeps its own rule of no save.
  void suspend();

  // What to have ready, in order, for the game as it stands: after start(), for the loaded
  // save (see HaveReady.hpp).
  HaveReady haveReady() const { return orv::haveReady(state_); }

  // What the screen offers now (ScreenDescription.hpp): cheap enough for every step.
  ScreenDescription describe() const;
  // The lines to say since the last call (a jackpot ready, a thief, a lottery result, a
  // purchase or a sale, a screen opened); empty most steps.
  std::vector<std::string> takeAnnouncements() { return world_.takeAnnouncements(); }
  // A tap at the centre of place `id` of the current screen, in the next step; nothing when
  // the screen has no such place then.
  void press(std::string_view id) { pressed_ = id; }
  // The place the keyboard's focus is on, "" for none.
  const std::string& focusedPlace() const { return focus_.id(); }

  GameState& state() { return state_; }
  World& world() { return world_; }
  const World& world() const { return world_; }
  Random& random() { return random_; }

 private:
  GameState state_;
  Random random_;
  World world_;
  KeyFocus focus_;
  std::string pressed_;  // the id press() asked for, until the next step
  ScreenId shownScreen_ = -1;
  // What the last description said, but its boxes, and its revision.
  mutable std::string describedKey_;
  mutable std::uint64_t revision_ = 0;
};

}  // namespace orv
