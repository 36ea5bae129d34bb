#!/usr/bin/env bash
# The web build in headless Chromium (Debian's, never a downloaded one) as a phone: the page's
# parts under node (also in CTest), the canvas drawing, and the whole game served on a free
# loopback port.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web.sh build
node --test tests/web/
cd tests/e2e/web
npm ci --no-audit --no-fund --loglevel=error
node --test
