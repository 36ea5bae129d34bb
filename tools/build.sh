#!/usr/bin/env bash
# tools/build.sh DIR [TARGET...]: configure DIR once (Release with debug info), then build.
# ORVANELLE_WERROR=ON|OFF (./test sets ON) sets whether warnings are errors, also in a folder
# configured before.
#
# When every TARGET is a program at DIR/TARGET that a build through this script made (of
# those targets, or of everything), and no file the build reads has changed since that build
# began, cmake is not run at all: a no-op build costs it almost half a second, which ./run
# would add to every start.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift

# What the build reads: the build files, every source, image and tool, and DIR's cache.
# A file added, removed or renamed changes its folder's time, so find sees it too.
inputs=(CMakeLists.txt cmake src platform assets dist benchmarks tests tools)
stamp="$dir/.built-$(IFS=+; echo "${*:-all}")"
werror_as_asked() {
  [ -z "${ORVANELLE_WERROR:-}" ] ||
    grep -qx "ORVANELLE_WERROR:BOOL=$ORVANELLE_WERROR" "$dir/CMakeCache.txt"
}
up_to_date() {
  [ $# -gt 0 ] && [ -f "$dir/CMakeCache.txt" ] && werror_as_asked || return 1
  local target
  for target in "$@"; do [ -x "$dir/$target" ] || return 1; done
  # A build of these targets, or of everything, that nothing has changed since.
  local since cache made
  for made in "$stamp" "$dir/.built-all"; do
    [ -f "$made" ] || continue
    read -r since cache <"$made"
    # DIR's cache is written while the build configures (so after the time it began): it is
    # compared with its own time as the build left it.
    [ "$cache" = "$(cache_time)" ] &&
      [ -z "$(find "${inputs[@]}" -name node_modules -prune -o -newermt "@$since" -print -quit)" ] &&
      return 0
  done
  return 1
}
cache_time() { stat -c %.Y "$dir/CMakeCache.txt" 2>/dev/null || echo none; }
up_to_date "$@" && exit 0

if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORVANELLE_CMAKE_ARGS:-} >/dev/null
fi
werror_as_asked || cmake -S . -B "$dir" -DORVANELLE_WERROR="$ORVANELLE_WERROR" >/dev/null
# The time the build began, less a second for file systems whose clocks are coarse: a file
# changed while it runs is newer, and rebuilds next time.
began=$(($(date +%s) - 1))
jobs=$(nproc 2>/dev/null || echo 2)
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build "$dir" -j "$jobs" --target "$target"; done
else
  cmake --build "$dir" -j "$jobs"
fi
echo "$began $(cache_time)" >"$stamp"
