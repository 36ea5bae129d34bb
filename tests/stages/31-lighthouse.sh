#!/usr/bin/env bash
# Lighthouse (mobile, at its own throttling) on the served site, in Debian's chromium:
# accessibility, best practices and SEO 1.0; performance measured against 0.95 and printed
# (ORV_LIGHTHOUSE_PERFORMANCE=check fails under it). Alone, after the other browser tests:
# its timings are a slowed phone's, and other browsers on the machine at the same time would
# make them a busy one's. The report goes to build-web/lighthouse.json.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web.sh build
cd tests/e2e/web
npm ci --no-audit --no-fund --loglevel=error
node lighthouse.mjs ../../../build-web/lighthouse.json
