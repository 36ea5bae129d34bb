#include <string>

#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"
#include "shop/ShopLayout.hpp"
#include "shop/UpgradeButton.hpp"

namespace orv {

void populateUpgrade(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgUpgrade);
  world.spawn<GoldReadout>(0, 0, gs);
  for (std::size_t i = 0; i < kUpgrades.size(); ++i) {
    world.spawn<UpgradeButton>(shoplayout::kButtonX, shoplayout::buttonY(static_cast<int>(i)), gs,
                               kUpgrades[i]);
  }
  spawnBackButton(world, gs);
}

void describeUpgrade(const World& world, const GameState& gs, ScreenDescription& out) {
  out.title = "업글";
  out.places.push_back(pursePlace(gs));
  world.forEachLive([&](const Entity& e) {
    for (std::size_t i = 0; i < kUpgrades.size(); ++i) {
      if (e.kind() != kUpgrades[i].kind) continue;
      const auto& b = static_cast<const UpgradeButton&>(e);
      const UpgradeRow& row = b.row();
      std::string_view state = placestate::kTopLevel;
      if (gs.*row.level < row.cap) {
        state = gs.gold >= gs.*row.price ? placestate::kAffordable : placestate::kShort;
      }
      const std::string name =
          std::string(b.label().view()) + " " + std::string(b.priceLine().view());
      out.places.push_back(placeOver(b, "upgrade_" + std::to_string(i + 1), PlaceRole::Button, name,
                                     state, b.sells()));
    }
  });
  describeBackButton(world, out.places);
}

namespace {
constexpr ReadyImage kUpgradeImages[] = {{SpriteId::spr_bgUpgrade, 0},
                                         {SpriteId::spr_exit, 0},
                                         {SpriteId::spr_button0, 0},
                                         {SpriteId::spr_button1, 0}};
constexpr SoundId kUpgradeEffects[] = {SoundId::sou_buy, SoundId::sou_menu};
}  // namespace

ScreenNeeds upgradeNeeds() {
  return {kUpgradeImages, std::size(kUpgradeImages), kUpgradeEffects};
}

}  // namespace orv
