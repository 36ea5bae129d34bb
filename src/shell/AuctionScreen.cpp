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

}  // namespace orv
