#pragma once
// Gathers the pointer and key events that arrive between two steps into the next step's
// InputFrame: pointers, the back key, and the keyboard's focus moves and presses.
//
// The mouse and every finger are pointers; each one that goes down takes the lowest free
// touch point (so the mouse on its own is always point 0) and keeps it until it goes up.
// A press counts in the next step even when it is up again before that step; its point
// stays taken until then, so a quick second press takes another point and is not lost.
// A pointer that finds all four points taken is ignored until it goes up.

#include <array>
#include <cstdint>
#include <limits>

#include "Orvanelle.hpp"

namespace orv {

class TouchInput {
 public:
  using PointerId = std::int64_t;
  // The mouse's own pointer id, out of the way of finger ids (SDL's and the browser's are
  // small counts).
  static constexpr PointerId kMouse = std::numeric_limits<PointerId>::min();

  // Positions are layout pixels.
  void pointerDown(PointerId id, double x, double y);
  void pointerMove(PointerId id, double x, double y);
  void pointerUp(PointerId id);
  // Every pointer goes up at once (the window lost the mouse, or the touch was cancelled).
  void releaseAll();
  void backKey() { backPressed_ = true; }
  // Tab, Right or Down (+1); Shift+Tab, Left or Up (-1).
  void focusKey(int move) { focusMoves_ += move; }
  // Enter or Space.
  void activateKey() { activatePressed_ = true; }

  // The frame for the step about to run; what it reports as pressed is then forgotten.
  InputFrame takeFrame();

 private:
  struct Slot {
    bool held = false;     // a pointer holds it now
    bool pressed = false;  // went down since the last frame
    PointerId id = 0;
    double x = 0;
    double y = 0;
  };
  Slot* find(PointerId id);

  std::array<Slot, kTouchPoints> slots_{};
  bool backPressed_ = false;
  int focusMoves_ = 0;
  bool activatePressed_ = false;
};

}  // namespace orv
