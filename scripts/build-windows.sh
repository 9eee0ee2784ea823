#!/usr/bin/env bash
# Cross-builds crackcheck-cli.exe and the window crackcheck.exe for 64-bit
# Windows with Debian's MinGW-w64 into build-windows/ (after installing what it
# needs) and packs them twice:
#   build-windows/crackcheck-<version>-windows-x64.zip: the programs, the
#     licences and a short Chinese/English README, to unpack anywhere;
#   build-windows/crackcheck-<version>-setup.exe: the same files as an
#     installer made with Debian's NSIS (packaging/windows/crackcheck.nsi).
# Arguments go to cmake's configure step (scripts/test-windows.sh adds
# -DCRACKCHECK_BUILD_TESTS=ON).
set -euo pipefail
# Chinese file names, texts and titles need a UTF-8 locale whatever the machine has set
# (a container or a minimal Debian root has none).
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows

# HarfBuzz, which Debian builds for Linux only: its Debian source package, of
# the release the Linux build links (libharfbuzz0b's source version), unpacked
# once into build-windows/harfbuzz; CMakeLists.txt builds it with MinGW-w64.
harfbuzz=build-windows/harfbuzz
if [ ! -f "$harfbuzz/src/harfbuzz-subset.cc" ]; then
  hb_version=$(dpkg-query -W -f='${source:Version}' libharfbuzz0b 2>/dev/null || true)
  rm -rf "$harfbuzz" build-windows/harfbuzz-download
  mkdir -p build-windows/harfbuzz-download
  (cd build-windows/harfbuzz-download && apt-get source --download-only "harfbuzz${hb_version:+=$hb_version}" >/dev/null) ||
    { echo "build-windows.sh: apt-get source harfbuzz${hb_version:+=$hb_version} failed" >&2; exit 1; }
  dpkg-source -x build-windows/harfbuzz-download/harfbuzz_*.dsc "$harfbuzz" >/dev/null
  rm -rf build-windows/harfbuzz-download
fi

cmake --no-warn-unused-cli -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRACKCHECK_BUILD_GUI=OFF -DCRACKCHECK_BUILD_TESTS=OFF \
  -DCRACKCHECK_HARFBUZZ_SOURCE="$PWD/$harfbuzz" "$@" >/dev/null
cmake --build build-windows --parallel "$(nproc)"

# Only DLLs that every Windows has: anything else (libstdc++-6.dll,
# libwinpthread-1.dll, libgcc_s_seh-1.dll) would have to be shipped beside it.
check_imports() {
  local exe=$1 dll dlls
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  for dll in $dlls; do
    case "$dll" in
      kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | advapi32.dll) ;;
      *) echo "build-windows.sh: $exe needs $dll, which Windows does not have" >&2; exit 1 ;;
    esac
  done
  echo "$exe: $(echo $dlls)"
}
imports=$(check_imports build-windows/crackcheck-cli.exe; check_imports build-windows/crackcheck.exe)

version=$(sed -n 's/^project(crackcheck VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=crackcheck-$version-windows-x64
stage=build-windows/package/$name
rm -rf build-windows/package
mkdir -p "$stage/licenses"
x86_64-w64-mingw32-strip -o "$stage/crackcheck-cli.exe" build-windows/crackcheck-cli.exe
x86_64-w64-mingw32-strip -o "$stage/crackcheck.exe" build-windows/crackcheck.exe
# Text files as Windows editors expect them: CR LF line ends, the README and
# the user guide (使用说明, which F1 and the Start menu open) in UTF-8 with a
# byte-order mark so that older Notepad reads their Chinese.
crlf() { sed 's/\r*$/\r/' "$1" > "$2"; }
crlf LICENSE "$stage/LICENSE.txt"
# README.txt begins with the program's description in Chinese (packaging/description/).
description_zh=$(cat packaging/description/description.zh.txt)
{ printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/g; s|@DESCRIPTION_ZH@|$description_zh|; s/\r*\$/\r/" packaging/windows/README.txt; } > "$stage/README.txt"
{ printf '\xef\xbb\xbf'; sed 's/\r*$/\r/' docs/guide.md; } > "$stage/guide.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime.txt"
# The fonts the PDF files embed, read from the folder fonts beside the
# programs, with their licences (the Arphic Public License; Liberation's GPL
# with its font exception, which allows embedding), and HarfBuzz's (MIT).
mkdir -p "$stage/fonts"
cp build-windows/fonts/uming.ttc build-windows/fonts/LiberationSerif-Regular.ttf "$stage/fonts/"
{ cat /usr/share/doc/fonts-arphic-uming/copyright; echo; zcat /usr/share/doc/fonts-arphic-uming/license/zh_CN.utf-8/ARPHICPL.txt.gz; } \
  >"$stage/fonts.tmp"
crlf "$stage/fonts.tmp" "$stage/licenses/fonts-arphic-uming.txt"
crlf /usr/share/doc/fonts-liberation/copyright "$stage/licenses/fonts-liberation.txt"
crlf "$harfbuzz/COPYING" "$stage/licenses/harfbuzz.txt"
rm "$stage/fonts.tmp"

zip=build-windows/$name.zip
rm -f "$zip"
python3 - "$zip" build-windows/package "$name" <<'PY'
import os, sys, zipfile
out, base, top = sys.argv[1:4]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for folder, _, files in sorted(os.walk(os.path.join(base, top))):
        for f in sorted(files):
            path = os.path.join(folder, f)
            z.write(path, os.path.relpath(path, base))
PY

# The installer: the zip's files into Program Files, Start-menu shortcuts and
# an uninstaller; the icon is the programs' (packaging/windows/Resources.cmake).
setup=build-windows/crackcheck-$version-setup.exe
copyright=$(grep -m1 '^Copyright ' LICENSE)
# The program's description in Chinese for the welcome page and the shortcuts,
# one line each (packaging/description/).
description=build-windows/description.nsh
{ printf '!define DESCRIPTION_ZH "%s"\n' "$(cat packaging/description/description.zh.txt)"
  printf '!define SUMMARY_ZH "%s"\n' "$(cat packaging/description/summary.zh.txt)"; } >"$description"
rm -f "$setup"
makensis -WX -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$PWD/$stage" \
  -DICON="$PWD/build-windows/resources/crackcheck.ico" -DCOPYRIGHT="$copyright" \
  -DDESCRIPTION="$PWD/$description" -DOUTFILE="$PWD/$setup" packaging/windows/crackcheck.nsi
[ -f "$setup" ] || { echo "build-windows.sh: makensis made no $setup" >&2; exit 1; }

echo "build-windows.sh: $zip ($(du -k "$zip" | cut -f1) KiB)"
echo "build-windows.sh: $setup ($(du -k "$setup" | cut -f1) KiB)"
echo "$imports" | sed 's/^/build-windows.sh: imports of /'
