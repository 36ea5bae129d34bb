#!/usr/bin/env bash
# tools/screens.sh [OUT [SHOT...]]: every screen of the game in its telling states, through
# the desktop build on a virtual X display: one PNG a state in OUT (default build/screens),
# and the contact sheet docs/screens.png with a caption under each shot. Naming shots (their
# number or name, as "09" or "09-upgrade") renders only those, and leaves the sheet alone.
#
# Each state starts from a fresh save folder, with the save file written below beforehand
# (start-up reads it, the play screen reads it back), and runs a script of the headless
# commands against the window; the screenshot is its last frame. Taps go to the real
# buttons' places, named at the top; every script ends with `room`, and a shot that ends on
# another screen than it meant fails, so a button that moved cannot go unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
only=("${@:2}")
sheet=docs/screens.png
for tool in Xvfb montage convert identify python3 stdbuf; do
  command -v "$tool" >/dev/null || { echo "screens: $tool is missing (tools/deps.sh test installs it)"; exit 2; }
done
[ -x build/orvanelle ] || tools/build.sh build orvanelle
mkdir -p "$out" docs

# --- Where the buttons stand (layout pixels) -----------------------------------------------
# src/shell/NavLayout.hpp: the four navigation buttons at y 1100, x = navX(0..3); the exit
# button at the top right.
GO_UPGRADE="96 1100"
GO_AUCTION="272 1100"
GO_LOTTO="448 1100"
GO_OTHER="624 1100"
EXIT="638 56"
# src/shop/ShopLayout.hpp: the collection upgrade, the top button of the column.
MONEY_UP="360 300"
# src/market/MarketLayout.hpp: the next arrow.
NEXT_PROPERTY="660 660"
# src/lottery/LottoLayout.hpp: ticket 1 (top left) and ticket 3 (middle left).
TICKET1="190 440"
TICKET3="190 640"
# src/shell/OtherLayout.hpp: the effects toggle.
SOUND_TOGGLE="230 1000"

# --- The virtual display -------------------------------------------------------------------
# Its height is chosen so that the window (nine tenths of it) is the layout's own 720 x 1280.
work=$(mktemp -d)
. tools/xvfb.sh
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 800x1422x24
# The software renderer would take every core; others may be building.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

names=()
captions=()

