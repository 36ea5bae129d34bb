#include "shell/Navigation.hpp"

#include "shell/ExitButton.hpp"
#include "shell/NavButtons.hpp"
#include "shell/NavLayout.hpp"
#include "shell/QuitButton.hpp"

namespace orv {

using namespace navlayout;

// The quit button stands on the play screen only, in the top bar, where its label
// "나가기" says what it does (elsewhere it would read "뒤 로" and end the game for a player
// who wanted to go back). The top bar is the part of the screen a thumb collecting money
// reaches least; its power sign, its own shape and the gap keep it apart from the exit
// button, which asks first.
void spawnPlayNavigation(World& world, GameState& gs) {
  world.spawn<GoUpgrade>(navX(0), kNavRowY, gs);
  world.spawn<GoAuction>(navX(1), kNavRowY, gs);
  world.spawn<GoLotto>(navX(2), kNavRowY, gs);
  world.spawn<GoOther>(navX(3), kNavRowY, gs);
  world.spawn<ExitButton>(kExitX, kExitY, gs);
  world.spawn<QuitButton>(kQuitX, kQuitY, gs);
}

void spawnBackButton(World& world, GameState& gs) {
  world.spawn<ExitButton>(kExitX, kExitY, gs);
}

namespace {

// A lit navigation button says that something on its screen is affordable.
std::string_view navState(SpriteId image) {
  if (image == SpriteId::spr_button22) return "기본수금 살 수 있음";
  if (image == SpriteId::spr_button21) return placestate::kAffordable;
  return {};
}

template <class T>
void describeNav(const World& world, std::string_view id, std::vector<Place>& out) {
  if (const T* b = world.first<T>()) {
    out.push_back(
        placeOver(*b, id, PlaceRole::Button, spokenWord(b->label()), navState(b->imageNow())));
  }
}

}  // namespace

void describePlayNavigation(const World& world, std::vector<Place>& out) {
  describeNav<GoUpgrade>(world, "nav_upgrade", out);
  describeNav<GoAuction>(world, "nav_auction", out);
  describeNav<GoLotto>(world, "nav_lotto", out);
  describeNav<GoOther>(world, "nav_other", out);
  describeBackButton(world, out);
  // The two say "나가기" alike; the quit button's state tells it apart, as its look does.
  if (const QuitButton* q = world.first<QuitButton>()) {
    out.push_back(
        placeOver(*q, "quit", PlaceRole::Button, exitLabel(world), "저장 없이 바로 끝냄"));
  }
}

void describeBackButton(const World& world, std::vector<Place>& out) {
  if (const ExitButton* e = world.first<ExitButton>()) {
    out.push_back(placeOver(*e, "exit", PlaceRole::Button, spokenWord(exitLabel(world))));
  }
}

}  // namespace orv
