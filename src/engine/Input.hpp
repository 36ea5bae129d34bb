#pragma once
// What the player did, as one snapshot per step. Front ends fill it from their events.

#include <array>

namespace orv {

inline constexpr int kTouchPoints = 4;

struct TouchPoint {
  bool down = false;     // held at the end of the step
  bool pressed = false;  // went down during this step (counts even if already up again)
  double x = 0;          // layout pixels
  double y = 0;
};

struct InputFrame {
  std::array<TouchPoint, kTouchPoints> points{};
  bool backPressed = false;  // the back key (key code 8) went down during this step
  // The keyboard: the focus moves by this many places (+1 a Tab, Right or Down, -1 a
  // Shift+Tab, Left or Up), and Enter or Space went down, pressing the focused place.
  int focusMoves = 0;
  bool activatePressed = false;
};

}  // namespace orv
