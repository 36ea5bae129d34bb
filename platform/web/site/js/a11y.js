// The game's screen for a screen reader: beside the canvas, real page elements that mirror
// what the game says the current screen offers (its description: every place a player can
// press, with its Korean name and state, and the purse and jackpot lines), and one polite
// live region that says what just happened, the page's own notices included. Each element
// stands over its place on the canvas, so a finger exploring the screen finds it there, but
// takes no touch (pointer-events: none): the canvas under it gets every tap as before.
// Activating an element presses its place through the game's own input path.
//
// Nothing is laid out or read per frame but one number: the description's revision. The
// elements change only when it does, and stay the same elements while their place stays
// (a screen reader's focus stays on the button it pressed).
(function (root) {
  'use strict';

  // A toggle's state that means on.
  const ON = '켜짐';

  // What a screen reader says for a place: its name, then its state.
  function spokenName(place) {
    return place.state ? `${place.name}, ${place.state}` : place.name;
  }

  class AccessibleLayer {
    // `game`: { revision(), describe(), announcements(), press(id) } of the running game:
    // the description's revision (a number), the description itself ({ screen, title,
    // places: [{ id, role, name, state, enabled, x, y, w, h }] }, layout pixels), the lines
    // to say since the last call, and a press at a place.
    constructor(doc, canvas, game) {
      this.doc = doc;
      this.canvas = canvas;
      this.game = game;
      this.layer = doc.getElementById('a11y');
      this.title = doc.getElementById('a11y-title');
      this.elements = new Map();  // place id -> its element
      this.boxes = new WeakMap();  // element -> the box it was last given
      this.places = [];
      this.rect = null;  // where the canvas stood when the layer was last placed
      this.revision = null;
      this.layer.addEventListener('click', (e) => {
        const button = e.target.closest('button[data-place]');
        if (button) this.game.press(button.dataset.place);
      });
    }

    // Once a frame: the elements follow the description when its revision changed, and the
    // live region says what happened.
    update() {
      const lines = this.game.announcements();
      if (lines.length > 0) this.say(lines.join(' '));
      const revision = this.game.revision();
      if (revision === this.revision) return;
      this.revision = revision;
      this.show(this.game.describe());
    }

    show(description) {
      this.title.textContent = description.title;
      const ids = new Set(description.places.map((place) => place.id));
      for (const [id, element] of this.elements) {
        if (ids.has(id)) continue;
        element.remove();
        this.elements.delete(id);
      }
      // In reading order; an element that moves loses the focus, so the focus goes back.
      const focused = this.doc.activeElement;
      let before = this.title.nextSibling;
      for (const place of description.places) {
        const element = this.elementFor(place);
        this.fill(element, place);
        if (element !== before) this.layer.insertBefore(element, before);
        before = element.nextSibling;
      }
      if (focused && focused !== this.doc.activeElement && this.layer.contains(focused)) {
        focused.focus();
      }
      this.places = description.places;
      this.placeElements();
    }

    // The element of a place: kept while the place stays, made again if its role changed.
    elementFor(place) {
      const tag = place.role === 'text' ? 'p' : 'button';
      let element = this.elements.get(place.id);
      if (element && element.tagName.toLowerCase() !== tag) {
        element.remove();
        element = null;
      }
      if (!element) {
        element = this.doc.createElement(tag);
        if (tag === 'button') {
          element.type = 'button';
          element.tabIndex = -1;  // the keyboard moves the game's own focus ring instead
          element.dataset.place = place.id;
        }
        this.elements.set(place.id, element);
      }
      return element;
    }

    fill(element, place) {
      const text = spokenName(place);
      if (element.textContent !== text) element.textContent = text;
      if (place.role === 'text') return;
      // A place that does nothing now is still found and read (aria-disabled, not disabled).
      element.setAttribute('aria-disabled', place.enabled ? 'false' : 'true');
      if (place.role === 'toggle') {
        element.setAttribute('aria-pressed', place.state === ON ? 'true' : 'false');
      } else {
        element.removeAttribute('aria-pressed');
      }
    }

    // The canvas moved or changed size (the page's view changed, or it came on): where it
    // stands is read here, once, and every element follows.
    place() {
      this.rect = this.canvas.getBoundingClientRect();
      this.placeElements();
    }

    // Each element over its place on the canvas as it stood when last placed: a description
    // that changed only a name or a state moves nothing and makes the page lay nothing out.
    placeElements() {
      if (!this.rect) this.rect = this.canvas.getBoundingClientRect();
      const { left, top, width } = this.rect;
      const perLayout = width / 720;
      for (const place of this.places) {
        const element = this.elements.get(place.id);
        if (!element) continue;
        const box = `${left + place.x * perLayout}px ${top + place.y * perLayout}px ` +
                    `${place.w * perLayout}px ${place.h * perLayout}px`;
        if (this.boxes.get(element) === box) continue;
        this.boxes.set(element, box);
        const [x, y, w, h] = box.split(' ');
        Object.assign(element.style, { left: x, top: y, width: w, height: h });
      }
    }

    // The layer is there while the game's canvas is.
    setShown(shown) {
      this.layer.hidden = !shown;
    }

    say(text) {
      say(this.doc, text);
    }
  }

  // The live region says `text`, once, even when it says the same as last time.
  function say(doc, text) {
    const live = doc.getElementById('a11y-live');
    if (!text || !live) return;
    const line = doc.createElement('p');
    line.textContent = text;
    live.textContent = '';
    live.appendChild(line);
  }

  // The page's own notices (`elements`) are said too, as each one shows or changes: a
  // notice's words, or a message screen's line (not its button's).
  function sayNotices(doc, elements, Observer) {
    const watch = new Observer((changes) => {
      const said = new Set();
      for (const change of changes) {
        const node = change.target.nodeType === 1 ? change.target : change.target.parentNode;
        const notice = node && node.closest ? node.closest('[data-said]') : null;
        if (!notice || notice.hidden || said.has(notice)) continue;
        said.add(notice);
        const words = notice.querySelector('p') || notice;
        say(doc, (words.innerText || words.textContent).replace(/\s+/g, ' ').trim());
      }
    });
    for (const element of elements) {
      element.dataset.said = '';
      watch.observe(element, { attributes: true, attributeFilter: ['hidden'], childList: true,
                               characterData: true, subtree: true });
    }
    return watch;
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { AccessibleLayer, sayNotices, spokenName });
  if (typeof module === 'object' && module.exports) module.exports = { AccessibleLayer, sayNotices, spokenName };
})(typeof globalThis !== 'undefined' ? globalThis : this);
