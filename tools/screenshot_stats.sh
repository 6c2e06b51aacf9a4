#!/usr/bin/env bash
# Fills a fresh home folder with a few hundred hand-made recorded games of
# four players (tools/score_history.cpp), opens every statistics window of
# the built program from its command on a virtual screen and takes a
# picture of each tab; then wins a game one card from its end
# (tools/one_move_from_win.cpp) and opens the game statistics and the high
# scores from the finish dialog. Builds the two small generators against
# the built core and test-support libraries; builds nothing else.
#
#   tools/screenshot_stats.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots): players.png, name-input.png,
# high-score-1..4.png, game-stat-1..4.png, game-stat-30-days.png,
# session-stat-1..2.png, log-stat.png, log-stat-filtered.png,
# finish-statistics.png, finish-high-score.png, score-warning.png.
# Needs a C++ compiler, xvfb-run, openbox, xdotool and ImageMagick's import.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_folders "$here" "$@"
require_tools c++ xvfb-run openbox xdotool import

work_folder

for tool in score_history one_move_from_win; do build_helper "$tool" "$work"; done
read -r number pile < <(QT_QPA_PLATFORM=offscreen "$work/one_move_from_win" "$work/last-card.qv0")
home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=offscreen \
  "$work/score_history"

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"; pile="$5"
source "$4"
start_window_manager
start_quorrel "$program" "$work/home" "$work/err.log" "$work/last-card.qv0"
wait_for_line table-origin "$work/err.log"
read -r ox oy < <(awk '/^table-origin/ { print $2, $3 }' "$work/err.log")
for _ in $(seq 100); do xdotool search --name 'Cards Left:1' >/dev/null 2>&1 && break; sleep 0.2; done
sleep 0.5
shot() { sleep "${2:-1}"; import -window root "$out/$1.png"; }
tabs() {  # tabs NAME COUNT: a picture of each tab, Ctrl+Tab between them
  shot "$1-1" 1.5
  for i in $(seq 2 "$2"); do xdotool key ctrl+Tab; shot "$1-$i" 0.8; done
}
# The "Statistics" menu, from the "Game" menu four menus to the right.
statistics_menu() { xdotool key alt+g; sleep 0.4; for _ in 1 2 3 4; do xdotool key Right; sleep 0.15; done; sleep 0.3; }

# choose WINDOW-NAME X Y KEYS...: opens the chooser at (X, Y) inside the
# window and moves through its entries with the keys.
choose() {
  local window; window="$(xdotool search --name "^$1\$" | head -1)"
  [ -n "$window" ] || return 0
  xdotool mousemove --window "$window" "$2" "$3" click 1; sleep 0.5
  shift 3; xdotool key "$@" Return; sleep 0.6
}

# The seeded score files hold one damaged line: each statistics window says
# so in a message first (pictured once, as score-warning.png) and then opens.
warned=0
dismiss_warning() {
  local box=""
  for _ in $(seq 15); do box=$(xdotool search --name '^Quorrel 6\.0$' 2>/dev/null | head -1); [ -n "$box" ] && break; sleep 0.2; done
  [ -n "$box" ] || return 0
  if [ "$warned" = 0 ]; then shot score-warning 0.5; warned=1; fi
  xdotool key Return; sleep 0.8
}

xdotool key ctrl+l; shot players 1.2
xdotool key Tab Tab; sleep 0.2; xdotool key space; shot name-input 1
xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 0.5

xdotool key F9; dismiss_warning; tabs high-score 4
xdotool key Escape; sleep 0.5
xdotool key F4; dismiss_warning; tabs game-stat 4
xdotool key ctrl+shift+Tab; sleep 0.5
choose "Game Statistics" 162 58 Down Down; shot game-stat-30-days 0.8
xdotool key Escape; sleep 0.5

# The last card home: the finish dialog, then its "Statistics" and "High Score".
x=$(( ox + ( (19200 - 11550) / 2 + 1748 + 1165 * pile + 7 ) / 15 + 35 ))
y=$(( oy + ( 2200 + 7 ) / 15 + 20 ))
xdotool mousemove "$x" "$y"; sleep 0.3; xdotool click --repeat 2 --delay 80 1
sleep 3
shot finish-dialog 0.5
finish="$(xdotool search --name '^Congrats$' | head -1)"
if [ -n "$finish" ]; then
  eval "$(xdotool getwindowgeometry --shell "$finish")"
  # The toolbar's buttons lie one under the other at the dialog's right edge.
  xdotool mousemove --window "$finish" $(( WIDTH - 40 )) 150 click 1; dismiss_warning; shot finish-statistics 1.5
  xdotool key Escape; sleep 0.6
  xdotool mousemove --window "$finish" $(( WIDTH - 40 )) 190 click 1; dismiss_warning; shot finish-high-score 1.5
  xdotool key Escape; sleep 0.6
  xdotool key Escape; sleep 0.6
fi

# Two more games given up, a third in play: the session has something to show.
for _ in 1 2 3; do xdotool key F2; sleep 2.5; done
statistics_menu; xdotool key s; tabs session-stat 2
xdotool key Escape; sleep 0.5
statistics_menu; xdotool key l; dismiss_warning; shot log-stat 1.5
choose "Log Statistics" 110 23 Down
choose "Log Statistics" 316 23 Down
choose "Log Statistics" 522 23 Up Up Up; shot log-stat-filtered 0.5
xdotool key Escape; sleep 0.5
xdotool key Escape; sleep 0.3
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800 "$pile"
ls -1 "$out"/players.png "$out"/high-score-*.png "$out"/game-stat-*.png "$out"/session-stat-*.png "$out"/log-stat*.png \
  "$out"/finish-*.png "$out"/score-warning.png
