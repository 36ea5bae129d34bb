#include "lottery/LottoBgm.hpp"
#include "lottery/LottoBoard.hpp"
#include "lottery/LottoLayout.hpp"
#include "lottery/LottoUp.hpp"
#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

// The six tickets live across screens (made on the boot screen) and show themselves here.
void populateLotto(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgLotto);
  world.spawn<GoldReadout>(0, 0, gs);
  world.spawn<LottoBgm>(0, 0, gs);
  world.spawn<LottoBoard>(lottolayout::kBoardX, lottolayout::kBoardY, gs);
  world.spawn<LottoUp>(lottolayout::kTierButtonX, lottolayout::kTierButtonY, gs);
  spawnBackButton(world, gs);
}

namespace {
constexpr ReadyImage kLottoImages[] = {{SpriteId::spr_bgLotto, 0},    {SpriteId::spr_exit, 0},
                                       {SpriteId::spr_lotto0, 0},     {SpriteId::spr_lotto1, 0},
                                       {SpriteId::spr_lottoBoard, 0}, {SpriteId::spr_button30, 0},
                                       {SpriteId::spr_button31, 0}};
// The tickets' draws (nothing, a prize, a large prize) and the tier button's.
constexpr SoundId kLottoEffects[] = {SoundId::sou_lotto0, SoundId::sou_lotto1, SoundId::sou_lotto2,
                                     SoundId::sou_buy, SoundId::sou_menu};
}  // namespace

ScreenNeeds lottoNeeds() {
  return {kLottoImages, std::size(kLottoImages), kLottoEffects};
}

}  // namespace orv
