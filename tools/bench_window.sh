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
# Aims: under 500 ms, under 150 MB, under 1 %.
# Needs xvfb-run. The program runs with its own empty home folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-${QUORREL_BUILD_DIR:-$here/build}}")"
source "$here/tools/window_common.sh"
require_tools xvfb-run

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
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
