#!/usr/bin/env bash
# tools/web.sh build         build the browser version into build-web/ and the site into
#                            build-web/site/
# tools/web.sh serve [PORT]  build, then serve the site on http://127.0.0.1:PORT (8080),
#                            on the loopback interface only, with nginx as it is deployed
#                            (platform/web/nginx: precompressed files, cache headers)
# tools/web.sh size          build, then print the first load's size as that server sends it
# tools/web.sh bench         build, then time the game's frames in Chromium on a slowed CPU
#
# ORVANELLE_WEB_CMAKE_ARGS adds CMake settings (say -DORVANELLE_BANNER_UNIT=...);
# ORVANELLE_WERROR=ON (./test sets it) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build_dir="$repo/build-web"
site_dir="$build_dir/site"

build() {
  tools/deps.sh web
  # Debian's emscripten finds its JS optimizer's modules (acorn) only here.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  mkdir -p "$build_dir"
  # -Os, no exceptions, no RTTI, link-time optimization: the smallest code. No tests or
  # desktop window here. Configured every time (it is quick), so changed settings apply.
  emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DORVANELLE_TESTS=OFF -DORVANELLE_DESKTOP=OFF -DORVANELLE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fno-exceptions -fno-rtti -flto" -DCMAKE_EXE_LINKER_FLAGS="-flto" \
    -DORVANELLE_WERROR="${ORVANELLE_WERROR:-OFF}" \
    ${ORVANELLE_WEB_CMAKE_ARGS:-} >"$build_dir/configure.log" 2>&1 ||
    { cat "$build_dir/configure.log" >&2; exit 1; }
  cmake --build "$build_dir" -j 4 --target orvanelle orvanelle-sound
  python3 platform/web/make_site.py "$repo" "$build_dir" "$site_dir"
}

# A private nginx serving the site on 127.0.0.1:$1 (0: a free port), in a temporary folder
# of its own, stopped when this script ends. Sets nginx_url. A server that starts but answers
# the page with an error (say 403: its workers may not read the site) is reported as that.
start_nginx() {
  nginx_dir=$(mktemp -d)
  local port nginx
  { read -r port && read -r nginx; } < <(platform/web/nginx/local.sh "$nginx_dir" "$site_dir" "$1")
  [ -n "${nginx:-}" ] || exit 1
  "$nginx" -p "$nginx_dir" -c "$nginx_dir/nginx.conf" &
  nginx_pid=$!
  trap 'kill "$nginx_pid" 2>/dev/null; wait "$nginx_pid" 2>/dev/null; rm -rf "$nginx_dir"' EXIT
  trap 'exit 130' INT TERM
  nginx_url="http://127.0.0.1:$port/"
  local status
  for _ in $(seq 100); do
    status=$(python3 - "$nginx_url" <<'PY'
import sys, urllib.error, urllib.request
try:
    print(urllib.request.urlopen(sys.argv[1], timeout=5).status)
except urllib.error.HTTPError as e:
    print(e.code)
except OSError:
    print(0)
PY
    )
    [ "$status" = 200 ] && return
    if [ "$status" != 0 ]; then
      echo "nginx answers $nginx_url with HTTP $status, not the page; its error log:" >&2
      cat "$nginx_dir/error.log" >&2
      exit 1
    fi
    kill -0 "$nginx_pid" 2>/dev/null || { cat "$nginx_dir/error.log" >&2; exit 1; }
    sleep 0.05
  done
  echo "nginx did not answer $nginx_url within 5 s; its error log:" >&2
  cat "$nginx_dir/error.log" >&2
  exit 1
}

case "${1:-}" in
  build)
    build
    ;;
  serve)
    port="${2:-8080}"
    build
    start_nginx "$port"
    echo "Orvanelle: $nginx_url (Ctrl-C stops it)"
    wait "$nginx_pid"
    ;;
  size)
    build >/dev/null
    start_nginx 0
    python3 platform/web/first_load_size.py "$site_dir" --served "$nginx_url"
    ;;
  bench)
    build >/dev/null
    tools/deps.sh browsers
    (cd tests/e2e/web && npm ci --no-audit --no-fund --loglevel=error)
    NODE_PATH="$repo/tests/e2e/web/node_modules" node benchmarks/web_frame_costs.js "$site_dir"
    ;;
  *)
    echo "usage: tools/web.sh build|serve [PORT]|size|bench" >&2
    exit 2
    ;;
esac
