#!/usr/bin/env bash
# cli_transcript.sh CLI: runs quorrel-cli over a fixed set of deals, solved
# and saved games and score files and prints one transcript of what each run
# printed (standard output, standard error, exit status). Lines that carry
# the time of the run (a file's creation date, a report's date) are left out.
# tests/data/cli_transcript.txt holds the expected transcript; the test
# cli_transcript compares them byte for byte, so any change of what the
# verbs print shows up.
set -u
cli="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

run() {
  echo "=== $*" | sed "s|$home|HOME|g"
  "$cli" "$@" >"$home/out" 2>"$home/err"
  local status=$?
  grep -v -e '^CreationDate:' -e '^Created Date' "$home/out"
  sed 's/^/stderr: /' "$home/err" | sed "s|$home|HOME|g"
  echo "exit: $status"
}

for game in Klondike "Klondike Reversed" Lawn Excel Impact; do
  for number in 1 2 77 12345 368711 999999; do run deal "$game" "$number"; done
done
run deal Nope 1
run deal Klondike x

while read -r number game; do
  file="$home/solved.qv1"
  rm -f "$file"
  run solve "$game" "$number" --limit 5 --save "$file"
  [ -f "$file" ] && run replay "$file"
done <<'LIST'
1 Klondike
2 Klondike
368711 Klondike
4 Klondike Reversed
77 Lawn
5 Excel
3 Impact
LIST
run replay "$home/none.qv0"

config="$XDG_CONFIG_HOME/Varlen Technologies/Quorrel 6.0"
data="$XDG_DATA_HOME/Varlen Technologies"
mkdir -p "$config" "$data"
printf '[Players]\n1=Ann\n2=Bob\nCurPlayer=Ann\n' >"$config/6.0.ini"
printf '"12/15/2005 10:00:00 AM","Klondike","48213",312,140,346,1\r\n"12/16/2005 8:00:00 AM","Klondike","77",300,10,-105,0\r\n"1/2/2006","Lawn","-3",59,1,5,1\r\n' \
  >"$data/Quorrel 6.0Ann.sre"
printf '"12/14/2005 11:59:59 PM","Excel","2.5",61,20,0,0\r\n' >"$data/Quorrel 6.0Bob.sre"
run report
