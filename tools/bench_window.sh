#!/usr/bin/env bash
# Measures the real program on a virtual screen. Builds nothing.
#
#   tools/bench_window.sh [BUILD_DIR]
#
# Prints:
#   start_to_first_paint_ms  from starting the process to the first painted
#                            main window, splash skipped (best of 3 runs)
#   rss_after_deal_mb        resident memory once a deal has been played out
#   idle_cpu_percent         processor use over 10 idle seconds with the game
#                            on the table (its clock ticking)
#   resize_rescale_ms        from resizing the window from 1600 x 1000 to
#                            1000 x 700 to the table drawn at its new scale
#                            (the pictures stretched)
#   resize_redraw_ms         from the same resize to every picture rendered
#                            at the new size (after the size has settled)
#   rss_before_resizes_mb    resident memory at 1600 x 1000, pictures settled
#   rss_after_resizes_mb     the same after ten more resizes (the pictures
#                            must not pile up, one size after another)
# Aims: under 500 ms, under 150 MB, under 1 %; redraw under 400 ms; memory
# after the resizes within a few MB of before.
# Needs xvfb-run, and xdotool and wmctrl for the resizes. The program runs
# with its own empty home folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-${QUORREL_BUILD_DIR:-$here/build}}")"
source "$here/tools/window_common.sh"
require_tools xvfb-run

work_folder
write_deal_file "$work/deal3.qv0" Klondike 3

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"
source "$3"
start_window_manager
run() {  # run NAME [ARGS...]: starts the program afresh, sets $pid and $start_ms
  local name="$1"; shift
  rm -rf "$work/home"
  start_ms=$(date +%s%3N)
  start_quorrel "$program" "$work/home" "$work/$name.log" "$@"
}
stop() { stop_process "$pid"; }
first_paint() {  # waits for the first paint of run NAME, prints its delay in ms
  for _ in $(seq 100); do grep -q '^first-paint' "$work/$1.log" 2>/dev/null && break; sleep 0.05; done
  awk -v s="$start_ms" '/^first-paint/ { print $2 - s }' "$work/$1.log"
}

best=""
for n in 1 2 3; do
  run "start$n"
  ms=$(first_paint "start$n")
  stop
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "start_to_first_paint_ms $best"

run deal "$work/deal3.qv0"
first_paint deal >/dev/null
sleep 4  # the deal plays out
rss_kb=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
awk -v k="$rss_kb" 'BEGIN { printf "rss_after_deal_mb %.1f\n", k / 1024 }'
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
t0=$(ticks); sleep 10; t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "idle_cpu_percent %.2f\n", (b - a) / hz / 10 * 100 }'
stop
stop_process "$wm"
exit 0
INNER
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/inner.sh" "$build/bin/quorrel" "$work" "$here/tools/window_common.sh"

command -v xdotool >/dev/null && command -v wmctrl >/dev/null || { echo "resize figures need xdotool and wmctrl" >&2; exit 0; }
cat > "$work/resize.sh" <<'INNER'
set -u
program="$1"; work="$2"
source "$3"
start_window_manager
log="$work/resize.log"
start_quorrel "$program" "$work/rhome" "$log" "$work/deal3.qv0"
for _ in $(seq 100); do grep -q '^first-paint' "$log" 2>/dev/null && break; sleep 0.05; done
sleep 4  # the deal plays
wid=$(xdotool search --pid "$pid" --onlyvisible --name Quorrel | head -1)
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
settled() { grep -c '^table-settled' "$log"; }
resize_to() {  # resize_to W H: resizes and waits for the pictures to settle
  local before; before=$(settled)
  xdotool windowsize "$wid" "$1" "$2"
  for _ in $(seq 150); do [ "$(settled)" -gt "$before" ] && break; sleep 0.02; done
}
resize_to 1600 1000; sleep 1
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
echo "rss_before_resizes_mb $(rss)"
before=$(settled)
t0=$(date +%s%3N)
resize_to 1000 700
awk -v t="$t0" '/^table-scale/ && $2 >= t { print "resize_rescale_ms", $2 - t; exit }' "$log"
awk -v t="$t0" -v n="$before" '/^table-settled/ && ++seen > n { print "resize_redraw_ms", $2 - t; exit }' "$log"
for size in "1400 900" "900 650" "1200 800" "800 600" "1500 950" "1100 720" "1300 850" "950 640" "1600 1000" "1000 700"; do
  resize_to $size; sleep 0.3
done
resize_to 1600 1000; sleep 1
echo "rss_after_resizes_mb $(rss)"
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/resize.sh" "$build/bin/quorrel" "$work" "$here/tools/window_common.sh"
