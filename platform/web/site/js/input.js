// Touch points 0-3 from pointer events. Each pointer holds one point from its press to its
// release (the mouse takes point 0); a fifth finger is ignored. A press counts for the next
// step even when the finger is already up again by then.
(function (root) {
  'use strict';

  class TouchInput {
    constructor(count = 4) {
      this.points = [];
      for (let i = 0; i < count; ++i) {
        this.points.push({ pointerId: null, down: false, pressed: false, x: 0, y: 0 });
      }
      this.backPressed = false;
      this.frame = new Float64Array(count * 4 + 1);
    }

    slotOf(pointerId) {
      return this.points.findIndex((p) => p.pointerId === pointerId);
    }

    // A pointer went down at layout (x, y); false when no point is free.
    press(pointerId, isMouse, x, y) {
      if (this.slotOf(pointerId) >= 0) this.release(pointerId);
      let slot = isMouse && this.points[0].pointerId === null ? 0 : -1;
      if (slot < 0) slot = this.points.findIndex((p) => p.pointerId === null);
      if (slot < 0) return false;
      const p = this.points[slot];
      p.pointerId = pointerId;
      p.down = true;
      p.pressed = true;
      p.x = x;
      p.y = y;
      return true;
    }

    move(pointerId, x, y) {
      const slot = this.slotOf(pointerId);
      if (slot < 0) return;
      this.points[slot].x = x;
      this.points[slot].y = y;
    }

    // Release or cancel. The point keeps its last position.
    release(pointerId) {
      const slot = this.slotOf(pointerId);
      if (slot < 0) return;
      this.points[slot].pointerId = null;
      this.points[slot].down = false;
    }

    // Lets every point go (after a modal question, or when the page loses focus, the
    // matching releases may never arrive).
    releaseAll() {
      for (const p of this.points) {
        p.pointerId = null;
        p.down = false;
      }
    }

    pressBack() {
      this.backPressed = true;
    }

    // One step's input as down, pressed, x, y per point and then the back key; presses and
    // the back key are used up.
    take() {
      const f = this.frame;
      this.points.forEach((p, i) => {
        f[i * 4] = p.down ? 1 : 0;
        f[i * 4 + 1] = p.pressed ? 1 : 0;
        f[i * 4 + 2] = p.x;
        f[i * 4 + 3] = p.y;
        p.pressed = false;
      });
      f[this.points.length * 4] = this.backPressed ? 1 : 0;
      this.backPressed = false;
      return f;
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.TouchInput = TouchInput;
  if (typeof module === 'object' && module.exports) module.exports = { TouchInput };
})(typeof globalThis !== 'undefined' ? globalThis : this);
