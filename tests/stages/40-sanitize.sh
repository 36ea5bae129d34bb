#!/usr/bin/env bash
# Every unit test, headless scenario and a short soak again, built with AddressSanitizer
# and UndefinedBehaviorSanitizer, floating-point division by zero and float-to-integer
# overflow included: any memory error or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build-asan
# Configured every time (it is quick), so the settings hold in a folder configured before.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DORVANELLE_DESKTOP=OFF -DORVANELLE_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$dir" && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)")
"$dir/tests/orvanelle-soak" --steps 60000
