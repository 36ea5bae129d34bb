#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/CheatCounter.hpp"
#include "shell/Credit.hpp"
#include "shell/Navigation.hpp"
#include "shell/OtherLayout.hpp"
#include "shell/Screens.hpp"
#include "shell/SettingsToggles.hpp"

namespace orv {

void populateOther(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgOther);
  world.spawn<GoldReadout>(0, 0, gs);
  world.spawn<Credit>(0, 0, gs);
  // Stands over the second credit line, at y 280 + 30 = 310.
  world.spawn<CheatCounter>(otherlayout::kCheatX, otherlayout::kCheatY, gs);
  world.spawn<SoundToggle>(otherlayout::kSoundToggleX, otherlayout::kToggleY, gs);
  world.spawn<BgmToggle>(otherlayout::kBgmToggleX, otherlayout::kToggleY, gs);
  spawnBackButton(world, gs);
}

namespace {
// Its toggles are the play screen's buttons.
constexpr ReadyImage kOtherImages[] = {{SpriteId::spr_bgOther, 0},
                                       {SpriteId::spr_exit, 0},
                                       {SpriteId::spr_button20, 0},
                                       {SpriteId::spr_button21, 0}};
constexpr SoundId kOtherEffects[] = {SoundId::sou_menu};
}  // namespace

ScreenNeeds otherNeeds() {
  return {kOtherImages, std::size(kOtherImages), kOtherEffects};
}

}  // namespace orv
