#pragma once
// Helpers for the play screen's behaviour tests: leaving and entering the screen, and
// finding what the last step drew.

#include <optional>
#include <string>
#include <string_view>

#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"
#include "support/TestGame.hpp"

namespace orv::test {

// A save file with a few keys set; the others take their new-game values.
inline std::string saveText(std::string_view keys) {
  return "[save]\n" + std::string(keys);
}

// Leaves the play screen for the upgrade screen and comes back, one step each. The
// joystick reads the save file back when it is created, so fields a test wants to keep
// across the visit must be saved first (`keepState`).
inline void leaveAndReturn(TestGame& t, bool keepState = false) {
  if (keepState) save(t.gs(), t.storage);
  t.world().goTo(room_upgrade);
  t.step();
  t.world().goTo(room_play);
  t.step();
}

inline const RecordingGraphics::Draw* findImage(const TestGame& t, SpriteId sprite) {
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::image && d.sprite == sprite) return &d;
  }
  return nullptr;
}

inline const RecordingGraphics::Draw* findText(const TestGame& t, std::string_view text) {
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::text && d.text == text) return &d;
  }
  return nullptr;
}

// Where in the last step's drawing order a draw came, or -1.
inline int drawIndex(const TestGame& t, const RecordingGraphics::Draw* draw) {
  int i = 0;
  for (const auto& d : t.draws) {
    if (&d == draw) return i;
    ++i;
  }
  return -1;
}

// The jackpot line of the last step, or nothing.
inline std::optional<std::string> jackpotLine(const TestGame& t) {
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::text && d.text.starts_with("대박수금"))
      return d.text;
  }
  return std::nullopt;
}

}  // namespace orv::test
