#pragma once
// A screen's background picture, behind everything else.

#include "game/GameEntity.hpp"

namespace orv {

class Backdrop : public GameEntity {
 public:
  static constexpr std::string_view kKind = "backdrop";
  static constexpr int kDepth = 1000;

  Backdrop(GameState& gs) : GameEntity(kKind, gs) { depth = kDepth; }
  // Which picture; set right after spawning.
  Backdrop& show(SpriteId picture) {
    sprite = picture;
    return *this;
  }

 protected:
  // The background takes no taps of its own: a tap on it is a tap on the screen.
  bool hitTest(double, double) const override { return false; }
};

}  // namespace orv
