#pragma once
// Ends the program at once: no question, no sound, no save. What changed since the last
// save is lost, so it stands only where a player does not reach by accident (see
// Navigation.cpp).

#include "game/GameEntity.hpp"

namespace orv {

class QuitButton : public GameEntity {
 public:
  static constexpr std::string_view kKind = "quitButton";
  explicit QuitButton(GameState& gs) : GameEntity(kKind, gs) { sprite = SpriteId::spr_quit; }

 protected:
  void onTap(int point) override;
  void onDraw(Graphics& g) override;
};

}  // namespace orv
