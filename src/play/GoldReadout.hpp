#pragma once
// The purse line, "소지금:" amount "원", at the top left of the screen.

#include "game/GameEntity.hpp"

namespace orv {

class GoldReadout : public GameEntity {
 public:
  static constexpr std::string_view kKind = "goldReadout";
  explicit GoldReadout(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onDraw(Graphics& g) override;
};

}  // namespace orv
