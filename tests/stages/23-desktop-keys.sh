#!/usr/bin/env bash
# The keyboard in the live desktop window on a virtual X display: the same game played by
# clicks and by keys only (XTEST, tests/e2e/desktop_keys.py) ends with the same save; the
# screenshot of the focus ring stays in build/shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/orvanelle ] || tools/build.sh build orvanelle
. tools/xvfb.sh
trap stop_xvfb EXIT
start_xvfb 1280x1024x24
mkdir -p build/shots
python3 tests/e2e/desktop_keys.py build/orvanelle build/shots
