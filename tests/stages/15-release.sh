#!/usr/bin/env bash
# The build a packager makes: a plain Release configure (-O3) of everything, with GCC and with
# clang, warnings as errors. GCC reports some warnings only at -O3, which ./test's own
# RelWithDebInfo build (-O2) never sees.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc 2>/dev/null || echo 2)
for pair in g++:gcc clang++-14:clang; do
  compiler=${pair%%:*}
  dir=build-release-${pair##*:}
  CXX=$compiler cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DORVANELLE_WERROR=ON >/dev/null
  if ! cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1; then
    grep -E -B2 -A8 "error|warning" "$dir/build.log" | head -80 >&2
    echo "release: the $compiler Release build failed (whole log: $dir/build.log)" >&2
    exit 1
  fi
  echo "release: $compiler builds everything at -O3 without a warning"
done
