# Shared by the scripts that run the program on a virtual screen
# (screenshot_window.sh, bench_window.sh). Source it; defines functions only.

# picture_folders ROOT [BUILD_DIR] [OUTPUT_DIR]: sets $build and $out (made
# here) from a picture script's arguments: the build folder defaults to
# $QUORREL_BUILD_DIR or ROOT/build, the pictures go to ROOT/screenshots.
picture_folders() {
  build="$(realpath "${2:-${QUORREL_BUILD_DIR:-$1/build}}")"
  out="$(realpath -m "${3:-$1/screenshots}")"
  mkdir -p "$out"
}

# work_folder: a new temporary folder in $work, removed when the script ends.
work_folder() {
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
}

# run_pictures SCREEN [ARGS...]: runs $work/inner.sh on a virtual screen of
# SCREEN pixels (e.g. 1280x800), handing it the program, $work, $out, this
# file and ARGS.
run_pictures() {
  local screen="$1"
  shift
  xvfb-run -a -s "-screen 0 ${screen}x24" bash "$work/inner.sh" "$build/bin/quorrel" "$work" "$out" \
    "$here/tools/window_common.sh" "$@"
}

# picture_script ROOT [BUILD_DIR] [OUTPUT_DIR]: the start of every picture
# script: $build and $out, the tools of a virtual-screen run, and $work.
picture_script() {
  picture_folders "$@"
  require_tools xvfb-run openbox xdotool import
  work_folder
}

# Stops with a message when a tool the script needs is missing.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
  done
}

# write_deal_file PATH NAME NUMBER: a game file with no moves; opening it
# deals that game number.
write_deal_file() {
  {
    printf '%s\r\n %s \r\n' "$2" "$3"
    for _ in $(seq 16); do printf ' 0 \r\n'; done
  } > "$1"
}

# start_quorrel PROGRAM HOME LOG [ARGS...]: starts the program in the
# background with its own home folder, no splash and its timing lines on
# stderr (written to LOG); sets $pid.
start_quorrel() {
  local program="$1" home="$2" log="$3"
  shift 3
  mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    QUORREL_NO_SPLASH=1 QUORREL_BENCH=1 "$program" "$@" 2>"$log" &
  pid=$!
}

# start_window_manager: openbox, when installed, so windows get title bars
# and can be maximised; sets $wm (empty without one).
start_window_manager() {
  wm=""
  if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
  fi
}

# stop_process PID: ends a process this script started, and waits for it.
stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null || true
}

# wait_for_line WORD LOG: waits up to ten seconds for a line starting with
# WORD in the program's timing log ("first-paint", "table-origin").
wait_for_line() {
  for _ in $(seq 100); do grep -q "^$1" "$2" 2>/dev/null && break; sleep 0.1; done
}

# build_helper NAME OUT_DIR: compiles tools/NAME.cpp into OUT_DIR/NAME with
# the compiler flags and libraries of a core test program (the test support
# library included); needs $here and $build.
build_helper() {
  local like="$build/tests/CMakeFiles/tst_wholegame.dir"
  [ -f "$like/flags.make" ] && [ -f "$build/tests/libquorrel_testsupport.a" ] \
    || { echo "build the tests first (tools/build.sh)" >&2; exit 2; }
  local defines includes libraries
  defines="$(sed -n 's/^CXX_DEFINES = //p' "$like/flags.make")"
  includes="$(sed -n 's/^CXX_INCLUDES = //p' "$like/flags.make")"
  libraries="$(sed 's/.* -o [^ ]* //' "$like/link.txt")"
  ( cd "$build/tests" && eval c++ -O1 -std=gnu++20 -fPIC $defines $includes \
      "$here/tools/$1.cpp" -o "$2/$1" $libraries )
}
