// The fixed step clock: real time from requestAnimationFrame in, whole game steps out.
// 30 steps a second whatever the display's refresh rate; after a stall (a busy phone, a
// modal question) at most a few steps catch up and the rest of the lost time is dropped.
(function (root) {
  'use strict';

  class StepClock {
    constructor(stepsPerSecond = 30, maxCatchUp = 5) {
      this.stepMs = 1000 / stepsPerSecond;
      this.maxCatchUp = maxCatchUp;
      // A frame that comes a little early still takes its step, so a 60 Hz display does
      // not skip one now and then and show two next time; the debt is kept.
      this.earlyMs = 2;
      this.reset();
    }

    // Forgets the time so far: the next advance runs one step (used at start and when the
    // page comes back from the background, where no steps run).
    reset() {
      this.lastMs = null;
      this.owedMs = 0;
    }

    // The number of steps to run at time `nowMs` (a rAF timestamp).
    advance(nowMs) {
      if (this.lastMs === null) {
        this.lastMs = nowMs;
        this.owedMs = 0;
        return 1;
      }
      const elapsed = Math.max(0, nowMs - this.lastMs);
      this.lastMs = nowMs;
      this.owedMs += elapsed;
      let steps = 0;
      while (this.owedMs >= this.stepMs - this.earlyMs) {
        this.owedMs -= this.stepMs;
        steps += 1;
        if (steps === this.maxCatchUp) {
          this.owedMs = Math.min(this.owedMs, 0);
          break;
        }
      }
      return steps;
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.StepClock = StepClock;
  if (typeof module === 'object' && module.exports) module.exports = { StepClock };
})(typeof globalThis !== 'undefined' ? globalThis : this);
