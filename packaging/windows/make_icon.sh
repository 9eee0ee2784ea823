#!/usr/bin/env bash
# Draws the programs' Windows icon from the Linux one: packaging/crackcheck.svg
# rendered by librsvg (rsvg-convert) at 16, 24, 32, 48 and 256 pixels and put
# together by ImageMagick into one .ico: 32-bit BMP entries with alpha for the
# small sizes, a PNG entry for 256 (as Windows Vista and later read it). The
# same SVG gives the same bytes; no date is written into the PNG.
#   make_icon.sh packaging/crackcheck.svg build-windows/resources/crackcheck.ico
set -euo pipefail
svg=$1 ico=$2
for tool in rsvg-convert convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "make_icon.sh: $tool is missing (Debian packages librsvg2-bin and imagemagick; bash scripts/setup.sh --windows)" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 24 32 48 256; do
  rsvg-convert --width "$size" --height "$size" --format png -o "$work/$size.png" "$svg"
  pngs+=("$work/$size.png")
done
convert "${pngs[@]}" -define png:exclude-chunks=date,time "$work/icon.ico"
mv "$work/icon.ico" "$ico"
