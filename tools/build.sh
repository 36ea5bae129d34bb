#!/usr/bin/env bash
# tools/build.sh DIR [TARGET...]: configure DIR once (Release with debug info), then build.
# ORVANELLE_WERROR=ON|OFF (./test sets ON) sets whether warnings are errors, also in a folder
# configured before.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORVANELLE_CMAKE_ARGS:-} >/dev/null
fi
if [ -n "${ORVANELLE_WERROR:-}" ] &&
  ! grep -qx "ORVANELLE_WERROR:BOOL=$ORVANELLE_WERROR" "$dir/CMakeCache.txt"; then
  cmake -S . -B "$dir" -DORVANELLE_WERROR="$ORVANELLE_WERROR" >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build "$dir" -j "$jobs" --target "$target"; done
else
  cmake --build "$dir" -j "$jobs"
fi
