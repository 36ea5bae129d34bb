#pragma once
// The bank in the middle of the play screen. Its picture and opacity follow the collection
// level at the screen's entry; from level 81 the bank gives way to a level picture that
// covers the screen, behind the interface.

#include "game/GameEntity.hpp"

namespace orv {

class Bank : public GameEntity {
 public:
  static constexpr std::string_view kKind = "bank";
  explicit Bank(GameState& gs);

  struct Look {
    SpriteId image;  // SpriteId::none: nothing shown
    double alpha;
  };
  // The bank's own picture for a collection level.
  static Look lookFor(double moneyLv);
  // The level picture for a collection level, drawn from (0, 0); none up to level 80 and
  // above level 130.
  static SpriteId levelPictureFor(double moneyLv);

 protected:
  void onCreate() override;
  void onDraw(Graphics& g) override;
};

}  // namespace orv
