#pragma once
// The market's two arrows, browsing properties 1 to 10. Every tap shows the property again,
// so it also brings the cached price up to date, even at the end where nothing moves.

#include "game/GameEntity.hpp"

namespace orv {

// The previous property. Created as the market opens: it starts the browse at property 1.
// It draws the right arrow's images mirrored.
class AuctionLeft : public GameEntity {
 public:
  static constexpr std::string_view kKind = "auctionLeft";
  explicit AuctionLeft(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  void chooseImage();
};

// The next property.
class AuctionRight : public GameEntity {
 public:
  static constexpr std::string_view kKind = "auctionRight";
  explicit AuctionRight(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override { chooseImage(); }
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  void chooseImage();
};

}  // namespace orv
