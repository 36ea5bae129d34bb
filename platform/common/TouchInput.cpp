#include "platform/common/TouchInput.hpp"

namespace orv {

TouchInput::Slot* TouchInput::find(PointerId id) {
  for (Slot& s : slots_) {
    // A released slot keeps its old id, so the id alone would match a pointer that is already up.
    if (s.held && s.id == id) return &s;
  }
  return nullptr;
}

void TouchInput::pointerDown(PointerId id, double x, double y) {
  if (Slot* same = find(id)) {
    // A down without its up (a lost event): the pointer keeps its point and presses again.
    *same = {true, true, id, x, y};
    return;
  }
  for (Slot& s : slots_) {
    if (!s.held && !s.pressed) {
      s = {true, true, id, x, y};
      return;
    }
  }
}

void TouchInput::pointerMove(PointerId id, double x, double y) {
  if (Slot* s = find(id)) {
    s->x = x;
    s->y = y;
  }
}

void TouchInput::pointerUp(PointerId id) {
  if (Slot* s = find(id)) s->held = false;
}

void TouchInput::releaseAll() {
  for (Slot& s : slots_) s.held = false;
}

InputFrame TouchInput::takeFrame() {
  InputFrame frame;
  for (int p = 0; p < kTouchPoints; ++p) {
    Slot& s = slots_[p];
    frame.points[p] = {s.held, s.pressed, s.x, s.y};
    s.pressed = false;
  }
  frame.backPressed = backPressed_;
  backPressed_ = false;
  frame.focusMoves = focusMoves_;
  frame.activatePressed = activatePressed_;
  focusMoves_ = 0;
  activatePressed_ = false;
  return frame;
}

}  // namespace orv
