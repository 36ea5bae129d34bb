#include "market/AuctionArrows.hpp"
#include "market/AuctionBgm.hpp"
#include "market/AuctionBuy.hpp"
#include "market/MarketLayout.hpp"
#include "market/ProductionPicture.hpp"
#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

void populateAuction(World& world, GameState& gs) {
  using namespace marketlayout;
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgAuction);
  world.spawn<GoldReadout>(0, 0, gs);
  // The picture first: the left arrow shows property 1 on it as it is created.
  world.spawn<ProductionPicture>(kPictureX, kPictureY, gs);
  world.spawn<AuctionLeft>(kLeftArrowX, kArrowY, gs);
  world.spawn<AuctionRight>(kRightArrowX, kArrowY, gs);
  world.spawn<AuctionBuy>(kBuyX, kBuyY, gs);
  world.spawn<AuctionBgm>(0, 0, gs);
  spawnBackButton(world, gs);
}

namespace {
using S = SpriteId;
// The first property, the arrows and the buy button, then the other properties.
constexpr ReadyImage kAuctionImages[] = {
    {S::spr_bgAuction, 0},    {S::spr_exit, 0},        {S::spr_production1, 0},
    {S::spr_right0, 0},       {S::spr_right1, 0},      {S::spr_button30, 0},
    {S::spr_button31, 0},     {S::spr_production2, 0}, {S::spr_production3, 0},
    {S::spr_production4, 0},  {S::spr_production5, 0}, {S::spr_production6, 0},
    {S::spr_production7, 0},  {S::spr_production8, 0}, {S::spr_production9, 0},
    {S::spr_production10, 0},
};
constexpr SoundId kAuctionEffects[] = {SoundId::sou_buy, SoundId::sou_menu};
}  // namespace

ScreenNeeds auctionNeeds() {
  return {kAuctionImages, 7, kAuctionEffects};
}

}  // namespace orv
