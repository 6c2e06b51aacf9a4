#!/usr/bin/env bash
# Opens a game one card away from its win in the built program on a virtual
# screen, shows its journal in the moves manager and the game history, then
# plays the last card and takes the picture of the finish dialog. Builds the
# small generator of that game (tools/one_move_from_win.cpp) against the
# built core and test-support libraries; builds nothing else.
#
#   tools/screenshot_finish.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots):
#   last-card.png       the game opened: every card home but one
#   moves-manager.png   the moves manager over the game in progress
#   moves-manager-more.png  the same, opened out by "More >>"
#   game-history.png    the game history over the game in progress
#   finish-dialog.png   the last card sent home: the finish dialog
# Needs a C++ compiler, xvfb-run, openbox, xdotool and ImageMagick's import.
# The program runs with its own empty home folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_folders "$here" "$@"
require_tools c++ xvfb-run openbox xdotool import

work_folder

build_helper one_move_from_win "$work"
read -r number pile < <(QT_QPA_PLATFORM=offscreen "$work/one_move_from_win" "$work/last-card.qv0")
echo "Klondike $number: the last card lies on tableau pile $pile"

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"; pile="$5"
source "$4"
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log" "$work/last-card.qv0"
wait_for_line table-origin "$work/err.log"
read -r ox oy < <(awk '/^table-origin/ { print $2, $3 }' "$work/err.log")
# The game's moves are laid out again; the title shows its state once done.
for _ in $(seq 100); do xdotool search --name 'Cards Left:1' >/dev/null 2>&1 && break; sleep 0.2; done
sleep 0.5

# The card alone on tableau pile p of a 1280-pixel-wide screen (see
# screenshot_window.sh): 15 twips to a pixel, the table centred.
x=$(( ox + ( (19200 - 11550) / 2 + 1748 + 1165 * pile + 7 ) / 15 + 35 ))
y=$(( oy + ( 2200 + 7 ) / 15 + 20 ))

import -window root "$out/last-card.png"
xdotool key ctrl+m; sleep 1.2
import -window root "$out/moves-manager.png"
# "More >>" lies at the right end of the manager's first row.
manager="$(xdotool search --name '^Move:' | head -1)"
if [ -n "$manager" ]; then
  eval "$(xdotool getwindowgeometry --shell "$manager")"
  xdotool mousemove --window "$manager" $(( WIDTH - 42 )) 37 click 1; sleep 1
  import -window root "$out/moves-manager-more.png"
fi
xdotool key Escape; sleep 0.5
xdotool key ctrl+h; sleep 1.2
import -window root "$out/game-history.png"
xdotool key Escape; sleep 0.5
xdotool mousemove "$x" "$y"; sleep 0.3; xdotool click --repeat 2 --delay 80 1
sleep 3  # the card flies home, then the finish dialog opens
import -window root "$out/finish-dialog.png"
xdotool key Escape; sleep 0.3
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800 "$pile"
ls -1 "$out"/last-card.png "$out"/moves-manager*.png "$out"/game-history.png "$out"/finish-dialog.png
