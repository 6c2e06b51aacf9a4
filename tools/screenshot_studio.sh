#!/usr/bin/env bash
# Designs a game in the built program on a virtual screen, the way a player
# does with the keyboard, and takes pictures of every studio window.
# Builds nothing.
#
#   tools/screenshot_studio.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots):
#   studio-editor-empty.png     the game editor before any game is made
#   studio-wizard-0.png .. -3   the four wizard pages, designing "Nine Wide"
#                               (9 piles, "Up/Down Any Suit", "Any Card" spaces)
#   studio-saved.png            the message after "Finish"
#   studio-editor.png           the editor listing "Nine Wide"
#   studio-edit-dialog.png      "Edit Game - Nine Wide"
#   studio-create-dialog.png    "Create a New Game"
#   studio-playing.png          "Nine Wide" dealt after "Play"
#   studio-select.png           the select dialog (F3)
# Needs xvfb-run, openbox, xdotool and ImageMagick's import. The program runs
# with its own empty home folder, so a player's games are never touched.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"
write_deal_file "$work/deal3.qv0" Klondike 3

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
# The active window alone, frame included (the whole screen when none is).
shot() {
  sleep 0.8
  local win
  win="$(xdotool getactivewindow 2>/dev/null)" || win=root
  import -window "$win" -frame "$out/$1"
}
# Tools > Game Editor, the next to last entry of the Tools menu, from the
# main window.
open_editor() {
  xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
  key alt+t; key Up; key Up; key Return
}
key() { xdotool key "$@"; sleep 0.4; }
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log" "$work/deal3.qv0"
wait_for_line table-origin "$work/err.log"
sleep 2.5  # the deal plays
main="$(xdotool getactivewindow)"

open_editor
shot studio-editor-empty.png
# Tab from the (empty) list to "New Game Wizard".
key Tab; key space
sleep 0.5
key ctrl+a; xdotool type --delay 40 "Nine Wide"
shot studio-wizard-0.png
key alt+n
shot studio-wizard-1.png
key alt+n
# Piles, order, space: the tableau page's first three lists, each set to
# its last item (9, "Up/Down Any Suit", "Any Card"). A blank would open a
# list, so nothing is typed.
key End; key Tab; key End; key Tab; key End
shot studio-wizard-2.png
key alt+n
shot studio-wizard-3.png
key alt+f
shot studio-saved.png
key Return

open_editor
shot studio-editor.png
# List, then "New Game Wizard", "Rules", "Delete Game", "Edit Game".
key Tab; key Tab; key Tab; key Tab; key space
shot studio-edit-dialog.png
key Escape
key Tab; key space
shot studio-create-dialog.png
key Escape
key Tab; key space
sleep 2
import -window root "$out/studio-playing.png"
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
key F3
shot studio-select.png
key Escape
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800
ls -1 "$out"/studio-*.png
