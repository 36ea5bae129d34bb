#pragma once
// The purse line, "소지금:" amount "원", at the top left of the screen.

#include "engine/FixedText.hpp"
#include "game/GameEntity.hpp"
#include "shell/ScreenDescription.hpp"

namespace orv {

// "소지금:1만3750원", as drawn.
FixedText<96> purseLine(const GameState& gs);
// The purse line as a text place, over the box the widest line takes.
Place pursePlace(const GameState& gs);

class GoldReadout : public GameEntity {
 public:
  static constexpr std::string_view kKind = "goldReadout";
  explicit GoldReadout(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onDraw(Graphics& g) override;
};

}  // namespace orv
