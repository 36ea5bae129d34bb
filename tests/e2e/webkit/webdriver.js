// Debian's WebKitGTK (the engine of every iPhone browser) through WebKitWebDriver: a small
// W3C WebDriver client over HTTP, with the driver on a free loopback port and its
// MiniBrowser on the X display the caller set up (tests/stages runs it under Xvfb).
'use strict';

const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { spawn } = require('node:child_process');

const DRIVER = process.env.WEBKIT_DRIVER || 'WebKitWebDriver';

// WebKitGTK's own small browser, in the library folder of this machine's architecture.
function miniBrowser() {
  if (process.env.WEBKIT_BROWSER) return process.env.WEBKIT_BROWSER;
  const found = fs.readdirSync('/usr/lib')
    .map((dir) => path.join('/usr/lib', dir, 'webkit2gtk-4.1/MiniBrowser'))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error('no MiniBrowser in /usr/lib/*/webkit2gtk-4.1 (tools/deps.sh web)');
  return found;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriverError extends Error {}

async function call(base, method, path, body, timeoutMs = 60000) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeoutMs),
  });
  const text = await response.text();
  let reply;
  try {
    reply = JSON.parse(text);
  } catch (err) {
    throw new WebDriverError(`${method} ${path}: ${response.status} ${text.slice(0, 300)}`);
  }
  const value = reply && reply.value;
  if (!response.ok || (value && value.error)) {
    const what = value && value.error ? `${value.error}: ${value.message}` : text.slice(0, 300);
    throw new WebDriverError(`${method} ${path}: ${what}`);
  }
  return value;
}

// The drivers still running, stopped with this process however it ends: a driver of a
// group of its own does not get the terminal's Ctrl-C.
const running = new Set();
process.once('exit', () => running.forEach((child) => stopGroup(child)));
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => {
    running.forEach((child) => stopGroup(child));
    process.kill(process.pid, signal);
  });
}

// The driver in a process group of its own, so that stopping it stops the browser it started
// too, whatever state either is in.
async function startDriver() {
  for (let attempt = 0; ; ++attempt) {
    const port = await freePort();
    const child = spawn(DRIVER, [`--port=${port}`, '--host=127.0.0.1'],
                        { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    running.add(child);
    child.once('exit', () => running.delete(child));
    let log = '';
    child.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
    let spawnError = null;
    child.once('error', (err) => { spawnError = err; });
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 200 && child.exitCode === null && !spawnError; ++i) {
      try {
        await call(base, 'GET', '/status', undefined, 2000);
        return { base, child, log: () => log };
      } catch (err) {
        await sleep(50);
      }
    }
    stopGroup(child);
    if (spawnError) {
      throw new Error(`${DRIVER} did not start (${spawnError.message}; tools/deps.sh web ` +
                      'installs webkit2gtk-driver)');
    }
    // Another program may have taken the port in between: once more on another.
    if (attempt === 2) throw new Error(`${DRIVER} did not answer on ${base}\n${log}`);
  }
}

function stopGroup(child, signal = 'SIGTERM') {
  if (child.exitCode !== null || child.signalCode !== null) return;
  try {
    process.kill(-child.pid, signal);
  } catch (err) {
    // Already gone.
  }
}

async function stopDriver(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((r) => child.once('exit', r));
  stopGroup(child);
  const late = await Promise.race([exited.then(() => false), sleep(3000).then(() => true)]);
  if (late) stopGroup(child, 'SIGKILL');
}

// A browser window in its own session: { run, runAsync, go, tap, screenshot, setSize, close }.
async function openBrowser() {
  const binary = miniBrowser();
  const driver = await startDriver();
  let id;
  try {
    id = (await call(driver.base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary, args: ['--automation'] },
          timeouts: { script: 30000, pageLoad: 30000 },
        },
      },
    })).sessionId;
  } catch (err) {
    await stopDriver(driver.child);
    throw new Error(`no WebKit session: ${err.message}\n${driver.log()}`);
  }
  const session = (method, path, body) => call(driver.base, method, `/session/${id}${path}`, body);
  const browser = {
    go: (url) => session('POST', '/url', { url }),
    // What the driver and the browser wrote to their error output, the last few KB.
    log: () => driver.log(),
    // `script` is a function's body; it returns its value (or a promise of it).
    run: (script, ...args) => session('POST', '/execute/sync', { script, args }),
    setSize: (width, height) => session('POST', '/window/rect', { width, height }),
    screenshot: async () => Buffer.from(await session('GET', '/screenshot'), 'base64'),
    // A press and release of the mouse at viewport pixels.
    tap: (x, y) => session('POST', '/actions', {
      actions: [{
        type: 'pointer',
        id: 'finger',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
          { type: 'pointerDown', button: 0 },
          { type: 'pause', duration: 40 },
          { type: 'pointerUp', button: 0 },
        ],
      }],
    }),
    close: async () => {
      try {
        await call(driver.base, 'DELETE', `/session/${id}`, undefined, 10000);
      } catch (err) {
        // The browser is stopped with the driver's process group below.
      }
      await stopDriver(driver.child);
    },
  };
  return browser;
}

module.exports = { openBrowser };
