#!/usr/bin/env bash
# tools/build.sh DIR [TARGET...]: configure DIR once (Release with debug info), then build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORVANELLE_CMAKE_ARGS:-} >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build "$dir" -j "$jobs" --target "$target"; done
else
  cmake --build "$dir" -j "$jobs"
fi
