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
  world.spawn<CheatCounter>(otherlayout::kCheatX, otherlayout::kCheatY, gs);
  world.spawn<SoundToggle>(otherlayout::kSoundToggleX, otherlayout::kToggleY, gs);
  world.spawn<BgmToggle>(otherlayout::kBgmToggleX, otherlayout::kToggleY, gs);
  spawnBackButton(world, gs);
}

// The credits and the two toggles; the hidden counter stays hidden.
void describeOther(const World& world, const GameState& gs, ScreenDescription& out) {
  out.title = "기타";
  out.places.push_back(pursePlace(gs));
  if (world.first<Credit>() != nullptr) {
    using namespace otherlayout;
    constexpr double kWidth = 680, kHeight = 560;  // the column of lines under the top bar
    out.places.push_back(textPlace("credits", creditText(), kCreditAxisX - kWidth / 2,
                                   kCreditTopY - 20, kWidth, kHeight));
  }
  if (const SoundToggle* t = world.first<SoundToggle>()) {
    out.places.push_back(placeOver(*t, "sound_toggle", PlaceRole::Toggle, "효과음",
                                   gs.sound == 1 ? placestate::kOn : placestate::kOff));
  }
  if (const BgmToggle* t = world.first<BgmToggle>()) {
    out.places.push_back(placeOver(*t, "bgm_toggle", PlaceRole::Toggle, "배경음",
                                   gs.bgm == 1 ? placestate::kOn : placestate::kOff));
  }
  describeBackButton(world, out.places);
}

namespace {
// A toggle on is the play screen's lit button; off, a face of its own with a mark.
constexpr ReadyImage kOtherImages[] = {{SpriteId::spr_bgOther, 0},
                                       {SpriteId::spr_exit, 0},
                                       {SpriteId::spr_toggleOff, 0},
                                       {SpriteId::spr_button21, 0}};
constexpr SoundId kOtherEffects[] = {SoundId::sou_menu};
}  // namespace

ScreenNeeds otherNeeds() {
  return {kOtherImages, std::size(kOtherImages), kOtherEffects};
}

}  // namespace orv
