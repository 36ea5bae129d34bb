#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing.
# Usage: tools/deps.sh build|desktop|package|test|web|browsers|all
# Run, not sourced; apt-get goes through sudo when not root (tools/apt-install.sh), and no
# system service that a package ships is started or left enabled.
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev)
desktop_pkgs=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-nanum librsvg2-bin)
test_pkgs=(xvfb xauth libxtst6 clang-14 libclang-rt-14-dev valgrind python3 imagemagick librsvg2-bin clang-format)
# The Debian package (tools/package.sh) and its checks: dpkg-shlibdeps and dpkg-buildflags,
# file for CPack, lintian, appstreamcli, desktop-file-validate, xprop for the window's icon
# (rsvg-convert, which renders the icons, is a desktop build tool).
package_pkgs=(dpkg-dev file lintian appstream desktop-file-utils x11-utils)
# The web build and its server (./run --web).
web_pkgs=(emscripten fonts-nanum python3 librsvg2-bin pngquant zopfli terser nginx libnginx-mod-http-brotli-static brotli)
# It is tested in chromium and in WebKit (webkit2gtk-driver: WebKitWebDriver, which drives
# WebKitGTK's MiniBrowser): for the tests and web benchmarks only.
browser_pkgs=(chromium webkit2gtk-driver)

want=()
for group in "$@"; do
  case "$group" in
    build) want+=("${build_pkgs[@]}") ;;
    desktop) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}") ;;
    package) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${package_pkgs[@]}") ;;
    test) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${test_pkgs[@]}" "${package_pkgs[@]}" "${web_pkgs[@]}" "${browser_pkgs[@]}") ;;
    web) want+=("${web_pkgs[@]}") ;;
    browsers) want+=("${web_pkgs[@]}" "${browser_pkgs[@]}") ;;
    all) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${test_pkgs[@]}" "${package_pkgs[@]}" "${web_pkgs[@]}" "${browser_pkgs[@]}") ;;
    *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

# Asking dpkg about every package takes a quarter of a second. The answer holds while dpkg's
# own status file is the one it was read from (every install and removal replaces it), so
# it is kept in .cache/ beside the sources, one file for each list of groups.
stamp_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/.cache/deps"
stamp="$stamp_dir/$(IFS=+; echo "$*")"
checked() { echo "${want[*]} | $(stat -Lc '%i %Y %s' /var/lib/dpkg/status 2>/dev/null)"; }
remember() { mkdir -p "$stamp_dir" 2>/dev/null && checked >"$stamp" 2>/dev/null || true; }

missing=()
if [ -f "$stamp" ] && [ "$(<"$stamp")" = "$(checked)" ]; then
  want_dpkg=()
else
  want_dpkg=("${want[@]}")
fi
for pkg in "${want_dpkg[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
# Node.js may come from elsewhere than Debian (with its own npm); only ask for
# Debian's when the commands are absent.
case " ${want[*]} " in
  *" emscripten "*)
    command -v node >/dev/null 2>&1 || missing+=(nodejs)
    command -v npm >/dev/null 2>&1 || missing+=(npm) ;;
esac
if [ ${#missing[@]} -eq 0 ]; then
  [ ${#want_dpkg[@]} -gt 0 ] && remember
  exit 0
fi

# De-duplicate while keeping order.
readarray -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
echo "Installing: ${missing[*]}"
# No system service is started or left enabled by these installs (nginx's, say).
"$(dirname "${BASH_SOURCE[0]}")/apt-install.sh" "${missing[@]}"
remember
