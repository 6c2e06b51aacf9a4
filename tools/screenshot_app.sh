#!/usr/bin/env bash
# Starts the built program on a virtual screen as a player does, splash
# included, and opens the help. Builds nothing.
#
#   tools/screenshot_app.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots):
#   splash.png          the splash window while the program starts
#   help-contents.png   "Contents" from the Help menu
#   help-<page>.png     the pages "games", "customize" and "files", followed
#                       from the contents by their links
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
start_window_manager
home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  QUORREL_BENCH=1 "$program" 2>"$work/err.log" &
pid=$!
for _ in $(seq 50); do
  xdotool search --onlyvisible --class quorrel >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.3
import -window root "$out/splash.png"
# The first start asks for a game: close that, then open the help.
for _ in $(seq 100); do
  xdotool search --name "^Select a Game\$" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
xdotool key Escape
sleep 0.5
main=$(xdotool search --name "^Quorrel 6.0" | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key alt+h; sleep 0.4; xdotool key Return; sleep 1
import -window root "$out/help-contents.png"
# Links on the contents page, in order: playing, games, menus, library,
# studio, statistics, customize, files. Going back keeps the link that was
# followed in focus, so each count of Tab presses starts from the last page.
for page in games:2 customize:5 files:1; do
  name=${page%%:*}; tabs=${page##*:}
  helpwin=$(xdotool search --name "Help\$" | head -1)
  xdotool windowactivate --sync "$helpwin" 2>/dev/null
  for _ in $(seq "$tabs"); do xdotool key Tab; done
  xdotool key Return; sleep 0.8
  import -window root "$out/help-$name.png"
  xdotool key alt+Left; sleep 0.5
done
stop_process "$pid"
stop_process "$wm"
INNER
run_pictures 1280x800
