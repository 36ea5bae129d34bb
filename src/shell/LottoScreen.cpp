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

}  // namespace orv
