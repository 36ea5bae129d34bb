#!/usr/bin/env bash
# The desktop window on a virtual X display, with SDL's silent audio device:
#  1. a scripted tap raises the purse, and the screenshot of the last frame is the game
#     (portrait 720:1280, many colours, dark text where the purse line stands);
#  2. closing the window (SIGTERM, which SDL turns into a close) saves what changed since
#     the last save;
#  3. a save folder that cannot be written: the game plays on, the window shows the notice
#     and standard error has one line about it, however many saves fail;
#  4. no display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset, as over SSH): the game
#     says so and exits 1 without saving; with a driver without a display named, it runs;
#  5. the sound service on SDL's dummy device, whose voices sound in real time (the desktop
#     tests that wait for them, left out of the unit tests);
#  6. a late game's frames, painted only where they changed, leave the window showing the
#     very pixels of the last frame painted whole.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/orvanelle ] || tools/build.sh build orvanelle
tools/build.sh build orvanelle_desktop_tests >/dev/null
build/tests/orvanelle_desktop_tests --gtest_filter='SdlAudioTest.*' --gtest_brief=1

work=$(mktemp -d)
. tools/xvfb.sh
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# One X server for both runs.
start_xvfb 1280x1024x24

fail() {
  echo "desktop: $*"
  exit 1
}

# --- 1. A tap, and the screenshot ----------------------------------------------------------
build/orvanelle --save-dir "$work/tap" --script tests/e2e/desktop_tap.script \
  --screenshot "$work/shot.png" >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "script run failed"; }
grep -qx "room=room_play" "$work/out" || fail "not on the play screen: $(cat "$work/out")"
mapfile -t gold < <(sed -n 's/^gold=//p' "$work/out")
[ "${#gold[@]}" -eq 2 ] || fail "expected two gold lines: $(cat "$work/out")"
awk -v a="${gold[0]}" -v b="${gold[1]}" 'BEGIN { exit !(b > a) }' ||
  fail "the tap did not raise the purse (${gold[0]} -> ${gold[1]})"

read -r width height colours < <(identify -format '%w %h %k\n' "$work/shot.png")
awk -v w="$width" -v h="$height" 'BEGIN { r = w / h; exit !(r > 0.5575 && r < 0.5675) }' ||
  fail "screenshot is ${width}x${height}, not portrait 720:1280"
