#include "shell/Navigation.hpp"

namespace orv {

// First cut: the buttons come with the navigation work; the back key already leads back.
void spawnPlayNavigation(World& world, GameState& gs) {
  (void)world;
  (void)gs;
}

void spawnBackButton(World& world, GameState& gs) {
  (void)world;
  (void)gs;
}

}  // namespace orv
