#include "shell/Game.hpp"

#include <string>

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
  shownScreen_ = world_.screen();
}

ScreenDescription Game::describe() const {
  ScreenDescription d;
  d.screen = world_.screenName();
  for (const ScreenDefinition& screen : kScreens) {
    if (screen.room == world_.screen()) screen.describe(world_, state_, d);
  }
  std::string key = d.screen + '\n' + d.title;
  for (const Place& p : d.places) {
    key.append("\n").append(p.id).append("\t").append(std::to_string(static_cast<int>(p.role)));
    key.append("\t").append(p.name).append("\t").append(p.state).append(p.enabled ? "\t1" : "\t0");
  }
  if (key != describedKey_ || revision_ == 0) {
    describedKey_ = std::move(key);
    ++revision_;
  }
  d.revision = revision_;
  return d;
}

namespace {

// A touch point the step leaves free goes down and up at (x, y); with all four busy the
// press is lost, as a fifth finger would be.
void addTap(InputFrame& input, double x, double y) {
  for (TouchPoint& point : input.points) {
    if (point.down || point.pressed) continue;
    point.pressed = true;
    point.x = x;
    point.y = y;
    return;
  }
}

}  // namespace

void Game::step(const InputFrame& input) {
  if (world_.ended()) return;
  const bool keys = input.focusMoves != 0 || input.activatePressed || !pressed_.empty();
  if (!keys && focus_.id().empty()) {
    // A player who never touches a key: the step as it always was.
    world_.step(input);
  } else {
    InputFrame frame = input;
    const ScreenDescription before = describe();
    if (!pressed_.empty()) {
      if (const Place* p = before.find(pressed_); p != nullptr)
        addTap(frame, p->centreX(), p->centreY());
      pressed_.clear();
    }
    focus_.move(before, input.focusMoves);
    if (input.activatePressed) {
      const Place* p = focus_.focused(before);
      // With no focus on the play screen, Enter or Space collects as a tap would.
      if (p == nullptr && world_.screen() == room_play) p = before.find("play_area");
      if (p != nullptr) addTap(frame, p->centreX(), p->centreY());
    }
    world_.step(frame);
  }
  if (world_.screen() != shownScreen_) {
    shownScreen_ = world_.screen();
    focus_.clear();
    const ScreenDescription now = describe();
    if (!now.title.empty()) world_.announce(now.title + " 화면");
  }
  if (!focus_.id().empty() && !world_.ended()) {
    const ScreenDescription now = describe();
    if (const Place* p = focus_.focused(now)) KeyFocus::drawRing(world_.platform().graphics, *p);
  }
}

void Game::suspend() {
  if (world_.ended()) return;
  save(state_, world_.platform().storage);
}

}  // namespace orv
