#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/deps.sh"
"$here/tools/build.sh"
cd "${QUORREL_BUILD_DIR:-$here/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
