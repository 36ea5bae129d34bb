#pragma once
// One upgrade of the shop (moneyUp, autoUp, fiverUp, bounsUp, luckyUp): its name and
// level, the price of the next level, lit when the purse covers that price; a tap buys one
// level. The five differ only by their row of kUpgrades.

#include "game/GameEntity.hpp"
#include "shop/UpgradeTable.hpp"

namespace orv {

class UpgradeButton : public GameEntity {
 public:
  UpgradeButton(GameState& gs, const UpgradeRow& row) : GameEntity(row.kind, gs), row_(row) {}

  const UpgradeRow& row() const { return row_; }

 protected:
  void onCreate() override { chooseImage(); }
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  // Lit while the purse covers the price field; the cap plays no part in it.
  void chooseImage();

  const UpgradeRow& row_;
};

}  // namespace orv
