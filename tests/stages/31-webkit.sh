#!/usr/bin/env bash
# The web build in WebKit (the engine of every iPhone browser): Debian's WebKitGTK
# MiniBrowser, driven over WebDriver on a virtual X display of its own, the site served as
# the other browser tests serve it.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web.sh build
source tools/xvfb.sh
trap stop_xvfb EXIT
start_xvfb 1280x1024x24
node --test tests/e2e/webkit/
