#!/usr/bin/env bash
# The tests' fonts (tests/fonts/fonts.conf): the faces the tests read through
# fontconfig are there, and no other font of the machine is.
set -euo pipefail
export FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/fonts.conf"
fail=0
files=$(fc-list --format '%{file}\n' | sort -u)
for family in "WenQuanYi Micro Hei" "AR PL UMing CN" "Liberation Serif" "Liberation Sans" "DejaVu Sans"; do
  fc-list --format '%{family}\n' | tr ',' '\n' | grep -qx "$family" ||
    { echo "the tests' fonts lack $family (Debian's packages: bash scripts/setup.sh test)"; fail=1; }
done
others=$(grep -vE '^/usr/share/fonts/truetype/(wqy/wqy-microhei\.ttc|arphic/uming\.ttc|liberation2?/|dejavu/|libreoffice/)' <<<"$files" || true)
[ -z "$others" ] || { echo "fonts the tests should not see: $others"; fail=1; }
# What a Chinese text and Times New Roman resolve to, as LibreOffice and Qt ask.
for request in "sans-serif:lang=zh-cn|WenQuanYi Micro Hei" "Times New Roman|Liberation Serif"; do
  got=$(fc-match --format '%{family[0]}' "${request%%|*}")
  [ "$got" = "${request#*|}" ] || { echo "fc-match '${request%%|*}' gives $got, not ${request#*|}"; fail=1; }
done
exit $fail
