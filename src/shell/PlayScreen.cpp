#include "play/Bank.hpp"
#include "play/FiverGauge.hpp"
#include "play/GoldReadout.hpp"
#include "play/Joystick.hpp"
#include "play/PlayLayout.hpp"
#include "play/SkillTimer.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

// The joystick comes first: it reads the save file back, and the bank takes its picture
// from the collection level it reads.
void populatePlay(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgPlay);
  world.spawn<Joystick>(0, 0, gs);
  world.spawn<SkillTimer>(0, 0, gs);
  world.spawn<Bank>(playlayout::kBankX, playlayout::kBankY, gs);
  world.spawn<GoldReadout>(0, 0, gs);
  world.spawn<FiverGauge>(playlayout::kGaugeX, playlayout::kGaugeY, gs);
  spawnPlayNavigation(world, gs);
}

}  // namespace orv
