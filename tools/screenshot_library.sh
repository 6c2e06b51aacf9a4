#!/usr/bin/env bash
# Finds and keeps games in the built program on a virtual screen, as a new
# player would, and takes the pictures. Builds nothing.
#
#   tools/screenshot_library.sh [BUILD_DIR] [OUTPUT_DIR]
#
# A first start on an empty home opens "Select a Game"; "Standard Games",
# "Lawn" and "Play" deal Lawn; Ctrl+P puts it on the pending list; Ctrl+Y
# shows the pending list manager; a new game goes to the favourites with
# Ctrl+A; Ctrl+F organises them. Writes to OUTPUT_DIR (default ./screenshots):
#   select-none.png, select-lawn.png, lawn-dealt.png, pending-menu.png,
#   pending-manager.png, add-favorite.png, favorites-menu.png,
#   organize-favorites.png, organize-favorites-game.png, hot-games.png,
#   select-rules.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log"
# The window that has a title, by its title.
wait_title() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Clicks at (x, y) inside the client area of a window.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3"; sleep 0.2; xdotool click 1; sleep 0.5
}
select=$(wait_title "Select a Game") || { echo "no select dialog" >&2; exit 1; }
sleep 1.5
import -window root "$out/select-none.png"
# "Standard Games", the second category; then the tree, and "Lawn" typed.
click_in "$select" 60 $(( 40 + 31 + 15 ))
click_in "$select" 200 50
xdotool type --delay 80 "Lawn"; sleep 0.8
import -window root "$out/select-lawn.png"
click_in "$select" 501 437   # "Rules": the game's rules over the dialog
sleep 1.2
import -window root "$out/select-rules.png"
xdotool key Escape; sleep 0.6
click_in "$select" 438 436   # "Play"
sleep 2.5
import -window root "$out/lawn-dealt.png"
xdotool key ctrl+p; sleep 1
xdotool mousemove 255 27 click 1; sleep 0.8  # the "Pending List" menu
import -window root "$out/pending-menu.png"
xdotool key Escape Escape; sleep 0.3
xdotool key ctrl+y; sleep 1.2
import -window root "$out/pending-manager.png"
xdotool key Escape; sleep 0.5
xdotool key F2; sleep 2.5
xdotool key ctrl+a; sleep 1.2
import -window root "$out/add-favorite.png"
xdotool key Return; sleep 1
xdotool mousemove 177 27 click 1; sleep 0.8  # the "Favorites" menu
import -window root "$out/favorites-menu.png"
xdotool key Escape Escape; sleep 0.3
# A folder with a hand-made favourite in it, for the organise window.
fav="$(find "$work/home" -type d -name Favorites | head -1)"
mkdir -p "$fav/Weekend"
printf '"Excel",4711,"Player1",#2024-05-01 10:30:00#\r\n' > "$fav/Weekend/Excel - 4711"
xdotool key ctrl+f; sleep 1.2
import -window root "$out/organize-favorites.png"
xdotool key Down Down; sleep 0.6
import -window root "$out/organize-favorites-game.png"
xdotool key Escape; sleep 0.3
# Tools > Hot Games, one game marked.
xdotool key alt+t; sleep 0.3; xdotool key Down Down Return; sleep 1.2
hot=$(xdotool search --name '^Hot Games$' | head -1)
# A double-click on the third game of the left list marks it.
[ -n "$hot" ] && xdotool mousemove --window "$hot" 60 80 click --repeat 2 --delay 80 1; sleep 0.5
import -window root "$out/hot-games.png"
xdotool key Escape; sleep 0.3
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800
ls -1 "$out"/select-*.png
