// The game's own SVG painter (svg-paint.js) against Chromium's SVG renderer: every picture
// of the game drawn both ways at the phone's size must agree to within antialiasing.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { REPO } = require('./places.js');

const IMAGES = path.join(REPO, 'assets/images');
const PAINTER_JS = path.join(REPO, 'platform/web/site/js/svg-paint.js');
// A 390-pixel-wide phone at 3x: 1170 / 720 device pixels to a layout pixel.
const SCALE = 1170 / 720;
// Mean difference per channel (0..255), and the share of pixels off by more than a quarter.
const MEAN_LIMIT = 0.5;
const OFF_LIMIT = 0.0005;

test('the painter draws every picture as the browser does', async (t) => {
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  await page.setContent('<!doctype html><body></body>');
  await page.addScriptTag({ content: fs.readFileSync(PAINTER_JS, 'utf8') });
  try {
    const files = fs.readdirSync(IMAGES).filter((f) => f.endsWith('.svg')).sort();
    assert.ok(files.length > 50, 'the pictures are there');
    for (const file of files) {
      const text = fs.readFileSync(path.join(IMAGES, file), 'utf8');
      const got = await page.evaluate(async ({ text, file, scale }) => {
        const canvasOf = (w, h) => {
          const c = document.createElement('canvas');
          c.width = w;
          c.height = h;
          return c;
        };
        const doc = window.Orv.svg.parseSvg(text, file);
        const w = Math.round(doc.width * scale), h = Math.round(doc.height * scale);
        const img = new Image();
        img.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(text)}`;
        await img.decode();
        const theirs = canvasOf(w, h);
        theirs.getContext('2d').drawImage(img, 0, 0, w, h);
        const ours = canvasOf(w, h);
        new window.Orv.svg.Painter(canvasOf).paint(ours.getContext('2d'), doc, w, h);
        const a = theirs.getContext('2d').getImageData(0, 0, w, h).data;
        const b = ours.getContext('2d').getImageData(0, 0, w, h).data;
        let sum = 0, off = 0, inked = 0;
        for (let i = 0; i < a.length; i += 4) {
          let worst = 0;
          for (let k = 0; k < 4; ++k) {
            const d = Math.abs(a[i + k] - b[i + k]);
            sum += d;
            worst = Math.max(worst, d);
          }
          if (worst > 64) off += 1;
          if (b[i + 3] > 0) inked += 1;
        }
        return { mean: sum / a.length, off: off / (w * h), inked: inked / (w * h) };
      }, { text, file, scale: SCALE });
      await t.test(file, () => {
        assert.ok(got.inked > 0.01, `the painter drew something: ${JSON.stringify(got)}`);
        assert.ok(got.mean <= MEAN_LIMIT && got.off <= OFF_LIMIT, JSON.stringify(got));
      });
    }
  } finally {
    await browser.close();
  }
});
