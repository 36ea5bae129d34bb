#include "play/GoldReadout.hpp"
#include "play/Joystick.hpp"
#include "play/SkillTimer.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

void populatePlay(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgPlay);
  world.spawn<Joystick>(0, 0, gs);
  world.spawn<SkillTimer>(0, 0, gs);
  world.spawn<GoldReadout>(0, 0, gs);
  spawnPlayNavigation(world, gs);
}

}  // namespace orv
