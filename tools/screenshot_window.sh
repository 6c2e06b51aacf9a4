#!/usr/bin/env bash
# Plays a few moves in the built program on a virtual screen and takes the
# pictures a player would see. Builds nothing.
#
#   tools/screenshot_window.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots):
#   fresh-deal.png      "Klondike" number 3 just dealt
#   dragging-run.png    after two moves, the run queen-jack-ten held in mid-air
#   toolbar-dialog.png  the toolbar customisation dialog over the game
# Needs xvfb-run, openbox, xdotool and ImageMagick's import. The program runs
# with its own empty home folder, so a player's settings are never touched.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"
write_deal_file "$work/deal3.qv0" Klondike 3

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log" "$work/deal3.qv0"
wait_for_line table-origin "$work/err.log"
read -r ox oy < <(awk '/^table-origin/ { print $2, $3 }' "$work/err.log")
sleep 2.5  # the deal plays
# The table's scale: pixels per twip and where twips (0, 0) lie in it.
read -r scale tx ty < <(awk '/^table-scale/ { s = $3; x = $4; y = $5 } END { print s, x, y }' "$work/err.log")

# Where a tableau card lies on a 1280-pixel-wide screen, in screen pixels:
# the table (11550 twips) is centred on the screen; pile p starts 1748 + 1165 p
# twips into it; a card lies 2200 twips down, plus 60 per face-down card and
# 250 per face-up card below it.
pixels() { awk -v t="$1" -v s="$scale" 'BEGIN { printf "%d", t * s + 0.5 }'; }
cardx() { echo $(( ox + tx + $(pixels $(( (19200 - 11550) / 2 + 1748 + 1165 * $1 ))) )); }
cardy() { echo $(( oy + ty + $(pixels $(( 2200 + 60 * $2 + 250 * ($3 - $2) ))) )); }
# Press at (x1, y1), move to (x2, y2) in steps, keep the button down.
hold() {
  xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 )); sleep 0.03
  done
}

import -window root "$out/fresh-deal.png"
# Jack of clubs (pile 4) onto the queen of hearts (pile 5).
hold $(( $(cardx 4) + 35 )) $(( $(cardy 4 4 4) + 20 )) $(( $(cardx 5) + 35 )) $(( $(cardy 5 5 6) + 20 ))
xdotool mouseup 1; sleep 0.5
# Ten of hearts (pile 6) onto the jack.
hold $(( $(cardx 6) + 35 )) $(( $(cardy 6 6 6) + 20 )) $(( $(cardx 5) + 35 )) $(( $(cardy 5 5 7) + 20 ))
xdotool mouseup 1; sleep 0.5
# The queen with the jack and the ten on it, carried over the table.
qx=$(( $(cardx 5) + 35 )); qy=$(( $(cardy 5 5 5) + 8 ))
hold "$qx" "$qy" $(( qx - 280 )) $(( qy + 220 )); sleep 0.3
import -window root "$out/dragging-run.png"
xdotool mousemove "$qx" "$qy"; sleep 0.2; xdotool mouseup 1; sleep 0.5
# Customize > Toolbar: the Tools menu by its mnemonic, then the menu before it.
xdotool key alt+t; sleep 0.4; xdotool key Left; sleep 0.3; xdotool key Return; sleep 1
import -window root "$out/toolbar-dialog.png"
xdotool key Escape; sleep 0.3
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800
ls -1 "$out"/fresh-deal.png "$out"/dragging-run.png "$out"/toolbar-dialog.png
