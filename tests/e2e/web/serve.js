// The built site served as it is deployed: a private nginx (platform/web/nginx) on a free
// loopback port, for the browser tests.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawn } = require('node:child_process');

const NGINX_DIR = path.resolve(__dirname, '../../../platform/web/nginx');

// Waits for nginx to answer the page; a server that answers with an error (say 403: its
// workers may not read the site) fails at once, with its error log.
async function untilServing(url, child, prefix) {
  const errorLog = () => {
    try {
      return fs.readFileSync(path.join(prefix, 'error.log'), 'utf8');
    } catch (e) {
      return '';
    }
  };
  for (let i = 0; i < 100; ++i) {
    if (child.exitCode !== null) break;
    let status;
    try {
      status = (await fetch(url, { method: 'HEAD' })).status;
    } catch (e) {
      await new Promise((r) => setTimeout(r, 50));
      continue;
    }
    if (status === 200) return;
    child.kill('SIGTERM');
    throw new Error(`nginx answers ${url} with HTTP ${status}, not the page; its error log:\n` +
                    errorLog());
  }
  child.kill('SIGTERM');
  throw new Error(`nginx did not start at ${url}; its error log:\n${errorLog()}`);
}

// Resolves to { url, close, requests, missing }: `requests` lists every path asked for, in
// order; `missing` those that were not there (both read from the server's access log).
async function serveSite(root) {
  const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'orvanelle-nginx-'));
  // The port, and the nginx program wherever it is (Debian's is in /usr/sbin, off a user's PATH).
  const [port, nginx] = execFileSync(path.join(NGINX_DIR, 'local.sh'), [prefix, root, '0'],
                                     { encoding: 'utf8' }).trim().split('\n');
  const child = spawn(nginx, ['-p', prefix, '-c', path.join(prefix, 'nginx.conf')],
                      { stdio: ['ignore', 'ignore', 'inherit'] });
  const url = `http://127.0.0.1:${port}/`;
  await untilServing(url, child, prefix);
  fs.writeFileSync(path.join(prefix, 'access.log'), '');  // the check above is no request
  const log = () => fs.readFileSync(path.join(prefix, 'access.log'), 'utf8').split('\n')
    .filter(Boolean).map((line) => {
      const [status, uri] = line.split(' ');
      return { status: Number(status), path: decodeURIComponent(uri.split('?')[0]) };
    });
  return {
    url,
    prefix,
    get requests() { return log().map((r) => r.path); },
    get missing() { return log().filter((r) => r.status === 404).map((r) => r.path); },
    close: () => new Promise((done) => {
      child.once('exit', () => {
        fs.rmSync(prefix, { recursive: true, force: true });
        done();
      });
      child.kill('SIGTERM');
    }),
  };
}

module.exports = { serveSite };
