#!/usr/bin/env bash
# The synthesizer gives the same samples natively and in the browser: every sound at the web
# build's rate and at the desktop's, hashed by one small program linked once against the
# native core and once against the web build's own core (as tools/web.sh compiles it).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh web
tools/build.sh build orvanelle_core
tools/web.sh build >/dev/null
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
out=build/sound-determinism
mkdir -p "$out"
c++ -std=c++20 -O2 -Isrc -I. tests/sound/sound_hash.cpp build/liborvanelle_core.a -o "$out/native"
em++ -std=c++20 -Os -fno-exceptions -fno-rtti -flto -Isrc -I. tests/sound/sound_hash.cpp \
  build-web/liborvanelle_core.a -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 \
  -sALLOW_MEMORY_GROWTH=1 -o "$out/wasm.js"
for rate in 32000 44100; do
  "$out/native" "$rate" >"$out/native-$rate.txt"
  node "$out/wasm.js" "$rate" >"$out/wasm-$rate.txt"
  if ! diff "$out/native-$rate.txt" "$out/wasm-$rate.txt"; then
    echo "sound-determinism: the web build renders other samples at $rate Hz" >&2
    exit 1
  fi
done
echo "sound-determinism: $(wc -l <"$out/native-32000.txt") sounds identical at 32000 and 44100 Hz"
