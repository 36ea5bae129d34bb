// The site as nginx serves it (platform/web/nginx): compressed as built, the right types,
// cache headers that let a new version reach players while code files are kept, and a
// security policy under which the whole page still runs.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { serveSite } = require('./serve.js');
const { launchPhone } = require('./browser.js');
const { REPO, SITE } = require('./places.js');
const { hook, waitForGame, waitSteps } = require('./game-page.js');

test('each file is sent compressed, typed, and cached as its name allows', async () => {
  global.self = global;
  require(path.join(SITE, 'files.js'));
  const names = global.OrvFiles.names;
  const site = await serveSite(SITE);
  try {
    const cases = [
      // path, type, cache, encoding when the browser takes brotli
      ['', /^text\/html/, 'no-cache', 'br'],
      ['sw.js', /^text\/javascript/, 'no-cache', 'br'],
      ['files.js', /^text\/javascript/, 'no-cache', 'br'],
      [names['orvanelle.wasm'], /^application\/wasm$/, 'public, max-age=31536000, immutable', 'br'],
      [names['js/page.js'], /^text\/javascript/, 'public, max-age=31536000, immutable', 'br'],
      ['images/spr_bank1.svg', /^image\/svg\+xml/, 'no-cache', 'br'],
      ['manifest.webmanifest', /^application\/manifest\+json/, 'no-cache', 'br'],
      ['icon-192.png', /^image\/png$/, 'no-cache', null],
    ];
    for (const [name, type, cache, encoding] of cases) {
      for (const accept of ['br, gzip', 'gzip']) {
        const r = await fetch(site.url + name, { headers: { 'Accept-Encoding': accept } });
        await r.arrayBuffer();
        assert.equal(r.status, 200, name);
        assert.match(r.headers.get('content-type'), type, name);
        assert.equal(r.headers.get('cache-control'), cache, name);
        const expected = encoding && (accept === 'gzip' ? 'gzip' : encoding);
        assert.equal(r.headers.get('content-encoding'), expected, `${name} for ${accept}`);
      }
    }
    const old = await fetch(`${site.url}orvanelle.0000000000.wasm`);
    assert.equal(old.status, 404, 'a code file of another build is not there');
  } finally {
    await site.close();
  }
});

test('the first visit, as the server sends it, stays within its budget', async () => {
  const site = await serveSite(SITE);
  try {
    const report = spawnSync('python3', [path.join(REPO, 'platform/web/first_load_size.py'),
                                         SITE, '--served', site.url], { encoding: 'utf8' });
    assert.equal(report.status, 0, report.stdout + report.stderr);
    assert.match(report.stdout, /within the budget of 220 KB/);
  } finally {
    await site.close();
  }
});

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the installed game\'s icons are the game\'s icon, at their sizes', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
  const html = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const linked = [...html.matchAll(/<link rel="(?:icon|apple-touch-icon)" href="([^"]+)"/g)]
    .map((m) => ({ src: m[1], sizes: '192x192', purpose: 'any' }));
  assert.equal(linked.length, 2, 'the page names its tab icon and its home-screen icon');
  const art = { any: 'assets/icon.svg', maskable: 'assets/icon-maskable.svg' };
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvanelle-icons-'));
  const site = await serveSite(SITE);
  try {
    for (const icon of [...manifest.icons, ...linked]) {
      const r = await fetch(site.url + icon.src);
      assert.equal(r.status, 200, icon.src);
      assert.equal(r.headers.get('content-type'), icon.type || 'image/png', icon.src);
      const bytes = Buffer.from(await r.arrayBuffer());
      assert.equal(pngSize(bytes), icon.sizes, icon.src);
      // Made small, the icon still looks as its art drawn afresh at that size.
      const [w, h] = icon.sizes.split('x');
      const fresh = path.join(work, 'fresh.png');
      const sent = path.join(work, 'sent.png');
      fs.writeFileSync(sent, bytes);
      spawnSync('rsvg-convert', ['-w', w, '-h', h, '-o', fresh,
                                 path.join(REPO, art[icon.purpose])], { stdio: 'inherit' });
      const compare = spawnSync('compare', ['-metric', 'PSNR', fresh, sent, 'null:'],
                                { encoding: 'utf8' });
      const said = compare.stderr.trim();
      const psnr = said === 'inf' ? Infinity : Number(said);  // inf: the very same pixels
      assert.ok(psnr >= 42, `${icon.src}: ${said} dB against its art`);
    }
  } finally {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('every answer carries the security policy, and the page runs whole under it', async () => {
  global.self = global;
  require(path.join(SITE, 'files.js'));
  const names = global.OrvFiles.names;
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    for (const name of ['', 'sw.js', names['orvanelle.wasm'], 'images/spr_bank1.svg', 'nothing']) {
      const r = await fetch(site.url + name);
      await r.arrayBuffer();
      const csp = r.headers.get('content-security-policy') || '';
      assert.match(csp, /(^|; )script-src 'self' 'wasm-unsafe-eval'(;|$)/, `${name}: ${csp}`);
      assert.match(csp, /(^|; )frame-ancestors 'none'(;|$)/, `${name}: ${csp}`);
      assert.match(csp, /(^|; )object-src 'none'(;|$)/, `${name}: ${csp}`);
      assert.equal(r.headers.get('referrer-policy'), 'no-referrer', name);
      assert.equal(r.headers.get('server'), 'nginx', `${name}: the server shows no version`);
    }

    // The page as a player gets it: no part refused, the painting and sound workers and the
    // service worker started, the game playing.
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.refused = [];
      document.addEventListener('securitypolicyviolation',
                                (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
    });
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(site.url);
    await waitForGame(page);
    await waitSteps(page, 30);
    const ran = await hook(page, async () => ({
      refused: window.refused,
      painter: window.OrvPage.gfx instanceof Orv.FrameSender ? 'worker' : 'page',
      serviceWorker: !!(await navigator.serviceWorker.ready).active,
    }));
    assert.deepEqual(ran.refused, [], 'the policy refused a part of the page');
    assert.equal(ran.painter, 'worker', 'the page painted in its frame worker');
    assert.ok(ran.serviceWorker, 'the service worker runs');
    assert.deepEqual(errors.filter((e) => /Content Security Policy|Refused to/.test(e)), []);

    // Another page may not show the game in a frame.
    const framing = await context.newPage();
    await framing.setContent(`<iframe src="${site.url}"></iframe>`);
    await framing.waitForTimeout(1000);
    const framed = framing.frames().find((f) => f !== framing.mainFrame());
    assert.ok(!framed || !(await framed.evaluate(() => !!document.getElementById('play')).catch(() => false)),
              'the game was shown in another page\'s frame');
  } finally {
    await browser.close();
    await site.close();
  }
});