# shot NAME ROOM CAPTION SAVE_LINES < SCRIPT: runs SCRIPT on a fresh save holding SAVE_LINES
# (KEY=VALUE, space-separated) and keeps its last frame as OUT/NAME.png.
shot() {
  local name=$1 room=$2 caption=$3 save=$4
  local dir="$work/$name"
  if [ ${#only[@]} -gt 0 ]; then
    local wanted=0 pick
    for pick in "${only[@]}"; do [[ $name == "$pick"* ]] && wanted=1; done
    if [ $wanted -eq 0 ]; then
      cat >/dev/null
      return
    fi
  fi
  mkdir -p "$dir"
  if [ -n "$save" ]; then
    { echo "[save]"; tr ' ' '\n' <<<"$save"; } >"$dir/orvanelle.ini"
  fi
  { cat; echo "room"; } >"$dir/script"
  local game=(build/orvanelle --save-dir "$dir" --screenshot "$out/$name.png")
  if grep -qE '^(wait-for|tap-on) ' "$dir/script"; then
    python3 tools/screens_drive.py "$dir/script" -- "${game[@]}" --script - >"$dir/out" 2>"$dir/err"
  else
    "${game[@]}" --script "$dir/script" >"$dir/out" 2>"$dir/err"
  fi || { cat "$dir/err"; echo "screens: $name failed"; exit 1; }
  local ended
  ended=$(sed -n 's/^room=//p' "$dir/out" | tail -n 1)
  [ "$ended" = "$room" ] || { echo "screens: $name ended on $ended, not $room"; exit 1; }
  names+=("$name")
  captions+=("$caption")
  echo "screens: $name"
}

# --- Play screen ---------------------------------------------------------------------------
shot 01-first-start room_play "first start" "" <<EOF
step 5
EOF

# Taps a few steps apart, as a quick thumb makes them, so that coins at several heights show
# what a tap pays here.
taps="tap 360 640
step 5
tap 360 640
step 5
tap 360 640
step 2"

shot 02-level-50 room_play "level 50, taps" "moneyLv=50 gold=3456789" <<EOF
step 5
$taps
EOF

shot 03-level-90 room_play "level 90, its picture" "moneyLv=90 gold=987654321" <<EOF
step 5
$taps
EOF

shot 04-level-130 room_play "level 130" "moneyLv=130 gold=98765432109876" <<EOF
step 5
$taps
EOF

# The first thief check comes 900 to 3000 steps after the play screen opens; the purse is
# far above what the check asks. The first whole-number draw after this is the bubble's
# voice: 0, the one with the screen message.
raid_save="moneyLv=30 gold=4000000"
shot 05-thief room_play "thief raid" "$raid_save" <<EOF
step 5
rig 0
wait-for thief 480
EOF

shot 06-thief-caught room_play "thief caught" "$raid_save" <<EOF
step 5
rig 0
wait-for thief 560
tap-on thief -12 -110
step 2
EOF

# The jackpot made ready at once; a multiplier above 20 gives the full 20 coins.
shot 07-jackpot room_play "jackpot" "moneyLv=60 bounsLv=30 bouns=34 gold=50000000" <<EOF
step 5
set skillOn 1
tap 360 640
step 3
EOF

# The gauge one press short of overflowing; the press after fills it and the fever starts.
shot 08-fever room_play "fever" "moneyLv=20 gold=123456" <<EOF
step 5
set fiver 300
tap 360 640
step 4
tap 360 640
step 4
tap 360 640
step 3
EOF

# --- Upgrade shop --------------------------------------------------------------------------
shot 09-upgrade room_upgrade "upgrades, some affordable" \
  "moneyLv=35 autoLv=20 fiverLv=5 bounsLv=12 luckyLv=3 gold=700000" <<EOF
step 2
tap $GO_UPGRADE
step 3
EOF

shot 10-upgrade-top room_upgrade "upgrades at the top" \
  "moneyLv=130 autoLv=100 fiverLv=100 bounsLv=100 luckyLv=100 gold=9876543210987654" <<EOF
step 2
tap $GO_UPGRADE
step 3
EOF

# --- Market --------------------------------------------------------------------------------
shot 11-market-owned room_auction "market, owned" "production1=1 gold=3000" <<EOF
step 2
tap $GO_AUCTION
step 3
EOF

shot 12-market-for-sale room_auction "market, for sale" "production1=1 gold=20000" <<EOF
step 2
tap $GO_AUCTION
step 2
tap $NEXT_PROPERTY
step 2
tap $NEXT_PROPERTY
step 2
EOF

# --- Lottery -------------------------------------------------------------------------------
# Tickets k open 900 x k steps after start: after 2800 steps, 1 to 3 are open and 4 to 6
# still closed. Ticket 1 bought with a rigged draw of 50 pays ten times its cost.
shot 13-lotto-prize room_lotto "lottery, a prize" "gold=5000000" <<EOF
step 2
tap $GO_LOTTO
step 2800
rig 50
tap $TICKET1
step 3
EOF

shot 14-lotto-short room_lotto "lottery, too little money" "gold=600" <<EOF
step 2
tap $GO_LOTTO
step 2800
tap $TICKET3
step 3
EOF

# Level 100 bought during the run: the tier button shows. No ticket is open yet.
shot 15-lotto-tier room_lotto "lottery, tier button" "moneyLv=99 gold=800000000000" <<EOF
step 2
tap $GO_UPGRADE
step 2
tap $MONEY_UP
step 2
tap $EXIT
step 2
tap $GO_LOTTO
step 3
EOF

# --- Settings ------------------------------------------------------------------------------
shot 16-settings room_other "settings, effects off" "gold=4321" <<EOF
step 2
tap $GO_OTHER
step 2
tap $SOUND_TOGGLE
step 3
EOF

# --- The contact sheet ---------------------------------------------------------------------
[ ${#only[@]} -gt 0 ] && exit 0
# Four columns at 300 px a shot, a caption under each, in the game's own font when present.
font=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf
font_args=()
[ -f "$font" ] && font_args=(-font "$font")
labelled=()
for i in "${!names[@]}"; do
  labelled+=(-label "${captions[$i]}" "$out/${names[$i]}.png")
done
montage "${font_args[@]}" -pointsize 18 -background '#f4f1ea' -fill '#2a2a2a' \
  "${labelled[@]}" -tile 4x -geometry 300x533+8+8 "$work/sheet.png"
# A 256-colour palette without dithering keeps the sheet near 1 MB and its texts crisp.
convert "$work/sheet.png" -strip +dither -colors 256 -define png:compression-level=9 "$sheet"
echo "screens: $sheet $(identify -format '%wx%h' "$sheet"), $(du -k "$sheet" | cut -f1) KB"
