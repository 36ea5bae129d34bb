// Debian's chromium through playwright-core, as a phone: 390 x 844 CSS pixels, three
// device pixels to one, touch.
'use strict';

const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (e) {
      // Try the next name.
    }
  }
  throw new Error('chromium is not installed (tools/deps.sh web)');
}

// A fresh phone of its own (no cache, no storage, no service worker) in `browser`.
function newPhoneContext(browser) {
  return browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    locale: 'ko-KR',
  });
}

async function launchPhone() {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: chromiumPath(), args });
  const context = await newPhoneContext(browser);
  return { browser, context };
}

module.exports = { launchPhone, newPhoneContext, chromiumPath };
