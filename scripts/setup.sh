#!/usr/bin/env bash
# Installs the Debian packages crackcheck needs, in three sets:
#   setup.sh run       what building and running the programs need
#                      (scripts/run.sh);
#   setup.sh test      that and the test tools (scripts/build.sh, scripts/test.sh;
#                      also when no set is named), with the tools of the
#                      measurements and the font script where they install;
#   setup.sh windows   what the Windows cross-build and its tests under Wine
#                      need (scripts/build-windows.sh, scripts/test-windows.sh;
#                      `--windows` is the same).
# Sets can be named together (`setup.sh test windows`). Before it installs,
# it says which packages are missing and what apt will download and take on
# the disk; run by a user other than root it says so, names the sudo command
# and stops. Idempotent: when everything is present it returns without
# touching apt.
set -euo pipefail
# Chinese file names, texts and titles need a UTF-8 locale whatever the machine has set
# (a container or a minimal Debian root has none).
export LC_ALL=C.UTF-8

# Building and running: the compiler, CMake and Ninja, zlib (the calculation
# book's deflate), HarfBuzz (libharfbuzz-dev with its hb-subset: it shapes and
# subsets the fonts the PDF files embed, AR PL UMing, fonts-arphic-uming, for
# the Chinese and Liberation Serif, fonts-liberation, for Latin), Qt 6 for the
# window with its Chinese texts (qt6-translations-l10n) and fonts
# (fonts-wqy-microhei), and librsvg2-bin's rsvg-convert, which draws the
# window's icon from its SVG when CMake configures.
run=(
  build-essential cmake ninja-build pkg-config zlib1g-dev libharfbuzz-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  fonts-wqy-microhei fonts-liberation fonts-arphic-uming fonts-dejavu-core
  librsvg2-bin
)
# The tests: the GoogleTest and Qt Test suites (python3 for the reference
# models, poppler for reading the PDF back), the calculation book read back
# with python3-docx and unzip and converted by LibreOffice
# (libreoffice-writer-nogui's soffice), fontconfig's fc-list and fc-match for
# the tests' own font configuration (tests/fonts), the package build and its
# test (dpkg-dev, file; help2man for the man page, lintian and appstream's
# appstreamcli to check the package, bash-completion to try the completion,
# and a virtual X display with xprop, x11-utils, to see the window's icon) and
# the fuzz smoke runs (clang-14 with its libFuzzer runtime).
test=(
  googletest libgtest-dev
  python3 python3-docx unzip libreoffice-writer-nogui
  poppler-utils poppler-data fontconfig
  clang-14 libclang-rt-14-dev
  dpkg-dev file help2man lintian appstream bash-completion
  xvfb xauth x11-utils
)
# Only for bench/ (Google Benchmark, valgrind, GNU time) and the font script
# (fontforge): installed with the test set when they can be, never required.
optional=(
  libbenchmark-dev valgrind time
  fontforge-nox
)
# The Windows build: Debian's MinGW-w64 (posix threads, for std::thread and
# std::mutex), GoogleTest's sources to build for Windows, Wine to run the
# programs and tests here (wine64; wine puts `wine` on the PATH), and the build
# and comparison tools; for the window's tests a virtual display, xdotool to
# drive it, ImageMagick for its screenshot, a font with the Chinese and Wine's
# own fonts (Marlett draws the title bar's buttons); for the programs' icon
# librsvg's rsvg-convert and ImageMagick, NSIS for the installer and pefile to
# read the programs' resources back; zlib built for MinGW-w64 for the book;
# dpkg-dev's dpkg-source to unpack HarfBuzz's Debian source package, which
# build-windows.sh builds for Windows (Debian has no MinGW build of it), and
# the two fonts the PDF files embed, shipped beside the programs.
windows=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev xz-utils fonts-arphic-uming fonts-liberation
  googletest
  wine64 wine
  cmake ninja-build python3
  xvfb xauth xdotool imagemagick fonts-wqy-microhei fonts-wine
  librsvg2-bin nsis python3-pefile
)

required=() wanted=() purposes=() with_windows=0
[ $# -gt 0 ] || set -- test
for set_name in "$@"; do
  case "$set_name" in
    run) required+=("${run[@]}"); purposes+=("building and running crackcheck") ;;
    test) required+=("${run[@]}" "${test[@]}"); wanted+=("${optional[@]}"); purposes+=("its tests") ;;
    windows | --windows) required+=("${windows[@]}"); with_windows=1; purposes+=("the Windows build and its tests") ;;
    *) echo "setup.sh: unknown set '$set_name'; the sets are run, test and windows" >&2; exit 2 ;;
  esac
done
purpose=$(IFS=,; echo "${purposes[*]}" | sed 's/,/, /g')

missing_from() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done | sort -u
}

# What apt would install for the packages given, in its own figures: the
# count with their dependencies, the download and the disk space. apt needs
# no lock to answer (Debug::NoLocking) and asks nothing (--assume-no).
describe() {
  local out counts
  out=$(apt-get -o Debug::NoLocking=1 install --no-install-recommends --assume-no "$@" 2>&1 || true)
  counts=$(sed -n 's/^[0-9]* upgraded, \([0-9]*\) newly installed.*/\1/p' <<<"$out")
  if [ -z "$counts" ]; then
    echo "setup.sh: apt cannot tell their size yet (its package lists may be empty before apt-get update)" >&2
    return 0
  fi
  echo "setup.sh: with what they depend on, apt installs $counts packages:" \
       "$(sed -n 's/^Need to get \(.*\) of archives\.$/\1 to download/p' <<<"$out")," \
       "$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1 of disk space/p' <<<"$out")" >&2
}

# `apt-get source` needs deb-src entries; Debian's images list only binary
# ones. The same mirrors and suites as the binary entries, in a file of ours.
source_entries() {
  local file=/etc/apt/sources.list.d/crackcheck-deb-src
  if apt-get source --print-uris harfbuzz >/dev/null 2>&1; then return 0; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: the Windows build needs HarfBuzz's Debian source package; adding deb-src entries needs root:" >&2
    echo "setup.sh: run  sudo bash scripts/setup.sh windows" >&2
    exit 1
  fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$file.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$file.list"
  fi
  apt-get update
}

mapfile -t missing < <(missing_from "${required[@]}")
mapfile -t missing_optional < <(missing_from "${wanted[@]}")

export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ] && { [ ${#missing[@]} -ne 0 ] || [ ${#missing_optional[@]} -ne 0 ]; }; then
  apt-get update
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup.sh: for $purpose, these ${#missing[@]} Debian packages are missing: ${missing[*]}" >&2
  describe "${missing[@]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: installing them needs root: run  sudo bash scripts/setup.sh $*  and then this command again" >&2
    exit 1
  fi
elif [ ${#missing_optional[@]} -ne 0 ] && [ "$(id -u)" -ne 0 ]; then
  echo "setup.sh: warning: the benchmarks or the font script need these packages, not installed (needs root): ${missing_optional[*]}" >&2
fi

if [ "$(id -u)" -eq 0 ]; then
  if [ ${#missing[@]} -ne 0 ] && ! apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "setup.sh: could not install the packages: ${missing[*]}" >&2
    echo "setup.sh: $purpose need Debian 12's ${required[*]}" >&2
    exit 1
  fi
  if [ ${#missing_optional[@]} -ne 0 ]; then
    apt-get install -y --no-install-recommends "${missing_optional[@]}" ||
      echo "setup.sh: warning: could not install ${missing_optional[*]}; the benchmarks or the font script may not run" >&2
  fi
fi
if [ "$with_windows" -eq 1 ]; then
  source_entries
fi
