#include "shell/Game.hpp"

#include "shell/Screens.hpp"
#include "state/SaveFile.hpp"

namespace orv {

Game::Game(Platform& platform, std::uint64_t seed)
    : random_(seed, [&platform] { return platform.system.entropy(); }), world_(platform, random_) {
  GameState& gs = state_;
  for (const ScreenDefinition& screen : kScreens) {
    world_.defineScreen(screen.room, screen.name,
                        [&gs, populate = screen.populate](World& w) { populate(w, gs); });
  }
}

void Game::start() {
  world_.begin(room_boot);
}

void Game::suspend() {
  if (world_.ended()) return;
  save(state_, world_.platform().storage);
}

}  // namespace orv
