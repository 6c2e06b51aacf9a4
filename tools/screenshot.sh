#!/usr/bin/env bash
# Starts a built program on a virtual screen and takes screenshots of it.
# Builds nothing.
#
#   tools/screenshot.sh PROGRAM OUTPUT.png [DELAY_SECONDS...] [-- PROGRAM_ARGS...]
#
# With one delay (default 1) one picture is written to OUTPUT.png; with
# several, one per delay, named OUTPUT-1.png, OUTPUT-2.png, ... Delays count
# from the program's start. The program is stopped afterwards. When the
# openbox window manager is installed it runs too, so that windows get their
# title bars and can be maximised.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM OUTPUT.png [DELAY_SECONDS...] [-- PROGRAM_ARGS...]" >&2
  exit 2
fi
program="$(realpath "$1")"
output="$2"
shift 2
delays=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do delays+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
[ ${#delays[@]} -eq 0 ] && delays=(1)

# The inner script runs on the virtual screen: it starts the program, takes
# each picture at its time, then stops the program.
inner="$(mktemp)"
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
set -u
output="$1"; shift
count="$1"; shift
delays=("${@:1:$count}"); shift "$count"
wm_pid=""
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 0.5
fi
"$@" &
pid=$!
elapsed=0
n=0
for d in "${delays[@]}"; do
  n=$((n + 1))
  wait_for=$(awk -v a="$d" -v b="$elapsed" 'BEGIN { w = a - b; if (w < 0) w = 0; print w }')
  sleep "$wait_for"
  elapsed="$d"
  if [ "$count" -eq 1 ]; then file="$output"; else file="${output%.png}-$n.png"; fi
  import -window root "$file"
  echo "$file"
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; fi
exit 0
INNER
xvfb-run -a -s "-screen 0 1280x800x24" bash "$inner" "$output" "${#delays[@]}" "${delays[@]}" "$program" "$@"
