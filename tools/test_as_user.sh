#!/usr/bin/env bash
# Runs the tests labelled "writes-files" once more as the ordinary user
# quorrel-test (created, with a home of its own, when missing). Root may
# read and write any file whatever its mode, so a file created with a mode
# its owner cannot use passes unseen under root; as an ordinary user it
# fails the test. Does nothing when not run as root: the suite has just
# run as an ordinary user.
#
#   tools/test_as_user.sh BUILD_DIR [ctest selection options, e.g. -R name]
#
# The test programs and quorrel-cli are copied to a folder of the user's
# own, so that the build folder's permissions (a clone made under umask
# 077, say) do not matter.
set -euo pipefail
build="$(cd "$1" && pwd)"
shift
[ "$(id -u)" = 0 ] || exit 0
user=quorrel-test
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --create-home --home-dir "/home/$user" --shell /bin/sh --user-group "$user"
fi
home="$(getent passwd "$user" | cut -d: -f6)"

mapfile -t programs < <(cd "$build" && ctest --show-only=json-v1 -L writes-files "$@" | python3 -c '
import json, sys
for test in json.load(sys.stdin).get("tests", []):
    print(test["command"][0])
')
[ "${#programs[@]}" -gt 0 ] || exit 0

stage="$(mktemp -d /tmp/quorrel-test-run.XXXXXX)"
trap 'rm -rf "$stage"' EXIT
# The programs, quorrel-cli beside them, and the data files of bin/.
cp "${programs[@]}" "$build/bin/quorrel-cli" "$stage/"
find "$build/bin" -maxdepth 1 -type f ! -perm -u+x -exec cp {} "$stage/" \;
chown -R "$user:" "$stage"
chmod 0755 "$stage"

failed=()
for program in "${programs[@]}"; do
    name="$(basename "$program")"
    # Through a pipe: a test that limits the size of the files it writes
    # must not cut its own log short.
    if ! (cd "$stage" && runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin \
            QT_QPA_PLATFORM=offscreen LANG="${LANG:-C.UTF-8}" "$stage/$name" 2>&1 | cat >"$stage/$name.log"); then
        failed+=("$name")
        echo "---- $name as $user failed:"
        grep -E "^(FAIL|QFATAL|QWARN|   Loc|Totals)" "$stage/$name.log" | head -40 || tail -20 "$stage/$name.log"
    fi
done
echo "As the ordinary user $user: $(( ${#programs[@]} - ${#failed[@]} )) of ${#programs[@]} file-writing test programs passed"
[ "${#failed[@]}" -eq 0 ]
