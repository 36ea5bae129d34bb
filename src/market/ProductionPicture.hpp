#pragma once
// The shown property's picture, with "소유중" (owned) or "판매중" (for sale) under it.

#include "game/GameEntity.hpp"

namespace orv {

class ProductionPicture : public GameEntity {
 public:
  static constexpr std::string_view kKind = "productionPicture";
  explicit ProductionPicture(GameState& gs) : GameEntity(kKind, gs) {}

  // Takes the picture of the property now shown.
  void showShown();

 protected:
  void onCreate() override { showShown(); }
  void onDraw(Graphics& g) override;
  // A picture, not a button: taps on it go nowhere.
  bool hitTest(double, double) const override { return false; }
};

}  // namespace orv
