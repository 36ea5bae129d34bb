// The lint of the project's JavaScript (./test 12-lint runs it from the top folder): the
// rules that catch faults (names never defined or never used, unreachable code, duplicate
// keys, a comparison with NaN...), ESLint's recommended set. No formatting rules.
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['**/node_modules/**', 'build*/**', '.cache/**'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'script' },
    rules: {
      // An argument a callback is handed but does not need is no fault; a caught error that
      // is not looked at neither.
      'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }],
      // A test's own helper may take the name of a browser global it never uses.
      'no-redeclare': ['error', { builtinGlobals: false }],
    },
  },
  // The page's scripts, which also export their parts to node for the tests.
  {
    files: ['platform/web/site/js/*.js'],
    languageOptions: { globals: { ...globals.browser, module: 'readonly', require: 'readonly' } },
  },
  {
    files: ['platform/web/site/js/*-worker.js'],
    languageOptions: { globals: { ...globals.worker } },
  },
  {
    files: ['platform/web/site/js/music-worklet.js'],
    languageOptions: {
      globals: { ...globals.audioWorklet, module: 'readonly' },
    },
  },
  {
    files: ['platform/web/site/sw.js'],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  // Emscripten's library: its runtime's names, and the page's objects.
  {
    files: ['platform/web/library.js'],
    languageOptions: {
      globals: {
        ...globals.browser,
        mergeInto: 'readonly', LibraryManager: 'readonly', Module: 'readonly',
        UTF8ToString: 'readonly', _malloc: 'readonly', Asyncify: 'readonly',
        HEAP16: 'readonly', HEAPU8: 'readonly', HEAP32: 'readonly', HEAPU32: 'readonly',
        HEAPF64: 'readonly', OrvPage: 'readonly', Orv: 'readonly',
        // A library function named $orvText is there as orvText.
        orvText: 'readonly',
      },
    },
  },
  // The tests and benchmarks run in node, and hand functions to the browser to run there.
  {
    files: ['tests/**/*.js', 'benchmarks/**/*.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Orv: 'readonly' } },
  },
  {
    files: ['benchmarks/web_phone.js'],  // its test page's own loop
    languageOptions: { globals: { timed: 'readonly' } },
  },
];
