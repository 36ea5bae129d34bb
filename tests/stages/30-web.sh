#!/usr/bin/env bash
# The web build in headless Chromium (Debian's, never a downloaded one) as a phone: the page's
# parts under node (also in CTest), the canvas drawing, and the whole game served on a free
# loopback port. Then the same site in WebKit, the engine of every iPhone browser: Debian's
# WebKitGTK MiniBrowser over WebDriver, on a virtual X display of its own (with one already
# set, `node --test tests/e2e/webkit/` runs that part alone).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web.sh build
node --test tests/web/
(
  cd tests/e2e/web
  npm ci --no-audit --no-fund --loglevel=error
  # Each file drives browsers of its own, each slowed to a phone's speed: at one file a core
  # on a large machine, their waits for the game time out. Eight at a time at most.
  cores=$(nproc 2>/dev/null || echo 2)
  node --test --test-concurrency="$((cores > 9 ? 8 : (cores > 2 ? cores - 1 : 1)))"
)
source tools/xvfb.sh
trap stop_xvfb EXIT
start_xvfb 1280x1024x24
node --test tests/e2e/webkit/
