// The site as nginx serves it (platform/web/nginx): compressed as built, the right types,
// and cache headers that let a new version reach players while code files are kept.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');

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
