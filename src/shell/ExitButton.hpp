#pragma once
// The exit button: on the play screen it asks "떠나시겠습니까?" and ends the game 30 steps
// (1 s) after a yes, through the main controller's countdown; on every other screen
// ("뒤 로") it leads back to the play screen.
// Every tap saves, last, whatever the answer.

#include "game/GameEntity.hpp"

namespace orv {

class ExitButton : public GameEntity {
 public:
  static constexpr std::string_view kKind = "exitButton";

  explicit ExitButton(GameState& gs) : GameEntity(kKind, gs) { sprite = SpriteId::spr_exit; }

 protected:
  void onTap(int point) override;
  void onDraw(Graphics& g) override;
};

// The exit button's label, which the quit button shares: "나가기" on the play screen,
// "뒤 로" on every other.
std::string_view exitLabel(const World& world);

}  // namespace orv
