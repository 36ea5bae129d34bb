/*
 * Ties the state, the random source and the world together. Each screen is registered with a
 * function that fills it, and these hold state_ by reference, so the Game must stay at one address
 * while its world is in use.
 */
#include "shell/Game.hpp"

#include "shell/Screens.hpp"
#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"

namespace orv {

// The entropy callback keeps a reference to platform, which must therefore outlive random_.
Game::Game(Platform& platform, std::uint64_t seed)
    : random_(seed, [&platform] { return platform.system.entropy(); }), world_(platform, random_) {
  GameState& gs = state_;
  world_.defineScreen(room_boot, "room_boot", [&gs](World& w) { populateBoot(w, gs); });
  world_.defineScreen(room_play, "room_play", [&gs](World& w) { populatePlay(w, gs); });
  world_.defineScreen(room_upgrade, "room_upgrade", [&gs](World& w) { populateUpgrade(w, gs); });
  world_.defineScreen(room_auction, "room_auction", [&gs](World& w) { populateAuction(w, gs); });
  world_.defineScreen(room_lotto, "room_lotto", [&gs](World& w) { populateLotto(w, gs); });
  world_.defineScreen(room_other, "room_other", [&gs](World& w) { populateOther(w, gs); });
}

void Game::start() {
  world_.begin(room_boot);
}

void Game::suspend() {
  if (world_.ended()) return;
  save(state_, world_.platform().storage);
}

}  // namespace orv
