#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
# Run as root, it also runs the tests that write files as the ordinary
# user quorrel-test (see tools/test_as_user.sh).
# QUORREL_SANITIZE=1 ./test.sh builds the program and the tests into
# build-asan with the address and undefined-behaviour sanitizers (leaks
# included) and runs the suite there; any report fails the test that caused it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/deps.sh"
"$here/tools/build.sh"
if [ "${QUORREL_SANITIZE:-0}" = "1" ]; then
    cd "${QUORREL_BUILD_DIR:-$here/build-asan}"
    # No leak is suppressed: on the offscreen platform the tests use, Qt and
    # the system libraries leave nothing that leak checking reports.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
else
    cd "${QUORREL_BUILD_DIR:-$here/build}"
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
# As root, the tests that write files run again as an ordinary user.
"$here/tools/test_as_user.sh" . "$@"
