#!/usr/bin/env bash
# Installs what is missing, builds and starts Quorrel. Arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/deps.sh"
"$here/tools/build.sh"
exec "${QUORREL_BUILD_DIR:-$here/build}/bin/quorrel" "$@"
