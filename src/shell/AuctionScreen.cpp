#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

void populateAuction(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgAuction);
  world.spawn<GoldReadout>(0, 0, gs);
  spawnBackButton(world, gs);
}

}  // namespace orv
