#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing.
# Usage: tools/deps.sh build|desktop|package|test|web|all
# Sourced or run; apt-get goes through sudo when not root.
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev)
desktop_pkgs=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-nanum librsvg2-bin)
test_pkgs=(xvfb xauth clang-14 libclang-rt-14-dev valgrind python3 imagemagick librsvg2-bin clang-format)
# The Debian package (tools/package.sh) and its checks: dpkg-shlibdeps and dpkg-buildflags,
# file for CPack, lintian, appstreamcli, desktop-file-validate, xprop for the window's icon
# (rsvg-convert, which renders the icons, is a desktop build tool).
package_pkgs=(dpkg-dev file lintian appstream desktop-file-utils x11-utils)
web_pkgs=(emscripten chromium fonts-nanum python3 librsvg2-bin nginx libnginx-mod-http-brotli-static brotli)

want=()
for group in "$@"; do
  case "$group" in
    build) want+=("${build_pkgs[@]}") ;;
    desktop) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}") ;;
    package) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${package_pkgs[@]}") ;;
    test) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${test_pkgs[@]}" "${package_pkgs[@]}" "${web_pkgs[@]}") ;;
    web) want+=("${web_pkgs[@]}") ;;
    all) want+=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${test_pkgs[@]}" "${package_pkgs[@]}" "${web_pkgs[@]}") ;;
    *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${want[@]}"; do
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
[ ${#missing[@]} -eq 0 ] && exit 0

# De-duplicate while keeping order.
readarray -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
"${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
