#!/usr/bin/env bash
# Coverage-guided fuzzing of the save file reader and load (libFuzzer, clang), for a bounded
# time (FUZZ_SECONDS, default 60), starting from the seed corpus in tests/fuzz/corpus.
# A crash fails the run and leaves its input in build-fuzz/: fix the game, then add the input
# to tests/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build-fuzz
# Configured every time (it is quick), so the settings hold in a folder configured before.
CXX=clang++-14 cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANELLE_DESKTOP=OFF \
  -DORVANELLE_TESTS=OFF -DORVANELLE_FUZZ=ON -DORVANELLE_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target save_fuzz
mkdir -p "$dir/corpus"
cd "$dir"
./tests/fuzz/save_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -max_len=8192 -print_final_stats=1 \
  corpus ../tests/fuzz/corpus 2>fuzz.log || { tail -40 fuzz.log; exit 1; }
grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' fuzz.log
