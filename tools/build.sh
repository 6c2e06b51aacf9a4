#!/usr/bin/env bash
# Configures and builds into ./build (or $QUORREL_BUILD_DIR).
# QUORREL_SANITIZE=1 builds the program and the tests (no benchmarks) with
# the address and undefined-behaviour sanitizers into ./build-asan instead
# (or $QUORREL_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$here"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [ "${QUORREL_SANITIZE:-0}" = "1" ]; then
    build="${QUORREL_BUILD_DIR:-$here/build-asan}"
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORREL_BENCHMARKS=OFF \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
else
    build="${QUORREL_BUILD_DIR:-$here/build}"
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
