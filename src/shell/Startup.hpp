#pragma once
// Runs once, on the boot screen: brings the saved game in, sets the values that are never
// saved, repairs the jackpot multiplier, fills the unit words and moves to the play screen.

#include "game/GameEntity.hpp"

namespace orv {

class Startup : public GameEntity {
 public:
  static constexpr std::string_view kKind = "startup";
  explicit Startup(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
};

}  // namespace orv
