#!/usr/bin/env bash
# The desktop game as a Linux player or packager gets it:
#  1. tools/package.sh builds the Debian package; lintian finds no error in it, appstreamcli
#     accepts its metainfo, desktop-file-validate its menu entry; it depends on the fonts and
#     on the libraries the program links; the icons are rendered at their sizes;
#  2. --version is the package's version, and the manual page names every option of the
#     usage and of --help;
#  3. unpacked into a temporary root (dpkg-deb -x), and installed by `cmake --install` under a
#     temporary prefix, the program plays a script from an unrelated working folder and its
#     screenshot is the game, drawn from the images installed with it; without them it stops
#     and says so (nothing else, such as the source tree, stands in for them);
#  4. played live, its window carries the game's title and icon.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD

work=$(mktemp -d)
. tools/xvfb.sh
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package: $*"
  exit 1
}

# --- 1. The package and its checks -----------------------------------------------------------
deb=$(tools/package.sh build-package)
version=$(dpkg-deb -f "$deb" Version)
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian found errors"; }
grep -v 'running with root privileges' "$work/lintian" | sed 's/^/package: lintian: /' || true
# The save's key "bouns" is no misspelling to fix: the package says so to lintian.
lintian -I "$deb" 2>&1 | grep -q 'spelling-error-in-binary bouns' &&
  fail "lintian still reads the save key bouns as a misspelling"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-nanum libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
    fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$(find "$root/usr/share/applications" -name '*.desktop')
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
appstreamcli validate "$metainfo" >"$work/appstream" 2>&1 ||
  { cat "$work/appstream"; fail "appstreamcli rejects the metainfo"; }
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
  fail "the metainfo has no release $version with a date"
grep -qx 'Categories=Game;Simulation;' "$desktop" || fail "the menu entry is not under Game;Simulation"

icons=$root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/orvanelle.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
  got=$(identify -format '%wx%h' "$icons/${size}x${size}/apps/orvanelle.png" 2>/dev/null) || got=none
  [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done

# --- 2. Version, help and the manual page ------------------------------------------------------
program=$root/usr/games/orvanelle
[ "$("$program" --version)" = "orvanelle $version" ] ||
  fail "--version says $("$program" --version), the package is $version"
"$program" --no-such-option >/dev/null 2>"$work/usage" && fail "an unknown option was taken"
"$program" --help >"$work/help"
man -l "$root/usr/share/man/man6/orvanelle.6.gz" >"$work/man" 2>"$work/man.err" ||
  fail "the manual page does not format: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "the manual page has faults: $(cat "$work/man.err")"
options=$(grep -ohE -- '--[a-z][a-z-]+' "$work/usage" "$work/help" | grep -vx -- --no-such-option | sort -u)
[ -n "$options" ] || fail "--help names no option"
for option in $options; do
  grep -qF -- "$option" "$work/man" || fail "the manual page does not describe $option"
done

# --- 3. The unpacked and the installed program play from elsewhere ------------------------------
cmake --install build-package --prefix "$work/prefix" >/dev/null
start_xvfb 1280x1024x24

plays() {
  local program=$1 name=$2
  local dir=$work/$name
  mkdir -p "$dir/cwd"
  (cd "$dir/cwd" && "$program" --save-dir "$dir/save" --script "$repo/tests/e2e/desktop_tap.script" \
    --screenshot "$dir/shot.png" >"$dir/out" 2>"$dir/err") ||
    { cat "$dir/err"; fail "$name: the script run failed"; }
  grep -qx "room=room_play" "$dir/out" || fail "$name: not on the play screen: $(cat "$dir/out")"
  ! grep -q "no image\|cannot draw image\|NanumGothic not found" "$dir/err" ||
    fail "$name: pictures or fonts missing: $(cat "$dir/err")"
  read -r width height colours < <(identify -format '%w %h %k\n' "$dir/shot.png")
  awk -v w="$width" -v h="$height" 'BEGIN { r = w / h; exit !(r > 0.5575 && r < 0.5675) }' ||
    fail "$name: screenshot is ${width}x${height}, not portrait 720:1280"
  [ "$colours" -ge 24 ] || fail "$name: screenshot has only $colours colours"
  echo "package: $name played the script from $dir/cwd; screenshot ${width}x${height}, $colours colours"
}
plays "$program" unpacked
installed=$work/prefix/games/orvanelle
[ -x "$installed" ] || fail "cmake --install put no program in games/"
plays "$installed" installed

# Without the images installed beside it, the program stops and says what is missing.
mv "$root/usr/share/orvanelle" "$work/images-away"
code=0
(cd "$work" && "$program" --save-dir "$work/away-save" >/dev/null 2>"$work/away.err") || code=$?
mv "$work/images-away" "$root/usr/share/orvanelle"
[ "$code" -eq 2 ] && grep -q "images are not installed" "$work/away.err" ||
  fail "without its images the program exited with $code: $(cat "$work/away.err")"

# --- 4. The live window's title and icon -----------------------------------------------------
(cd "$work" && exec "$program" --save-dir "$work/live" --quit-after 10 >/dev/null 2>"$work/live.err") &
game_pid=$!
for _ in $(seq 100); do
  # The window can be mapped a moment before its icon is set: wait for the icon itself.
  xprop -name Orvanelle -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon" 2>/dev/null &&
    grep -q '= ' "$work/icon" && break
  sleep 0.1
done
kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" || true
# Width, height, then one ARGB value a pixel; the picture has more than a few colours.
read -r icon_w icon_h pixels < <(sed 's/^[^=]*= //' "$work/icon" | tr -d ' ' | tr ',' '\n' |
  awk 'NR == 1 { w = $1 } NR == 2 { h = $1 } NR > 2 { n++; seen[$1] = 1 }
       END { k = 0; for (v in seen) k++; print w + 0, h + 0, (n == w * h && k > 16) ? n : 0 }')
[ "${icon_w:-0}" -gt 0 ] && [ "${pixels:-0}" -gt 0 ] ||
  fail "the window shows no icon of its own: $(head -c 200 "$work/icon")"
echo "package: $(basename "$deb") lintian-clean, metainfo and menu entry valid; window icon ${icon_w}x${icon_h}"
