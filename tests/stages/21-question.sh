#!/usr/bin/env bash
# The yes/no question in the live desktop window on a virtual X display: the game's panel
# with the question in Hangul, answered no by a click and by N (the game plays on) and yes by
# a click and by Enter (the game ends). The clicks and keys come through the X server
# (tests/e2e/desktop_question.py); the screenshots stay in build/shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/orvanelle ] || tools/build.sh build orvanelle
. tools/xvfb.sh
trap stop_xvfb EXIT
start_xvfb 1280x1024x24
mkdir -p build/shots
python3 tests/e2e/desktop_question.py build/orvanelle build/shots
