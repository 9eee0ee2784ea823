#!/usr/bin/env bash
# Renders the programs' icon, packaging/crackcheck.svg, as square PNGs with
# librsvg (rsvg-convert), one per size, DIR/SIZE.png: the Linux package's
# hicolor icons and the window's own icon take them as they are, the Windows
# icon (make_icon.sh) puts its sizes together into one .ico. rsvg-convert
# writes no date into the PNG, so the same SVG gives the same bytes.
#   render_icons.sh packaging/crackcheck.svg DIR 16 32 48 ...
set -euo pipefail
svg=$1 dir=$2
shift 2
if ! command -v rsvg-convert >/dev/null; then
  echo "render_icons.sh: rsvg-convert is missing (Debian package librsvg2-bin; bash scripts/setup.sh)" >&2
  exit 1
fi
mkdir -p "$dir"
for size in "$@"; do
  rsvg-convert --width "$size" --height "$size" --format png -o "$dir/$size.png.new" "$svg"
  mv "$dir/$size.png.new" "$dir/$size.png"
done
