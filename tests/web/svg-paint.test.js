// The game's SVG reader (platform/web/site/js/svg-paint.js) outside a browser: every picture
// of the game is within what it reads, what lies outside is refused by name, and paths come
// out as absolute segments. (Drawing is compared with Chromium's own in tests/e2e/web.)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { parseSvg, SvgError } = require(path.join(__dirname, '../../platform/web/site/js/svg-paint.js'));
const IMAGES = path.join(__dirname, '../../assets/images');

const svg = (body, defs = '') =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">` +
  `${defs ? `<defs>${defs}</defs>` : ''}${body}</svg>`;

test('every picture of the game is read, at its own size', () => {
  const files = fs.readdirSync(IMAGES).filter((f) => f.endsWith('.svg'));
  assert.ok(files.length > 50);
  for (const file of files) {
    const doc = parseSvg(fs.readFileSync(path.join(IMAGES, file), 'utf8'), file);
    assert.ok(doc.width > 0 && doc.height > 0 && doc.children.length > 0, file);
  }
});

test('what the painter cannot draw is refused, naming the picture and the place', () => {
  const cases = [
    ['an element', svg('<text x="1" y="1"/>'), /<text>/],
    ['words', svg('<g>a</g>'), /text outside/],
    ['an attribute', svg('<rect width="5" height="5" filter="url(#f)"/>'), /filter/],
    ['a colour by name', svg('<rect width="5" height="5" fill="red"/>'), /colour/],
    ['a gradient in the box', svg('<rect width="5" height="5" fill="url(#g)"/>',
      '<linearGradient id="g"><stop offset="0" stop-color="#000"/></linearGradient>'), /userSpaceOnUse/],
    ['a gradient that is not there', svg('<rect width="5" height="5" fill="url(#nope)"/>'), /nope/],
    ['a skew', svg('<g transform="skewX(10)"/>'), /transform/],
    ['a broken path', svg('<path d="M0 0 L 5"/>'), /short of numbers/],
    ['a path that starts with a line', svg('<path d="L0 0 5 5"/>'), /without M/],
    ['an entity', svg('<rect width="5" height="5" fill="&amp;"/>'), /entity/],
    ['an unclosed group', '<svg width="1" height="1"><g>', /left open/],
    ['two pictures', svg('') + svg(''), /one <svg>/],
    ['no size', '<svg xmlns="http://www.w3.org/2000/svg"></svg>', /size/],
  ];
  for (const [what, text, message] of cases) {
    assert.throws(() => parseSvg(text, 'spr_test.svg'), (err) => {
      assert.ok(err instanceof SvgError, what);
      assert.match(err.message, /^spr_test\.svg/, what);
      assert.match(err.message, message, what);
      return true;
    }, what);
  }
});

test('paths come out absolute: relative moves, lines after a move, reflected controls', () => {
  const outline = (d) => parseSvg(svg(`<path d="${d}"/>`)).children[0].outline;
  const cases = [
    ['M10 10h5v5H0V0z', [['M', 10, 10], ['L', 15, 10], ['L', 15, 15], ['L', 0, 15], ['L', 0, 0], ['Z']]],
    ['m1 2 3 4 5 6', [['M', 1, 2], ['L', 4, 6], ['L', 9, 12]]],
    ['M0 0C1 1 2 2 3 3S5 5 6 6', [['M', 0, 0], ['C', 1, 1, 2, 2, 3, 3], ['C', 4, 4, 5, 5, 6, 6]]],
    ['M0 0Q2 2 4 0T8 0', [['M', 0, 0], ['Q', 2, 2, 4, 0], ['Q', 6, -2, 8, 0]]],
    ['M0 0T4 0', [['M', 0, 0], ['Q', 0, 0, 4, 0]]],
    ['M0 0a5 5 0 0 1 10 0', [['M', 0, 0], ['A', 5, 5, 0, 0, 1, 10, 0]]],
    ['M0,0L-1.5.5', [['M', 0, 0], ['L', -1.5, 0.5]]],
    ['M1 1 2 2zl3 3', [['M', 1, 1], ['L', 2, 2], ['Z'], ['L', 4, 4]]],
  ];
  for (const [d, want] of cases) assert.deepEqual(outline(d), want, d);
});

test('gradient stops stay within 0..1 and never go back; a shape of no size draws nothing', () => {
  const doc = parseSvg(svg('<rect width="0" height="5" fill="url(#g)"/><circle r="0"/>',
    '<linearGradient id="g" gradientUnits="userSpaceOnUse"><stop offset="0.6" stop-color="#000"/>' +
    '<stop offset="30%" stop-color="#fff" stop-opacity="2"/><stop offset="1.5" stop-color="#abc"/>' +
    '</linearGradient>'));
  assert.deepEqual(doc.gradients.get('g').stops.map((s) => [s.offset, s.alpha]),
                   [[0.6, 1], [0.6, 1], [1, 1]]);
  assert.deepEqual(doc.children.map((c) => c.outline), [null, null]);
});
