#pragma once
// Buys the shown property, or sells it back when it is owned, always at the cached price
// productionPrice. Every tap, even one that cannot buy, saves, reloads and refreshes that
// price.

#include "game/GameEntity.hpp"

namespace orv {

class AuctionBuy : public GameEntity {
 public:
  static constexpr std::string_view kKind = "auctionBuy";
  explicit AuctionBuy(GameState& gs) : GameEntity(kKind, gs) {}

  // A sale raises the property's price by a tenth of that price, rounded to whole won
  // (halves away from zero: a tenth of 1005 adds 101).
  static double raisedOnSale(double price);

 protected:
  void onCreate() override { chooseImage(); }
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  // Lit when the purse covers the cached price, or when there is something to sell.
  void chooseImage();
};

}  // namespace orv
