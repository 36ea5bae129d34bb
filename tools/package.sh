#!/usr/bin/env bash
# tools/package.sh [DIR]: the Debian package of the desktop game, orvanelle_VERSION_ARCH.deb in
# DIR (default build-package), built as Debian builds its packages: with the compiler and
# linker flags of dpkg-buildflags and no build type of CMake's own, without the tests. Prints
# the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
tools/deps.sh package >&2
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DORVANELLE_TESTS=OFF >/dev/null
fi
# Warnings are errors when ./test asks for it (ORVANELLE_WERROR=ON), not in a packager's build.
cmake -S . -B "$dir" -DORVANELLE_WERROR="${ORVANELLE_WERROR:-OFF}" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" >/dev/null
rm -f "$dir"/orvanelle_*.deb
if ! (cd "$dir" && cpack -G DEB) >"$dir/cpack.log" 2>&1; then
  cat "$dir/cpack.log" >&2
  exit 1
fi
ls "$dir"/orvanelle_*.deb
