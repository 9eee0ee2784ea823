#!/usr/bin/env bash
# Draws docs/screenshot-book-menu.png: the Qt window's 工程信息 dialog, filled
# in as a user types it, beside its 文件 menu, on a virtual display of its own
# (Xvfb, xdotool and ImageMagick's import and convert; the window of build/).
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot-book-menu.png}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshot-book-menu.sh: $tool is missing (bash scripts/setup.sh test windows)" >&2; exit 1; }
done
[ -x build/crackcheck ] || { echo "screenshot-book-menu.sh: no build/crackcheck (bash scripts/build.sh)" >&2; exit 1; }
work=$(mktemp -d)
display=:$((70 + RANDOM % 20))
export HOME=$work XDG_CONFIG_HOME= DISPLAY=$display
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
build/crackcheck >/dev/null 2>&1 & app=$!
window=$(xdotool search --sync --onlyvisible --name '裂缝验算程序' | head -1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The 文件 menu, opened by its key, cut from the screen below the menu bar.
xdotool key --window "$window" alt+f
sleep 1
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "297x206+$((X + 3))+$((Y + 14))" +repage "$work/menu.png"
xdotool key Escape
sleep 0.5
# 文件 → 工程信息…, its fields typed.
xdotool key --window "$window" alt+f
sleep 0.5
xdotool key i
sleep 1.5
dialog=$(xdotool search --onlyvisible --name '工程信息' | head -1)
for text in 某办公楼 某建筑设计研究院 2027-01 二层楼面梁 施工图设计 结构 "" "" 张三 李四 王五; do
  [ -n "$text" ] && xdotool type --delay 80 "$text"
  [ "$text" = 王五 ] || xdotool key Tab
done
sleep 1
import -window "$dialog" "$work/dialog.png"
height=$(identify -format '%h' "$work/dialog.png")
convert "$work/dialog.png" \( "$work/menu.png" -background white -gravity north -extent "297x$height" \) \
  -background white -gravity north +append -bordercolor white -border 6 +repage "$out"
echo "screenshot-book-menu.sh: $out"
