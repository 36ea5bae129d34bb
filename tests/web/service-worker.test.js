// The service worker's install (platform/web/site/sw.js), against a cache and a network of
// its own: every kept file fetched once, a file named by its content taken from the
// browser's cache as it is and every other checked with the server, and an install the
// browser starts again after one failed fetching only what it did not keep.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const SW = fs.readFileSync(path.join(__dirname, '../../platform/web/site/sw.js'), 'utf8');

const FILES = {
  version: 'abc',
  cache: ['./', 'js/page.1234.js', 'images/spr_bank1.svg', 'files.js'],
  names: { 'js/page.js': 'js/page.1234.js' },
};

// A worker global with one version's cache; `failOnce` fails that file's first fetch.
function worker(failOnce) {
  const listeners = {};
  const kept = new Map();
  const fetched = [];
  const cache = {
    match: (file) => Promise.resolve(kept.get(file)),
    add: (request) => {
      fetched.push([request.url, request.cache]);
      if (request.url === failOnce) {
        failOnce = null;
        return Promise.reject(new TypeError('network'));
      }
      kept.set(request.url, `body of ${request.url}`);
      return Promise.resolve();
    },
  };
  const self = {
    addEventListener: (type, f) => { listeners[type] = f; },
  };
  self.self = self;
  const context = vm.createContext({
    self,
    importScripts: () => { self.OrvFiles = FILES; },
    caches: { open: () => Promise.resolve(cache), keys: () => Promise.resolve([]) },
    Request: class {
      constructor(url, init) {
        this.url = url;
        this.cache = init.cache;
      }
    },
  });
  vm.runInContext(SW, context);
  const install = () => {
    let done;
    listeners.install({ waitUntil: (p) => { done = p; } });
    return done;
  };
  return { install, fetched, kept };
}

test('an install fetches every kept file once, by content from the browser cache', async () => {
  const w = worker(null);
  await w.install();
  assert.deepEqual(w.fetched.sort(), [
    ['./', 'no-cache'],
    ['files.js', 'no-cache'],
    ['images/spr_bank1.svg', 'no-cache'],
    ['js/page.1234.js', 'default'],
  ]);
  assert.equal(w.kept.size, 4);
});

test('an install begun again after a failed one fetches only what it did not keep', async () => {
  const w = worker('images/spr_bank1.svg');
  await assert.rejects(w.install());
  assert.equal(w.kept.size, 3);
  w.fetched.length = 0;
  await w.install();
  assert.deepEqual(w.fetched, [['images/spr_bank1.svg', 'no-cache']]);
  assert.equal(w.kept.size, 4);
  // Once all is kept, a further install asks the network for nothing.
  w.fetched.length = 0;
  await w.install();
  assert.deepEqual(w.fetched, []);
});
