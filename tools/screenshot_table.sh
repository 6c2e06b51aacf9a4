#!/usr/bin/env bash
# The table at three screen sizes, and a move made by keys. Builds nothing.
#
#   tools/screenshot_table.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots), "Klondike" number 3 in the
# maximised window:
#   table-800x600.png       a small screen
#   table-1600x1000.png     a large one
#   table-3840x2160.png     a 4K screen at two device pixels to the point
#   keys-picked-up.png      at 1600x1000: the jack of clubs picked up by keys,
#                           the focus on the queen of hearts
#   keys-moved.png          the jack laid on the queen, the focus on it
# Needs xvfb-run, openbox, xdotool and ImageMagick's import. The program runs
# with its own empty home folder, so a player's settings are never touched.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_script "$here" "$@"
write_deal_file "$work/deal3.qv0" Klondike 3

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"; name="$5"; keys="$6"
source "$4"
start_window_manager
rm -rf "$work/home"
start_quorrel "$program" "$work/home" "$work/err.log" "$work/deal3.qv0"
wait_for_line first-paint "$work/err.log"
sleep 4  # the deal plays, the pictures settle at the window's size
import -window root "$out/$name.png"
if [ "$keys" = keys ]; then
  # Tableau pile 5's jack of clubs onto pile 6's queen of hearts.
  xdotool key Down; sleep 0.2
  for _ in 1 2 3 4; do xdotool key Right; sleep 0.2; done
  xdotool key space; sleep 0.2; xdotool key Right; sleep 0.5
  import -window root "$out/keys-picked-up.png"
  xdotool key space; sleep 1
  import -window root "$out/keys-moved.png"
fi
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
shoot() {  # shoot NAME WIDTH HEIGHT KEYS [ENV...]
  local name="$1" w="$2" h="$3" keys="$4"; shift 4
  (for setting in "$@"; do export "$setting"; done; run_pictures "${w}x${h}" "$name" "$keys")
  ls -1 "$out/$name.png"
}
shoot table-800x600 800 600 no
shoot table-1600x1000 1600 1000 keys
ls -1 "$out/keys-picked-up.png" "$out/keys-moved.png"
shoot table-3840x2160 3840 2160 no QT_SCALE_FACTOR=2
