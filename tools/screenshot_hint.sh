#!/usr/bin/env bash
# The hint, the deal's status, the winnable-deals option and the editor's
# win rate in the built program on a virtual screen. Builds nothing.
#
#   tools/screenshot_hint.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots), "Klondike" number 3:
#   deal-status.png         the window once the deal's status is known
#   hint-shown.png          after H: the move framed, the arrow, the note
#   option-winnable.png     Tools > Options, the "Random" tab
#   editor-winrate.png      the game editor with a created game ("Nine Wide",
#                           designed in the wizard) and its win rate
#   hint-undo.png           a winnable deal played into a dead end by a simple
#                           greedy player (tools/lost_position.cpp, built here
#                           against the build's libraries), then H
# Needs xvfb-run, openbox, xdotool and ImageMagick's import. The program runs
# with its own empty home folder, so a player's settings are never touched.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"
write_deal_file "$work/deal3.qv0" Klondike 3
build_helper lost_position "$work"
QT_QPA_PLATFORM=offscreen "$work/lost_position" "$work/lost.qv0" >/dev/null

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
shot() {
  sleep 0.8
  local win
  win="$(xdotool getactivewindow 2>/dev/null)" || win=root
  import -window "$win" -frame "$out/$1"
}
key() { xdotool key "$@"; sleep 0.4; }
to_main() { xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3; }
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log" "$work/deal3.qv0"
wait_for_line table-origin "$work/err.log"
sleep 3  # the deal plays, its status is worked out
main="$(xdotool getactivewindow)"
shot deal-status.png
key h
sleep 2
shot hint-shown.png

# Tools > Options (third from the bottom of the Tools menu), "Random" tab.
to_main
key alt+t; key Up; key Up; key Up; key Return
sleep 0.5
key ctrl+Tab
shot option-winnable.png
key Escape

# A created game through the wizard (as tools/screenshot_studio.sh does),
# then the editor listing it.
to_main
key alt+t; key Up; key Up; key Return
key Tab; key space
sleep 0.5
key ctrl+a; xdotool type --delay 40 "Nine Wide"
key alt+n; key alt+n
key End; key Tab; key End; key Tab; key End
key alt+n; key alt+f
sleep 0.5
key Return
to_main
key alt+t; key Up; key Up; key Return
sleep 6  # the sample of deals is searched
shot editor-winrate.png
key Escape
stop_process "$pid"
rm -rf "$work/home"
start_quorrel "$program" "$work/home" "$work/err2.log" "$work/lost.qv0"
wait_for_line table-origin "$work/err2.log"
sleep 3
key h
sleep 6  # back through the journal, a position at a time
shot hint-undo.png
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1400x900
ls -1 "$out"/deal-status.png "$out"/hint-shown.png "$out"/option-winnable.png "$out"/editor-winrate.png \
  "$out"/hint-undo.png
