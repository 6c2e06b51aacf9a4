#!/usr/bin/env bash
# Checks that a saved game opens from the desktop: on a virtual screen with
# an empty home, the program is started once (which registers the game-file
# types in that home), then "xdg-open" is asked to open a ".qv0" file, and
# the check passes when a window showing that deal appears. Builds nothing.
#
#   tools/check_xdg_open.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Needs xvfb-run, openbox, xdotool, ImageMagick's import, xdg-open and
# update-desktop-database (xdg-utils, desktop-file-utils; a folder holding
# them may be put first on the path with XDG_TOOLS=/path/to/bin), and gio,
# through which xdg-open finds the program on a GNOME-like desktop.
# Writes OUTPUT_DIR/xdg-open.png.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_folders "$here" "$@"
[ -n "${XDG_TOOLS:-}" ] && export PATH="$XDG_TOOLS:$PATH"
require_tools xvfb-run openbox xdotool import xdg-open update-desktop-database update-mime-database gio

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
write_deal_file "$work/Saved Game.qv0" Klondike 3

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CURRENT_DESKTOP=GNOME QUORREL_NO_SPLASH=1
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start_window_manager
# First start: registers the types, then shows the select dialog.
"$program" 2>"$work/first.log" &
first=$!
sleep 4
stop_process "$first"
sleep 1  # the desktop's databases are refreshed in the background
echo "registered files:"; (cd "$XDG_DATA_HOME" && find . -type f -name 'quorrel*' | sort)
echo "type of the file: $(gio info -a standard::content-type "$work/Saved Game.qv0" | awk '/content-type/ { print $2 }')"
echo "opened with: $(gio mime application/x-quorrel-incomplete-game | head -1)"
xdg-open "$work/Saved Game.qv0" &
found=""
for _ in $(seq 60); do
  found=$(xdotool search --name 'Klondike - 3' 2>/dev/null | head -1)
  [ -n "$found" ] && break
  sleep 0.25
done
sleep 2
import -window root "$out/xdg-open.png"
if [ -n "$found" ]; then
  echo "PASS: xdg-open started the game: $(xdotool getwindowname "$found")"
  kill "$(xdotool getwindowpid "$found")" 2>/dev/null
  result=0
else
  echo "FAIL: no window shows the deal"
  result=1
fi
stop_process "$wm"
exit "$result"
INNER
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/inner.sh" "$build/bin/quorrel" "$work" "$out" "$here/tools/window_common.sh"
