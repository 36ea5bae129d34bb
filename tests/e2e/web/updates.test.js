// A new version of the site reaches a returning player at the next launch, never in the
// middle of play, and then plays offline: two builds of the site, served one after the
// other from the same address.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { REPO, SITE } = require('./places.js');
const { hook, gold, waitForGame, tapPurse } = require('./game-page.js');

const BUILD = process.env.ORV_BUILD || path.join(REPO, 'build-web');

// The site built again by the site builder from a page whose scripts mark it as the second
// version (window.orvanelleSecond), with the same game code.
function secondVersion(into) {
  const repo = path.join(into, 'repo');
  fs.mkdirSync(path.join(repo, 'platform/web'), { recursive: true });
  fs.cpSync(path.join(REPO, 'platform/web/site'), path.join(repo, 'platform/web/site'),
            { recursive: true });
  fs.symlinkSync(path.join(REPO, 'assets'), path.join(repo, 'assets'));
  fs.appendFileSync(path.join(repo, 'platform/web/site/js/notices.js'),
                    'globalThis.orvanelleSecond = true;\n');
  const site = path.join(into, 'second');
  execFileSync('python3', [path.join(REPO, 'platform/web/make_site.py'), repo, BUILD, site],
               { stdio: 'ignore' });
  return site;
}

const second = (page) => hook(page, () => window.orvanelleSecond === true);
const caches = (page) => hook(page, () => window.caches.keys());

test('a second version reaches a returning player on the next launch, offline too', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvanelle-update-'));
  fs.chmodSync(work, 0o755);  // nginx's workers read it as nobody when root starts them
  const live = path.join(work, 'live');  // what the server serves: one version, then the other
  fs.symlinkSync(SITE, live);
  const site = await serveSite(live);
  const { browser, context } = await launchPhone();
  try {
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForGame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                               { timeout: 20000 });
    const played = await tapPurse(page, 5);

    // The second version goes up while the player plays: nothing changes under them.
    const newer = secondVersion(work);
    fs.rmSync(live);
    fs.symlinkSync(newer, live);
    await hook(page, () => { window.sameDocument = true; });
    await hook(page, () => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await hook(page, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      while (!registration.waiting) await new Promise((r) => setTimeout(r, 50));
    });
    await tapPurse(page, 2);
    assert.equal(await hook(page, () => window.sameDocument), true, 'no reload in play');
    assert.equal(await second(page), false, 'the first version plays on');

    // The next launch plays the second version, from the player's save.
    await page.reload();
    await page.waitForFunction(() => window.orvanelleSecond === true && window.orvanelle &&
                               window.orvanelle.steps() > 3, null, { timeout: 20000 });
    assert.ok((await gold(page)) >= played);
    assert.equal((await caches(page)).length, 1, 'the old version\'s cache is gone');

    // And offline.
    await context.setOffline(true);
    await page.reload();
    await waitForGame(page);
    assert.equal(await second(page), true);
    await context.setOffline(false);
  } finally {
    await browser.close();
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
