#!/usr/bin/env bash
# The desktop and headless programs as real processes on a save folder:
#  1. a second game on a folder where one plays is turned away and touches nothing;
#  2. every signal that would end the game saves first: the live window, a script run
#     (whose exit code says it was stopped) and the headless runner, which also removes
#     its own temporary folder;
#  3. a named pipe as the save file hangs nothing and is left as it is;
#  4. a save file the player may not read stops the game with a message naming it, and is
#     neither moved nor replaced;
#  5. a folder or an endless device as the script is an error (exit 2), at once; so is a
#     seed that is not a whole number in range, and a screenshot that cannot be written
#     fails the run;
#  6. the save's backups: a run makes the hour copy (by a copy where no second name can be
#     made), --list-backups shows it, --restore-backup is turned away while a game plays and
#     otherwise brings it back keeping the save it replaces; a kill at every step of a
#     restore or of a turn of the copies leaves the save and every copy whole.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/orvanelle ] && [ -x build/orvanelle-headless ] || tools/build.sh build orvanelle orvanelle-headless

work=$(mktemp -d)
. tools/xvfb.sh
feeder=
cleanup() {
  if [ -n "$feeder" ]; then kill "$feeder" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1280x1024x24

fail() {
  echo "processes: $*"
  exit 1
}

# The programs start with every signal at its default, whatever this shell ignores.
# (Arrays, not functions: a background function is a shell of its own, which a signal
# would end in the game's place.)
game=(env --default-signal build/orvanelle)
headless=(env --default-signal build/orvanelle-headless)

# Automatic income every 6 steps, so that a second or two of play raises the purse.
earning_save() {
  mkdir -p "$1"
  printf '[save]\ngold=0\nauto=0.2\nautoLv=100\n' >"$1/orvanelle.ini"
}
wait_for_startup_save() {
  for _ in $(seq 200); do grep -q '^productionPrice10=' "$1/orvanelle.ini" && return 0; sleep 0.05; done
  fail "the game on $1 did not start"
}
gold_of() { sed -n 's/^gold=//p' "$1/orvanelle.ini"; }

# A script that waits on a pipe: its lines come from a writer kept open in the background.
open_feed() {
  rm -f "$work/feed"
  mkfifo "$work/feed"
  { printf '%s\n' "$@"; sleep 60; } >"$work/feed" &
  feeder=$!
}
close_feed() {
  kill "$feeder" 2>/dev/null || true
  wait "$feeder" 2>/dev/null || true
  feeder=
}

# --- 1. One game per save folder -----------------------------------------------------------
earning_save "$work/one"
"${game[@]}" --save-dir "$work/one" 2>"$work/one.err" &
first=$!
wait_for_startup_save "$work/one"
sleep 0.5
# The first game may autosave meanwhile: compare the second's effect by what it would leave.
before=$(ls -A "$work/one")
for second in "env -u DISPLAY build/orvanelle" "build/orvanelle-headless"; do
  code=0
  timeout 10 $second --save-dir "$work/one" </dev/null >/dev/null 2>"$work/second.err" || code=$?
  [ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "$second on a folder in use exited with $code"
  grep -q "already running" "$work/second.err" || fail "$second did not say why: $(cat "$work/second.err")"
  [ "$(ls -A "$work/one")" = "$before" ] || fail "$second left files: $(ls -A "$work/one")"
done
kill -TERM "$first"
code=0
wait "$first" || code=$?
[ "$code" -eq 0 ] || { cat "$work/one.err"; fail "the first game exited with $code"; }
awk -v g="$(gold_of "$work/one")" 'BEGIN { exit !(g > 0) }' || fail "the first game's progress was lost"
# Once it has gone, the folder is free again.
echo ended | "${headless[@]}" --save-dir "$work/one" >/dev/null || fail "the folder stayed locked"
echo "processes: a second game (window and headless) was turned away: $(head -c 60 "$work/second.err")..."

# --- 2. Every way out saves -------------------------------------------------------------------
signals="HUP INT QUIT TERM USR1 USR2 PIPE ALRM VTALRM XCPU XFSZ PWR IO"
kept=()
for sig in $signals; do
  dir="$work/live-$sig"
  earning_save "$dir"
  "${game[@]}" --save-dir "$dir" 2>"$dir.err" &
  pid=$!
  wait_for_startup_save "$dir"
  sleep 1.5  # automatic income, and no autosave yet
  kill -s "$sig" "$pid"
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || { cat "$dir.err"; fail "SIG$sig ended the window with $code"; }
  saved=$(gold_of "$dir")
  awk -v g="$saved" 'BEGIN { exit !(g > 0) }' || fail "SIG$sig lost the progress (gold=$saved)"
  kept+=("$sig:$saved")
done
echo "processes: the window saved on every signal: ${kept[*]}"

# A script run saves what it did, and says it was stopped: 128 + the signal's number.
for sig in TERM INT HUP; do
  number=$(kill -l "$sig")
  dir="$work/script-$sig"
  open_feed "set gold 777" "step 3"
  "${game[@]}" --save-dir "$dir" --script - <"$work/feed" >/dev/null 2>"$dir.err" &
  pid=$!
  for _ in $(seq 200); do grep -q '^productionPrice10=' "$dir/orvanelle.ini" 2>/dev/null && break; sleep 0.05; done
  sleep 0.5
  kill -s "$sig" "$pid"
  code=0
  wait "$pid" || code=$?
  close_feed
  [ "$code" -eq $((128 + number)) ] || { cat "$dir.err"; fail "a script stopped by SIG$sig exited with $code"; }
  [ "$(gold_of "$dir")" = 777 ] || fail "a script stopped by SIG$sig did not save (gold=$(gold_of "$dir"))"

  # The headless runner: into a folder given, and into its own, which goes.
  open_feed "set gold 555" "step 3"
  "${headless[@]}" --save-dir "$dir-headless" <"$work/feed" >/dev/null &
  pid=$!
  sleep 0.5
  kill -s "$sig" "$pid"
  code=0
  wait "$pid" || code=$?
  close_feed
  [ "$code" -eq $((128 + number)) ] || fail "the runner stopped by SIG$sig exited with $code"
  [ "$(gold_of "$dir-headless")" = 555 ] || fail "the runner stopped by SIG$sig did not save"

  mkdir -p "$work/tmp-$sig"
  open_feed "step 3"
  TMPDIR="$work/tmp-$sig" "${headless[@]}" <"$work/feed" >/dev/null &
  pid=$!
  sleep 0.5
  [ -n "$(ls -A "$work/tmp-$sig")" ] || fail "the runner made no folder of its own"
  kill -s "$sig" "$pid"
  wait "$pid" || true
  close_feed
  [ -z "$(ls -A "$work/tmp-$sig")" ] || fail "SIG$sig left the runner's folder: $(ls -A "$work/tmp-$sig")"
done
echo "processes: script runs (window and headless) stopped by TERM, INT, HUP saved, exit 128+N"

# --- 3. A named pipe as the save file ----------------------------------------------------------
mkdir -p "$work/pipe"
mkfifo "$work/pipe/orvanelle.ini"
code=0
timeout 20 env --default-signal build/orvanelle --save-dir "$work/pipe" --quit-after 1 \
  2>"$work/pipe.err" || code=$?
[ "$code" -eq 0 ] || fail "the window on a pipe exited with $code: $(cat "$work/pipe.err")"
code=0
echo "step 200" | timeout 20 env --default-signal build/orvanelle-headless --save-dir "$work/pipe" \
  2>>"$work/pipe.err" || code=$?
[ "$code" -eq 0 ] || fail "the runner on a pipe exited with $code"
[ -p "$work/pipe/orvanelle.ini" ] || fail "the pipe was replaced"
[ "$(ls -A "$work/pipe")" = "$(printf 'orvanelle.ini\norvanelle.ini.lock')" ] ||
  fail "the pipe's folder holds $(ls -A "$work/pipe")"
grep -q "not a plain file" "$work/pipe.err" || fail "nothing said about the pipe"
echo "processes: a pipe as the save file: both programs played and left it alone"

# --- 4. A save the player may not read ---------------------------------------------------------
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as_player() { setpriv --reuid=65534 --regid=65534 --clear-groups env --default-signal "$@"; }
  mkdir -p "$work/denied"
  printf '[save]\ngold=123456\nmoneyLv=40\n' >"$work/denied/orvanelle.ini"
  chmod 600 "$work/denied/orvanelle.ini"  # root's, as after a run under sudo
  chown 65534:65534 "$work/denied"
  chmod 755 "$work"
  # The other user runs copies of the programs, with the images beside them: the clone may
  # be where that user cannot go (/root, or any folder of mode 0700 on the way).
  mkdir -p "$work/programs"
  cp build/orvanelle build/orvanelle-headless "$work/programs/"
  cp -R assets "$work/programs/assets"
  chmod -R a+rX "$work/programs"
  for program in "$work/programs/orvanelle" "$work/programs/orvanelle-headless"; do
    code=0
    as_player env -u DISPLAY "$program" --save-dir "$work/denied" </dev/null >/dev/null \
      2>"$work/denied.err" || code=$?
    [ "$code" -eq 1 ] || fail "$program on a save it may not read exited with $code"
    grep -q "no permission to read the save file $work/denied/orvanelle.ini" "$work/denied.err" ||
      fail "$program did not name the file: $(cat "$work/denied.err")"
    [ "$(cat "$work/denied/orvanelle.ini")" = "$(printf '[save]\ngold=123456\nmoneyLv=40')" ] ||
      fail "$program changed the save"
    ls -A "$work/denied" | grep -vqx 'orvanelle.ini\|orvanelle.ini.lock' &&
      fail "$program left $(ls -A "$work/denied")"
  done
  echo "processes: a save another user owns (0600) stopped both programs, file kept: $(head -c 70 "$work/denied.err")..."
else
  echo "processes: SKIPPED the permission case: it needs root and setpriv to run as another user"
fi

# --- 5. Scripts that are no scripts ---------------------------------------------------------
for script in "$work" /dev/zero; do
  for program in "build/orvanelle --save-dir $work/scripts --script" "build/orvanelle-headless"; do
    code=0
    timeout 20 $program "$script" >/dev/null 2>"$work/script.err" || code=$?
    [ "$code" -eq 2 ] || fail "$program $script exited with $code"
    [ "$(wc -c <"$work/script.err")" -lt 1000 ] || fail "$program echoed $(wc -c <"$work/script.err") bytes"
  done
done
echo "processes: a folder and an endless device as the script: exit 2, a short message"

for seed in -1 +5 " 5" 1.5 18446744073709551616; do
  code=0
  echo ended | build/orvanelle-headless --seed "$seed" >/dev/null 2>&1 || code=$?
  [ "$code" -eq 2 ] || fail "--seed '$seed' exited with $code"
done
[ "$(echo ended | build/orvanelle-headless --seed 18446744073709551615)" = "ended=0" ] ||
  fail "the largest seed was refused"
code=0
echo step | "${game[@]}" --save-dir "$work/shot" --script - --screenshot /dev/full 2>/dev/null || code=$?
[ "$code" -eq 1 ] || fail "a screenshot onto a full disk exited with $code"
echo "processes: bad seeds refused (exit 2), a screenshot onto a full disk fails (exit 1)"

# A seed means the same in the window as in the runner: a script of lucky taps (popups at
# random places) gives the same lines from both, and other lines from another seed.
{
  echo "set lucky 150"
  for _ in $(seq 12); do printf 'tap 360 600\nstep\n'; done
  echo entities
  echo "get gold"
} >"$work/draws.script"
build/orvanelle-headless --seed 42 "$work/draws.script" >"$work/draws-runner" || fail "the runner's seeded run failed"
build/orvanelle-headless --seed 43 "$work/draws.script" >"$work/draws-other" || fail "the runner's seeded run failed"
"${game[@]}" --save-dir "$work/draws" --script "$work/draws.script" --seed 42 >"$work/draws-window" ||
  fail "the window's seeded run failed"
cmp -s "$work/draws-runner" "$work/draws-other" && fail "seeds 42 and 43 drew the same"
cmp -s "$work/draws-runner" "$work/draws-window" ||
  fail "--seed 42 drew otherwise in the window: $(diff "$work/draws-runner" "$work/draws-window" | head -5)"
echo "processes: a script's random draws with --seed 42 are the same in the window and the runner"

# --- 6. One writer, more signals, a folder that cannot be looked into ---------------------------
# The lock file deleted while a game plays lets no second game in (the folder is locked too).
earning_save "$work/unlocked"
"${game[@]}" --save-dir "$work/unlocked" 2>"$work/unlocked.err" &
first=$!
wait_for_startup_save "$work/unlocked"
rm -f "$work/unlocked/orvanelle.ini.lock"
code=0
echo "step 200" | timeout 10 "${headless[@]}" --save-dir "$work/unlocked" >/dev/null 2>"$work/second.err" || code=$?
[ "$code" -eq 1 ] && grep -q "already running" "$work/second.err" ||
  fail "a second game was let in once the lock file was deleted (exit $code)"
kill -TERM "$first"
wait "$first" || fail "the first game did not end well: $(cat "$work/unlocked.err")"
[ -f "$work/unlocked/orvanelle.ini.lock" ] || fail "the first game did not lock its folder again"
echo "processes: a deleted lock file let no second game in"

# Signals that a debugger, the kernel's filters and real-time users send save too.
kept=()
for sig in SYS TRAP STKFLT RTMIN RTMIN+3 RTMAX; do
  dir="$work/live-more-$sig"
  earning_save "$dir"
  "${game[@]}" --save-dir "$dir" 2>"$dir.err" &
  pid=$!
  wait_for_startup_save "$dir"
  sleep 1.5
  kill -s "$sig" "$pid"
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || { cat "$dir.err"; fail "SIG$sig ended the window with $code"; }
  saved=$(gold_of "$dir")
  awk -v g="$saved" 'BEGIN { exit !(g > 0) }' || fail "SIG$sig lost the progress (gold=$saved)"
  kept+=("$sig:$saved")
done
echo "processes: the window saved on ${kept[*]}"

# The runner's help says that the end of a script is not a save.
build/orvanelle-headless --help | grep -q "The end of the script is not a save" ||
  fail "the runner's help does not say when it saves"

if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as_player() { setpriv --reuid=65534 --regid=65534 --clear-groups env --default-signal "$@"; }
  mkdir -p "$work/closed"
  printf '[save]\ngold=123456\nmoneyLv=40\n' >"$work/closed/orvanelle.ini"
  chown -R 65534:65534 "$work/closed"
  chmod 666 "$work/closed"
  chmod 755 "$work"
  code=0
  as_player build/orvanelle-headless --save-dir "$work/closed" </dev/null >/dev/null 2>"$work/closed.err" ||
    code=$?
  [ "$code" -eq 1 ] || fail "the runner on a folder of mode 666 exited with $code"
  grep -q "no permission to look into the save folder $work/closed" "$work/closed.err" ||
    fail "the folder was not named: $(cat "$work/closed.err")"
  chmod 755 "$work/closed"
  [ "$(cat "$work/closed/orvanelle.ini")" = "$(printf '[save]\ngold=123456\nmoneyLv=40')" ] ||
    fail "the save in a folder of mode 666 changed"
  echo "processes: a folder of mode 666 is named as the fault: $(head -c 70 "$work/closed.err")..."
else
  echo "processes: SKIPPED the folder of mode 666: it needs root and setpriv to run as another user"
fi

# --- 6. Backups ----------------------------------------------------------------------------
shim=build/tests/liborvanelle-fault-shim.so
[ -f "$shim" ] || tools/build.sh build orvanelle-fault-shim
backup_save() {
  rm -rf "$1"
  mkdir -p "$1"
  printf '[save]\ngold=%s\n' "$2" >"$1/orvanelle.ini"
}
# Every copy in the folder is a whole save: its gold line and the thirty keys or the test's own.
copies_whole() {
  local f
  for f in "$1"/orvanelle.ini "$1"/orvanelle.ini.backup-* "$1"/orvanelle.ini.before-restore-*; do
    [ -e "$f" ] || continue
    grep -q '^gold=[0-9]' "$f" || fail "$f is not a whole save after a kill: $(head -c 80 "$f")"
  done
}

dir="$work/backups"
backup_save "$dir" 120000
# Where no second name can be made, the hour copy is a copy, of the save's own time.
LD_PRELOAD="$PWD/$shim" ORVANELLE_FAULTS="link EPERM 0 -1" \
  "${headless[@]}" --save-dir "$dir" </dev/null >/dev/null
[ -f "$dir/orvanelle.ini.backup-hour" ] || fail "a run made no hour copy: $(ls -A "$dir")"
cmp -s "$dir/orvanelle.ini" "$dir/orvanelle.ini.backup-hour" || fail "the hour copy is not the save"
[ "$(stat -c %i "$dir/orvanelle.ini")" != "$(stat -c %i "$dir/orvanelle.ini.backup-hour")" ] ||
  fail "the hour copy shares the save's file though links failed"
[ "$(stat -c %Y "$dir/orvanelle.ini")" = "$(stat -c %Y "$dir/orvanelle.ini.backup-hour")" ] ||
  fail "the hour copy's time is not the save's"
listing=$(build/orvanelle --save-dir "$dir" --list-backups)
grep -Eq "^orvanelle\.ini\.backup-hour +한 시간 전  [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}  소지금 12만[0-9]*원$" \
  <<<"$listing" || fail "the listing: $listing"

# The player plays on and earns; a restore is turned away while the game holds the save.
printf '[save]\ngold=990000\n' >"$dir/orvanelle.ini"
"${game[@]}" --save-dir "$dir" 2>/dev/null &
first=$!
wait_for_startup_save "$dir"
before=$(cat "$dir/orvanelle.ini")
code=0
build/orvanelle --save-dir "$dir" --restore-backup hour >/dev/null 2>"$work/restore.err" || code=$?
[ "$code" -eq 1 ] && grep -q "already running" "$work/restore.err" ||
  fail "a restore beside a running game exited with $code: $(cat "$work/restore.err")"
kill -TERM "$first"
wait "$first" || true
ls "$dir" | grep -q before-restore && fail "a refused restore kept a copy"
before=$(cat "$dir/orvanelle.ini")
build/orvanelle --save-dir "$dir" --restore-backup hour >"$work/restore.out"
[ "$(gold_of "$dir")" = 120000 ] || fail "the restore did not bring the hour copy back"
kept=$(ls "$dir" | grep '^orvanelle\.ini\.before-restore-[0-9]\{8\}-[0-9]\{6\}$') ||
  fail "no before-restore copy: $(ls -A "$dir")"
[ "$(cat "$dir/$kept")" = "$before" ] || fail "the before-restore copy is not the replaced save"
code=0
build/orvanelle --save-dir "$dir" --restore-backup "../backups/orvanelle.ini" 2>/dev/null || code=$?
[ "$code" -eq 1 ] || fail "a path as WHEN exited with $code"
echo "processes: backups: $(cat "$work/restore.out")"

# A kill before each rename, link or unlink of a restore, then of a turn of the copies.
for n in $(seq 1 12); do
  backup_save "$dir" 5
  printf '[save]\ngold=6\n' >"$dir/orvanelle.ini.backup-day"
  code=0
  LD_PRELOAD="$PWD/$shim" ORVANELLE_KILL_AT=$n build/orvanelle --save-dir "$dir" \
    --restore-backup day >/dev/null 2>&1 || code=$?
  copies_whole "$dir"
  case "$(gold_of "$dir")" in 5 | 6) ;; *) fail "a restore killed at step $n left gold=$(gold_of "$dir")" ;; esac
  [ "$code" -eq 0 ] && break
done
[ "$code" -eq 0 ] || fail "a restore never ran to its end"
restore_steps=$n
for n in $(seq 1 20); do
  backup_save "$dir" 7
  for slot in hour day week; do printf '[save]\ngold=1%s\n' "${#slot}" >"$dir/orvanelle.ini.backup-$slot"; done
  touch -d '10 days ago' "$dir"/orvanelle.ini.backup-*
  code=0
  LD_PRELOAD="$PWD/$shim" ORVANELLE_KILL_AT=$n "${headless[@]}" --save-dir "$dir" </dev/null \
    >/dev/null 2>&1 || code=$?
  copies_whole "$dir"
  [ "$code" -eq 0 ] && break
done
[ "$code" -eq 0 ] || fail "a run never turned the copies over"
[ "$(gold_of "$dir")" = 7 ] && [ "$(sed -n 's/^gold=//p' "$dir/orvanelle.ini.backup-week")" = 13 ] ||
  fail "the copies did not turn over: $(grep -H gold "$dir"/orvanelle.ini*)"
echo "processes: backups: a kill at each of $((restore_steps - 1)) steps of a restore and $((n - 1)) of a turn left every copy whole"
