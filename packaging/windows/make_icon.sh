#!/usr/bin/env bash
# Draws the programs' Windows icon from the Linux one: packaging/crackcheck.svg
# rendered at 16, 24, 32, 48 and 256 pixels by ../render_icons.sh (librsvg's
# rsvg-convert, as for the Linux icons) and put together by ImageMagick into
# one .ico: 32-bit BMP entries with alpha for the small sizes, a PNG entry for
# 256 (as Windows Vista and later read it). The same SVG gives the same bytes;
# no date is written into the PNG.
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
sizes=(16 24 32 48 256)
bash "$(dirname "$0")/../render_icons.sh" "$svg" "$work" "${sizes[@]}"
pngs=()
for size in "${sizes[@]}"; do pngs+=("$work/$size.png"); done
convert "${pngs[@]}" -define png:exclude-chunks=date,time "$work/icon.ico"
mv "$work/icon.ico" "$ico"
