// One live game per browser. The tab that holds the lock "orvanelle-game" plays; any other
// tab of the game waits behind a notice and never starts its game, so it never writes the
// save. Taking the game over asks the playing tab (over a BroadcastChannel) to save, stop and
// let the lock go; only then does the new tab start, and it loads that last save.
(function (root) {
  'use strict';

  const LOCK = 'orvanelle-game';
  const CHANNEL = 'orvanelle-game';
  // A tab that does not answer within this (frozen in the background, where it has already
  // saved on being hidden) loses the game anyway.
  const PATIENCE_MS = 3000;

  class OneGame {
    // `locks` is navigator.locks (null where the browser has none: every tab then plays);
    // `channel` a BroadcastChannel or null.
    constructor(locks, channel) {
      this.locks = locks;
      this.channel = channel;
      this.holding = false;
      this.onTakenAway = null;  // (save) => void: stop at once, saving first when `save`
      this.release = null;
      if (channel) {
        channel.onmessage = (e) => {
          if (e.data && e.data.type === 'take' && this.holding) this.giveUp();
        };
      }
    }

    // Resolves true once this tab holds the game, or false at once when another tab holds it.
    tryHold() {
      if (!this.locks) {
        this.holding = true;
        return Promise.resolve(true);
      }
      return new Promise((resolve) => {
        this.locks.request(LOCK, { ifAvailable: true }, (lock) => {
          if (!lock) {
            resolve(false);
            return undefined;
          }
          resolve(true);
          return this.hold();
        }).catch(() => this.lost());
      });
    }

    // Asks the tab that plays to give the game up and resolves once this tab holds it.
    takeOver() {
      if (!this.locks) return this.tryHold();
      if (this.channel) this.channel.postMessage({ type: 'take' });
      return new Promise((resolve) => {
        const granted = (lock) => {
          clearTimeout(timer);
          resolve(true);
          return this.hold();
        };
        const queued = new AbortController();
        const timer = setTimeout(() => {
          queued.abort();
          this.locks.request(LOCK, { steal: true }, granted).catch(() => this.lost());
        }, PATIENCE_MS);
        this.locks.request(LOCK, { signal: queued.signal }, granted).catch(() => {
          if (!queued.signal.aborted) this.lost();
        });
      });
    }

    // The lock is held for as long as the returned promise is pending.
    hold() {
      this.holding = true;
      return new Promise((resolve) => {
        this.release = resolve;
      });
    }

    giveUp() {
      if (this.onTakenAway) this.onTakenAway(true);
      this.holding = false;
      if (this.release) this.release();
      this.release = null;
    }

    // The lock was taken without asking (see PATIENCE_MS): stop at once, without a save, as
    // the other tab has already loaded it.
    lost() {
      if (!this.holding) return;
      this.holding = false;
      this.release = null;
      if (this.onTakenAway) this.onTakenAway(false);
    }
  }

  function openOneGame() {
    const locks = (root.navigator && root.navigator.locks) || null;
    let channel = null;
    try {
      channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
    } catch (e) {
      channel = null;
    }
    return new OneGame(locks, channel);
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { OneGame, openOneGame });
  if (typeof module === 'object' && module.exports) module.exports = { OneGame };
})(typeof globalThis !== 'undefined' ? globalThis : this);
