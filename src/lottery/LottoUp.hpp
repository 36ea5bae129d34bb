#pragma once
// The tier button: sells the second lottery tier for 10000000000 won once the collection
// level has reached 100. It exists only while the tier is 1, and never saves.

#include "game/GameEntity.hpp"

namespace orv {

class LottoUp : public GameEntity {
 public:
  static constexpr std::string_view kKind = "lottoUp";
  static constexpr double kTier2Price = 10000000000;  // 100억
  static constexpr double kFromMoneyLv = 100;

  explicit LottoUp(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  void chooseImage();
};

}  // namespace orv
