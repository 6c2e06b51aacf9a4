#!/usr/bin/env bash
# Pictures of the table's look: a dealt game over each of the six background
# modes, the background dialog and the options dialog. Builds nothing.
#
#   tools/screenshot_look.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Writes to OUTPUT_DIR (default ./screenshots): background-0.png to
# background-5.png (textures, colours, pictures, schemes, custom images,
# image folders), background-dialog.png (textures), background-dialog-schemes.png,
# background-dialog-4.png and -5.png (custom images, image folders) and
# options-dialog.png. Each run has its own empty home folder and a settings
# file written here by hand. Needs xvfb-run, openbox, xdotool and ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/window_common.sh"
picture_folders "$here" "$@"
require_tools xvfb-run openbox xdotool import convert

work_folder
write_deal_file "$work/deal3.qv0" Klondike 3
mkdir -p "$work/pictures/folder"
convert -size 1000x640 -seed 7 plasma:steelblue-navy -blur 0x2 "$work/pictures/photo.png"
convert -size 160x160 -seed 3 plasma:sienna-wheat -blur 0x1 "$work/pictures/folder/a.jpg"
convert -size 160x160 -seed 5 plasma:darkolivegreen-khaki -blur 0x1 "$work/pictures/folder/b.jpg"
schemes="Varlen Technologies/Quorrel 6.0/Color Schemes"
mkdir -p "$work/home3/.local/share/$schemes"
printf ' 40            20            90            220           120           40 \r\n' \
  > "$work/home3/.local/share/$schemes/Sunset"
printf ' 0             60            90            0             150           140 \r\n' \
  > "$work/home3/.local/share/$schemes/Lagoon"

# settings MODE LINES...: the [BackGround] section for one run.
settings() {
  local mode="$1"; shift
  printf '[BackGround]\nBackIndex=%s\nWPTimerValue=0\n' "$mode"
  printf '%s\n' "$@"
}
{
  settings 0 "TextureIndex=5"                                              > "$work/look0.ini"
  settings 1 "ColorIndex=7" "FadeIndex=1"                                  > "$work/look1.ini"
  settings 2 "ImageIndex=2" "EnableTile=0"                                 > "$work/look2.ini"
  settings 3 "SchemeFile=$work/home3/.local/share/$schemes/Sunset"         > "$work/look3.ini"
  settings 4 "CustImageFile=$work/pictures/photo.png" "EnableTile=0" \
    "" "[LIST0]" "1=$work/pictures/photo.png"                              > "$work/look4.ini"
  settings 5 "ImageFolderFile=$work/pictures/folder/b.jpg" "EnableTile=1"  > "$work/look5.ini"
}

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"; out="$3"
source "$4"
start_window_manager
run() {  # run MODE: the game dealt over that background
  local home="$work/home$1"
  mkdir -p "$home/.config/Varlen Technologies/Quorrel 6.0"
  cp "$work/look$1.ini" "$home/.config/Varlen Technologies/Quorrel 6.0/6.0.ini"
  start_quorrel "$program" "$home" "$work/err$1.log" "$work/deal3.qv0"
  wait_for_line first-paint "$work/err$1.log"
  sleep 2.5
}
for mode in 1 2 4 5; do
  run "$mode"
  import -window root "$out/background-$mode.png"
  if [ "$mode" -ge 4 ]; then  # the dialog on its tab
    xdotool key ctrl+d; sleep 1.5
    import -window root "$out/background-dialog-$mode.png"
    xdotool key Escape; sleep 0.5
  fi
  stop_process "$pid"
done
run 3
import -window root "$out/background-3.png"
xdotool key ctrl+d; sleep 1.5
import -window root "$out/background-dialog-schemes.png"
xdotool key Escape; sleep 0.5
stop_process "$pid"
run 0
import -window root "$out/background-0.png"
xdotool key ctrl+d; sleep 1.5
import -window root "$out/background-dialog.png"
xdotool key Escape; sleep 0.5
# The toolbar's "Options" button, last but one on a default toolbar.
xdotool mousemove 623 56 click 1; sleep 1.2
import -window root "$out/options-dialog.png"
xdotool key Escape; sleep 0.3
stop_process "$pid"
stop_process "$wm"
exit 0
INNER
run_pictures 1280x800
ls -1 "$out"/background-?.png "$out"/background-dialog*.png "$out"/options-dialog.png
