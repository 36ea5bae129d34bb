#include "market/Market.hpp"

#include <array>

#include "market/ProductionPicture.hpp"

namespace orv {
namespace {

constexpr std::array<SpriteId, kProperties> kPictures = {
    SpriteId::spr_production1,  SpriteId::spr_production2, SpriteId::spr_production3,
    SpriteId::spr_production4,  SpriteId::spr_production5, SpriteId::spr_production6,
    SpriteId::spr_production7,  SpriteId::spr_production8, SpriteId::spr_production9,
    SpriteId::spr_production10,
};
// From a street stall to a skyscraper, as the pictures go.
constexpr std::array<std::string_view, kProperties> kNames = {
    "노점", "가게", "카페", "주택", "식당", "아파트", "호텔", "사무실 빌딩", "리조트", "고층 빌딩",
};

}  // namespace

int shownProperty(const GameState& gs) {
  // Written as a negation so that NaN also gives 1 instead of reaching the cast below.
  if (!(gs.production >= 1)) return 1;
  if (gs.production >= kProperties) return kProperties;
  return static_cast<int>(gs.production);
}

bool isOwned(const GameState& gs, int k) {
  return productionOwned(gs, k) != 0;
}

// Expects k from 1 to 10, the range shownProperty returns; the table itself starts at 0.
SpriteId propertyPicture(int k) {
  return kPictures[static_cast<std::size_t>(k - 1)];
}

std::string_view propertyName(int k) {
  return kNames[static_cast<std::size_t>(k - 1)];
}

void showProperty(World& world, GameState& gs) {
  gs.productionPrice = productionPriceOf(gs, shownProperty(gs));
  world.each<ProductionPicture>([](ProductionPicture& picture) { picture.showShown(); });
}

}  // namespace orv
