#pragma once
// Moving a TestGame between screens the way a player does: by tapping the buttons where
// they stand.

#include <gtest/gtest.h>

#include <vector>

#include "shell/NavButtons.hpp"
#include "shell/NavLayout.hpp"
#include "shell/Screens.hpp"
#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"
#include "support/TestGame.hpp"

namespace orv::test {

// Every screen a player sees (all of ORV_SCREENS but the boot screen), the play screen first.
inline std::vector<Room> shownScreens() {
  std::vector<Room> out;
  for (const ScreenDefinition& s : kScreens) {
    if (s.room != room_boot) out.push_back(s.room);
  }
  return out;
}
// Every screen a player opens from the play screen.
inline std::vector<Room> openedScreens() {
  std::vector<Room> out;
  for (const Room room : shownScreens()) {
    if (room != room_play) out.push_back(room);
  }
  return out;
}

// From the play screen, taps the navigation button that leads to `target`, where it stands.
// The new screen's entities take taps from the next step on.
inline void openScreen(TestGame& t, Room target) {
  const NavButton* button = nullptr;
  t.world().forEachLive([&](const Entity& e) {
    const auto* b = dynamic_cast<const NavButton*>(&e);
    if (b != nullptr && b->target() == target) button = b;
  });
  if (button == nullptr) {
    ADD_FAILURE() << "no button on screen " << t.world().screenName() << " leads to room "
                  << target;
    return;
  }
  t.tap(button->x, button->y);
}

inline void tapExit(TestGame& t) {
  t.tap(navlayout::kExitX, navlayout::kExitY);
}
inline void tapQuit(TestGame& t) {
  t.tap(navlayout::kQuitX, navlayout::kQuitY);
}

// The image drawn with its origin at (x, y) in the last step (SpriteId::none if none).
inline SpriteId drawnImageAt(const TestGame& t, double x, double y) {
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::image && d.x == x && d.y == y) return d.sprite;
  }
  return SpriteId::none;
}

// Whether a text was drawn in the last step, and where.
inline bool drewText(const TestGame& t, std::string_view text, double x, double y) {
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::text && d.text == text && d.x == x && d.y == y) {
      return true;
    }
  }
  return false;
}

// The sound effects played since the last call (music left out).
inline std::vector<std::string> effectsPlayed(TestGame& t) {
  std::vector<std::string> out;
  for (const auto& op : t.sounds.takeOps()) {
    if (op.kind == RecordingAudio::Op::play && !isMusic(op.sound))
      out.emplace_back(soundName(op.sound));
  }
  return out;
}

// What the save file holds now, read into a fresh state.
inline GameState savedState(const TestGame& t) {
  GameState saved;
  if (t.storage.text) readSaveText(*t.storage.text, saved);
  return saved;
}

// True when the autosave of the main controller (every 120 steps from the boot) falls in
// the next step, so a test counting writes over that step would count it too.
inline bool autosaveDueNext(const TestGame& t) {
  return (t.game.world().now() + 1) % 120 == 0;
}

}  // namespace orv::test
