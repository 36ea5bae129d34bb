#include "shell/MainController.hpp"
#include "shell/Screens.hpp"
#include "shell/Startup.hpp"

namespace orv {

// The entities that live across screens are made here, once, before start-up runs.
void populateBoot(World& world, GameState& gs) {
  world.spawn<MainController>(0, 0, gs);
  world.spawn<Startup>(0, 0, gs);
}

}  // namespace orv
