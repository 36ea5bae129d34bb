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
  // Row i is centred at y 300 + 185 * i, so the fifth stands at 1040.
  for (std::size_t i = 0; i < kUpgrades.size(); ++i) {
    world.spawn<UpgradeButton>(shoplayout::kButtonX, shoplayout::buttonY(static_cast<int>(i)), gs,
                               kUpgrades[i]);
  }
  spawnBackButton(world, gs);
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
