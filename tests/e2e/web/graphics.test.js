// The canvas drawing of the web build in Chromium, on a small SVG made here: where an image
// lands by its origin, mirrored, faded, cut to its left part, scaled to the canvas, and
// that a missing image draws nothing.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launchPhone } = require('./browser.js');

const SITE_JS = path.join(__dirname, '../../../platform/web/site/js');
const PAGE_PARTS = ['svg-paint.js', 'images.js', 'damage.js', 'graphics.js'];

// 40 x 20 layout pixels: the left half red, the right half blue.
const SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">' +
            '<rect width="20" height="20" fill="#ff0000"/>' +
            '<rect x="20" width="20" height="20" fill="#0000ff"/></svg>';

// Runs in the page: draws as `scene` says on a canvas `scale` times the layout's size, once
// the pictures it draws are made (on this thread, by the game's own painter), and returns
// the colour at each probe (layout pixels) as 'r,g,b'.
async function draw(page, scale, scene, probes) {
  return page.evaluate(async ({ svg, scale, scene, probes }) => {
    const makeCanvas = (w, h) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    };
    const fetchText = (name) => {
      if (name !== 'spr_flag') throw new Error(`${name}.svg is not there`);
      return svg;
    };
    const canvas = document.createElement('canvas');
    const store = new window.Orv.ImageStore(new window.Orv.ThreadMaker(fetchText, makeCanvas));
    const gfx = new window.Orv.CanvasGraphics(canvas, store);
    gfx.defineSprite(0, 'spr_flag', 40, 20, 10, 5, 1);
    gfx.defineSprite(1, 'spr_missing', 40, 20, 0, 0, 1);
    gfx.defineFont(0, 34, true);
    gfx.resize(720 * scale, 1280 * scale, scale);
    const frame = () => {
      gfx.beginFrame();
      for (const [op, ...args] of scene) gfx[op](...args);
      gfx.endFrame();
    };
    frame();
    for (let i = 0; i < 100 && gfx.wantsPaint(); ++i) {
      await new Promise((done) => setTimeout(done, 10));
      frame();
    }
    const ctx = canvas.getContext('2d');
    return probes.map(([x, y]) => {
      const d = ctx.getImageData(Math.floor(x * scale), Math.floor(y * scale), 1, 1).data;
      return `${d[0]},${d[1]},${d[2]}`;
    });
  }, { svg: SVG, scale, scene, probes });
}

const RED = '255,0,0';
const BLUE = '0,0,255';
const PAPER = '244,239,228';  // the frame's clear colour

test('images land by their origin, mirrored, faded and cut, at any scale', async (t) => {
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  await page.setContent('<!doctype html><body></body>');
  for (const part of PAGE_PARTS) {
    await page.addScriptTag({ content: fs.readFileSync(path.join(SITE_JS, part), 'utf8') });
  }
  try {
    for (const scale of [1, 3]) {
      await t.test(`at ${scale} device pixels to one`, async () => {
        // The origin (10, 5) stands at (100, 100): the image covers x 90..130, y 95..115.
        const plain = await draw(page, scale, [['image', 0, 0, 100, 100, 1, false]],
                                 [[91, 96], [109, 114], [111, 96], [129, 114], [89, 100],
                                  [131, 100], [100, 94], [100, 116]]);
        assert.deepEqual(plain, [RED, RED, BLUE, BLUE, PAPER, PAPER, PAPER, PAPER]);

        // Mirrored about the origin: x 70..110, blue now on the left.
        const mirrored = await draw(page, scale, [['image', 0, 0, 100, 100, 1, true]],
                                    [[71, 100], [89, 100], [91, 100], [109, 100], [111, 100]]);
        assert.deepEqual(mirrored, [BLUE, BLUE, RED, RED, PAPER]);

        // The left 30 pixels: all the red, half the blue.
        const part = await draw(page, scale, [['imagePart', 0, 0, 30, 100, 100]],
                                [[91, 100], [119, 100], [121, 100]]);
        assert.deepEqual(part, [RED, BLUE, PAPER]);

        const nothing = await draw(page, scale, [['image', 1, 0, 100, 100, 1, false],
                                                 ['imagePart', 0, 0, 0, 300, 300]],
                                   [[100, 100], [295, 300]]);
        assert.deepEqual(nothing, [PAPER, PAPER]);
      });
    }

    await t.test('opacity blends with what is under it', async () => {
      const [half] = await draw(page, 1, [['image', 0, 0, 100, 100, 0.5, false]], [[95, 100]]);
      const [r, g, b] = half.split(',').map(Number);
      assert.ok(Math.abs(r - (255 + 244) / 2) <= 2 && Math.abs(g - 239 / 2) <= 2 &&
                Math.abs(b - 228 / 2) <= 2, half);
    });

    await t.test('a text is black, centred on x, its middle on y', async () => {
      const dark = await page.evaluate(async () => {
        const canvas = document.createElement('canvas');
        const gfx = new window.Orv.CanvasGraphics(canvas, new window.Orv.ImageStore(
          new window.Orv.ThreadMaker(() => '', () => null)));
        gfx.defineFont(0, 34, true);
        gfx.resize(720, 1280, 1);
        gfx.beginFrame();
        gfx.text(0, 0, 360, 200, '소지금');
        const d = canvas.getContext('2d').getImageData(0, 0, 720, 400).data;
        let x0 = 720, x1 = 0, y0 = 400, y1 = 0;
        for (let y = 0; y < 400; ++y) {
          for (let x = 0; x < 720; ++x) {
            if (d[(y * 720 + x) * 4] < 80) {
              x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
            }
          }
        }
        return { x0, x1, y0, y1 };
      });
      assert.ok(dark.x1 - dark.x0 > 60, `three syllables wide: ${JSON.stringify(dark)}`);
      assert.ok(Math.abs((dark.x0 + dark.x1) / 2 - 360) <= 3, JSON.stringify(dark));
      assert.ok(Math.abs((dark.y0 + dark.y1) / 2 - 200) <= 4, JSON.stringify(dark));
    });
  } finally {
    await browser.close();
  }
});
