#include <string>

#include "market/AuctionArrows.hpp"
#include "market/AuctionBgm.hpp"
#include "market/AuctionBuy.hpp"
#include "market/Market.hpp"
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

// The shown property (its picture and status), the arrows, the buy or sell button.
void describeAuction(const World& world, const GameState& gs, ScreenDescription& out) {
  out.title = "경매";
  out.places.push_back(pursePlace(gs));
  const int k = shownProperty(gs);
  const bool owned = isOwned(gs, k);
  if (const ProductionPicture* picture = world.first<ProductionPicture>()) {
    Place p = placeOver(*picture, "property", PlaceRole::Text,
                        std::string(propertyName(k)) + " (" + std::to_string(k) + "/" +
                            std::to_string(kProperties) + ")",
                        ProductionPicture::statusLine(gs));
    out.places.push_back(p);
  }
  if (const AuctionLeft* left = world.first<AuctionLeft>()) {
    out.places.push_back(
        placeOver(*left, "auction_left", PlaceRole::Button, "이전 매물", {}, gs.production > 1));
  }
  if (const AuctionRight* right = world.first<AuctionRight>()) {
    out.places.push_back(placeOver(*right, "auction_right", PlaceRole::Button, "다음 매물", {},
                                   gs.production < kProperties));
  }
  if (const AuctionBuy* buy = world.first<AuctionBuy>()) {
    const bool covered = gs.gold >= gs.productionPrice;
    const std::string name =
        std::string(owned ? "팔기 " : "사기 ") + std::string(AuctionBuy::priceLine(gs).view());
    const std::string_view state =
        owned ? placestate::kOwned : (covered ? placestate::kAffordable : placestate::kShort);
    out.places.push_back(
        placeOver(*buy, "auction_buy", PlaceRole::Button, name, state, owned || covered));
  }
  describeBackButton(world, out.places);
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
