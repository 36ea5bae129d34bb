#include "lottery/LottoTicket.hpp"
#include "shell/Admod.hpp"
#include "shell/MainController.hpp"
#include "shell/Screens.hpp"
#include "shell/Startup.hpp"

namespace orv {

// The entities that live across screens are made here, once, before start-up runs. The
// tickets come right after it, so their reopen countdowns start with the run; the banner
// is placed once and stays for the whole run.
void populateBoot(World& world, GameState& gs) {
  world.spawn<MainController>(0, 0, gs);
  world.spawn<Startup>(0, 0, gs);
  spawnLottoTickets(world, gs);
  world.spawn<Admod>(0, 0, gs);
}

// Shown for no frame: start-up moves on to the play screen at once.
ScreenNeeds bootNeeds() {
  return {};
}

}  // namespace orv