[ "$colours" -ge 24 ] || fail "screenshot has only $colours colours: a blank window?"
# The purse line stands left-aligned at the top left: layout (28..328, 24..64).
crop=$(awk -v w="$width" 'BEGIN { s = w / 720; printf "%dx%d+%d+%d", 300*s, 40*s, 28*s, 24*s }')
dark=$(convert "$work/shot.png" -crop "$crop" +repage -colorspace Gray -threshold 30% \
  -format '%[fx:1-mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d > 0.03) }' || fail "no dark text where the purse line stands ($dark)"
echo "desktop: a tap raised the purse ${gold[0]} -> ${gold[1]}; screenshot ${width}x${height}, $colours colours, purse line ${dark} dark"

# --- 2. Closing the window saves -------------------------------------------------------------
# Automatic income every 6 steps; the autosave would come only after 120.
mkdir -p "$work/close"
printf '[save]\ngold=0\nauto=0.2\nautoLv=100\n' >"$work/close/orvanelle.ini"
build/orvanelle --save-dir "$work/close" >"$work/close.out" 2>"$work/close.err" &
game_pid=$!
# Start-up writes the whole file (every key) at once; from then on income comes.
for _ in $(seq 200); do grep -q '^productionPrice10=' "$work/close/orvanelle.ini" && break; sleep 0.05; done
grep -q '^productionPrice10=' "$work/close/orvanelle.ini" || { kill "$game_pid"; fail "the game did not start"; }
grep -qx 'gold=0' "$work/close/orvanelle.ini" || fail "start-up did not save gold 0"
sleep 1.5
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
[ "$code" -eq 0 ] || { cat "$work/close.err"; fail "closing the window exited with $code"; }
saved=$(sed -n 's/^gold=//p' "$work/close/orvanelle.ini")
awk -v g="$saved" 'BEGIN { exit !(g > 0) }' || fail "closing the window did not save (gold=$saved)"
echo "desktop: closing the window saved gold=$saved"

# --- 3. A save folder that cannot be written -----------------------------------------------
# /proc is a folder in which no one, root included, can make a file.
printf 'step 125\ntap 360 700\nstep 2\nget gold\n' |
  build/orvanelle --save-dir /proc --script - --screenshot "$work/refused.png" \
  >"$work/refused.out" 2>"$work/refused.err" || { cat "$work/refused.err"; fail "the run failed"; }
grep -q '^gold=[1-9]' "$work/refused.out" || fail "the game did not play on: $(cat "$work/refused.out")"
lines=$(grep -c 'cannot write the save file' "$work/refused.err" || true)
[ "$lines" -eq 1 ] || fail "expected one line about the save on stderr, got $lines: $(cat "$work/refused.err")"
# The notice's amber text on its dark panel, centred at layout (360, 360).
read -r width _ < <(identify -format '%w %h\n' "$work/refused.png")
crop=$(awk -v w="$width" 'BEGIN { s = w / 720; printf "%dx%d+%d+%d", 400*s, 30*s, 160*s, 345*s }')
amber=$(convert "$work/refused.png" -crop "$crop" +repage -fuzz 12% -fill black +opaque '#ffd54a' \
  -fill white -opaque '#ffd54a' -format '%[fx:mean]' info:)
awk -v a="$amber" 'BEGIN { exit !(a > 0.05) }' || fail "no save notice in the window ($amber amber)"
echo "desktop: a folder that cannot be written shows the notice ($amber amber) and one line: $(cat "$work/refused.err")"

# --- 4. No display -------------------------------------------------------------------------
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 build/orvanelle \
  --save-dir "$work/nodisplay" --first-frame-line >"$work/nodisplay.out" 2>"$work/nodisplay.err" ||
  code=$?
[ "$code" -eq 1 ] || fail "with no display the game exited with $code: $(cat "$work/nodisplay.err")"
grep -q "no display" "$work/nodisplay.err" || fail "no display, and no message: $(cat "$work/nodisplay.err")"
! grep -q first-frame "$work/nodisplay.out" || fail "with no display the game showed a frame"
[ ! -e "$work/nodisplay/orvanelle.ini" ] || fail "with no display the game saved"
for driver in offscreen dummy; do
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver timeout 20 build/orvanelle \
    --save-dir "$work/$driver" --quit-after 1 --first-frame-line >"$work/$driver.out" \
    2>"$work/$driver.err" || { cat "$work/$driver.err"; fail "SDL_VIDEODRIVER=$driver failed"; }
  grep -q first-frame "$work/$driver.out" || fail "SDL_VIDEODRIVER=$driver showed no frame"
done
echo "desktop: with no display the game exits 1: $(grep "no display" "$work/nodisplay.err")"

# --- 6. Painted in places, the same pixels as painted whole ----------------------------------
# A late save: a coin and its pay rise all the time, and a tap adds a jackpot line and more.
mkdir -p "$work/late"
{
  printf '[save]\ngold=1e16\nmoneyLv=130\nauto=0.2\nautoLv=100\nlucky=100\nluckyLv=100\n'
  printf 'bouns=104\nbounsLv=100\nfiverLv=100\nfiverTime=24.8\n'
  for k in $(seq 10); do printf 'production%d=1\n' "$k"; done
} >"$work/late/orvanelle.ini"
printf 'step 75\ntap 360 700\nstep 12\nget gold\n' |
  build/orvanelle --save-dir "$work/late" --script - --screenshot "$work/whole.png" \
  --shown-screenshot "$work/shown.png" >"$work/late.out" 2>"$work/late.err" ||
  { cat "$work/late.err"; fail "the late game's run failed"; }
[ "$(identify -format '%k' "$work/shown.png")" -ge 24 ] || fail "the window shows a blank picture"
differ=$(compare -metric AE "$work/whole.png" "$work/shown.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "painted in places, $differ pixels differ from the frame painted whole"
echo "desktop: a late game painted in places shows the frame painted whole, pixel for pixel"
