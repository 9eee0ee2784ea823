#!/usr/bin/env bash
# Builds the .deb from a finished build tree and checks what it holds and needs.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/crackcheck_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
depends=$(dpkg-deb -f "$deb" Depends)
fail=0
icons=""
for size in 16 32 48 64 128 256; do icons+=" ./usr/share/icons/hicolor/${size}x${size}/apps/crackcheck.png"; done
metainfo=./usr/share/metainfo/invalid.crackcheck.crackcheck.metainfo.xml
for path in ./usr/bin/crackcheck ./usr/bin/crackcheck-cli ./usr/share/applications/crackcheck.desktop \
            ./usr/share/icons/hicolor/scalable/apps/crackcheck.svg ./usr/share/doc/crackcheck/copyright \
            ./usr/share/mime/packages/crackcheck.xml $icons \
            ./usr/share/man/man1/crackcheck.1.gz ./usr/share/man/man1/crackcheck-cli.1.gz \
            ./usr/share/doc/crackcheck/changelog.gz ./usr/share/doc/crackcheck/README.md ./usr/share/doc/crackcheck/guide.md \
            $metainfo ./usr/share/bash-completion/completions/crackcheck-cli; do
  grep -qx "$path" <<<"$contents" || { echo "missing from the package: $path"; fail=1; }
done
for dep in fonts-wqy-microhei fonts-liberation fonts-arphic-uming libharfbuzz-subset0 qt6-translations-l10n libqt6widgets6 libc6 \
           libstdc++6; do
  grep -q "$dep" <<<"$depends" || { echo "Depends lacks $dep: $depends"; fail=1; }
done
# One description everywhere (packaging/description/): the package's synopsis
# and long description are its texts whole, semicolons included.
texts=$(cd "$(dirname "$0")/../../packaging/description" && pwd)
summary=$(cat "$texts/summary.txt")
summary_zh=$(cat "$texts/summary.zh.txt")
description=$(dpkg-deb -f "$deb" Description)
[ "$description" = "$summary
$(sed 's/^/ /' "$texts/description.txt")" ] && grep -q ';' "$texts/description.txt" ||
  { echo "Description is not the program's description, whole: $description"; fail=1; }
# --help's first lines, and so the man page crackcheck-cli(1), and crackcheck --help.
[ "$("$build/crackcheck-cli" --help | sed -n "2,$(($(wc -l <"$texts/description.txt") + 1))p")" = "$(cat "$texts/description.txt")" ] ||
  { echo "crackcheck-cli --help does not start with the program's description"; fail=1; }
# The desktop entry opens member files, and the package declares their type.
desktop=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/crackcheck.desktop)
grep -qx 'MimeType=application/x-crackcheck-member;' <<<"$desktop" && grep -qx 'Exec=crackcheck %f' <<<"$desktop" ||
  { echo "the desktop entry does not open member files: $desktop"; fail=1; }
mime=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/mime/packages/crackcheck.xml)
grep -q '<mime-type type="application/x-crackcheck-member">' <<<"$mime" && grep -q '<glob pattern="\*.crack.json"' <<<"$mime" ||
  { echo "the MIME type lacks its name or the *.crack.json glob: $mime"; fail=1; }
root="$out/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

# Each PNG icon has its size.
for size in 16 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/crackcheck.png" | grep -q "PNG image data, $size x $size," ||
    { echo "the ${size}px icon is not a ${size} x ${size} PNG"; fail=1; }
done

# The man pages: a NAME line that man -k finds (lexgrog reads it as mandb
# does), and crackcheck-cli's page is its --help: every option of the help is
# in the page.
for page in crackcheck crackcheck-cli; do
  lexgrog "$root/usr/share/man/man1/$page.1.gz" | grep -qF -- "${summary:1}\"" ||
    { echo "man -k would not list $page: $(lexgrog "$root/usr/share/man/man1/$page.1.gz")"; fail=1; }
done
# The pages are UTF-8: help2man's default C locale would turn every character
# beyond ASCII (Φ, ω, the Chinese) into "??".
for page in crackcheck crackcheck-cli; do
  questions=$(zcat "$root/usr/share/man/man1/$page.1.gz" | grep -c '??' || true)
  [ "$questions" = 0 ] || { echo "the man page $page has $questions lines with ??"; fail=1; }
done
zcat "$root/usr/share/man/man1/crackcheck-cli.1.gz" | grep -q '3Φ20' ||
  { echo "the man page crackcheck-cli lacks the bar group 3Φ20 of its --help"; fail=1; }
manual=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/crackcheck-cli.1.gz" 2>/dev/null)
for option in $("$build/crackcheck-cli" --help | grep -oE '^  --[a-z0-9-]+'); do
  grep -qe "$option" <<<"$manual" || { echo "the man page lacks $option"; fail=1; }
done

# The changelog's newest entry is this version.
zcat "$root/usr/share/doc/crackcheck/changelog.gz" >"$out/changelog"
[ "$(dpkg-parsechangelog -l "$out/changelog" -S Version)" = "$version" ] ||
  { echo "the changelog's newest entry is not version $version"; fail=1; }

# The AppStream metadata is valid and describes this release.
appstreamcli validate --no-net --pedantic "$root/$metainfo" >"$out/appstream" 2>&1 ||
  { echo "appstreamcli validate: $(cat "$out/appstream")"; fail=1; }
grep -q "<release version=\"$version\"" "$root/$metainfo" || { echo "the metainfo lacks release $version"; fail=1; }
grep -q "<launchable type=\"desktop-id\">crackcheck.desktop</launchable>" "$root/$metainfo" ||
  { echo "the metainfo does not launch crackcheck.desktop"; fail=1; }

# The desktop entry and the AppStream metadata describe the program in its
# words, in English and in Chinese.
grep -qxF "Comment=$summary" <<<"$desktop" && grep -qxF "Comment[zh_CN]=$summary_zh" <<<"$desktop" &&
  grep -q '^Keywords=' <<<"$desktop" || { echo "the desktop entry's Comment or Keywords: $desktop"; fail=1; }
flat() { tr -s ' \n' '  ' <"$1"; }
metainfo_text=$(flat "$root/$metainfo")
for text in "<summary>$summary</summary>" "<summary xml:lang=\"zh-CN\">$summary_zh</summary>" \
            "<p>$(flat "$texts/description.txt" | sed 's/ $//')</p>" "<p xml:lang=\"zh-CN\">$(cat "$texts/description.zh.txt")</p>"; do
  grep -qF -- "$text" <<<"$metainfo_text" || { echo "the metainfo lacks $text"; fail=1; }
done

# bash completion: the options, and the words of a list.
completion=$(bash -c 'source "$1"; _crackcheck_cli_option "$2" --load-case; _crackcheck_cli_option "$2" --json' _ \
  "$root/usr/share/bash-completion/completions/crackcheck-cli" "$build/crackcheck-cli")
[ "$completion" = "$(printf 'value\nbending\neccentric-compression\naxial-tension\neccentric-tension\nflag')" ] ||
  { echo "the completion of --load-case and --json: $completion"; fail=1; }

# ... and the values that are files or grades: --member offers member files,
# --book Word and PDF files, --concrete the grades (bash-completion's _filedir).
mkdir -p "$out/completion"
touch "$out/completion/a.crack.json" "$out/completion/b.json" "$out/completion/c.docx" "$out/completion/d.pdf"
offered=$(cd "$out/completion" && PATH="$build:$PATH" bash -c '
  source /usr/share/bash-completion/bash_completion
  source "$1"
  for prev in --member --book --concrete; do
    COMP_WORDS=(crackcheck-cli "$prev" "$([ "$prev" = --concrete ] && echo C3)")
    COMP_CWORD=2 COMP_LINE="${COMP_WORDS[*]}" COMP_POINT=${#COMP_LINE}
    _crackcheck_cli crackcheck-cli
    echo "$prev: ${COMPREPLY[*]}"
  done' _ "$root/usr/share/bash-completion/completions/crackcheck-cli")
[ "$offered" = "$(printf -- '--member: a.crack.json\n--book: c.docx d.pdf\n--concrete: C30 C35')" ] ||
  { echo "the completion of --member, --book and --concrete: $offered"; fail=1; }

# The programs are built with Debian's hardening: fortified functions, full RELRO.
for program in crackcheck crackcheck-cli; do
  dynamic=$(readelf -d "$root/usr/bin/$program") segments=$(readelf -lW "$root/usr/bin/$program")
  symbols=$(readelf -sW --dyn-syms "$root/usr/bin/$program")
  grep -q 'BIND_NOW' <<<"$dynamic" && grep -q GNU_RELRO <<<"$segments" && grep -q '_chk@' <<<"$symbols" ||
    { echo "$program is not built with fortify, relro and bindnow"; fail=1; }
done

# The packaged window sets its own icon (_NET_WM_ICON), on a virtual X display
# (given a minute to come up on a busy machine). The window is found by its
# class, which is ASCII: its Chinese title cannot be converted in every locale.
if [ -x "$root/usr/bin/crackcheck" ]; then
  icon=$(HOME="$out" env -u QT_QPA_PLATFORM xvfb-run -a sh -c '"$1" 2>/dev/null & pid=$!
    for i in $(seq 300); do
      xwininfo -root -tree 2>/dev/null | grep -q "(\"crackcheck\" " && break
      sleep 0.2
    done
    window=$(xwininfo -root -tree | grep "(\"crackcheck\" " | head -1 | grep -oE "^ *0x[0-9a-f]+")
    xprop -id $window _NET_WM_ICON 2>/dev/null | head -1 | cut -c1-40
    kill $pid' _ "$root/usr/bin/crackcheck")
  grep -q '_NET_WM_ICON(CARDINAL) = ' <<<"$icon" || { echo "the window sets no icon: $icon"; fail=1; }
fi

# The packaged command line finds the fonts its PDF embeds where the packages
# it depends on put them.
"$root/usr/bin/crackcheck-cli" --bars1 3Φ20 --book "$out/book.pdf" >/dev/null ||
  { echo "the packaged crackcheck-cli cannot write a PDF book"; fail=1; }
if command -v pdffonts >/dev/null && [ -f "$out/book.pdf" ]; then
  embedded=$(pdffonts "$out/book.pdf" | grep -c 'CID TrueType *Identity-H *yes yes yes' || true)
  [ "$embedded" = 2 ] || { echo "the packaged program's PDF does not embed its two fonts: $(pdffonts "$out/book.pdf")"; fail=1; }
fi

# lintian, pedantic: nothing but the placeholder address (no public one yet),
# in the control file and in the changelog. The override of the spelling
# check's hit in the machine code ("TeH", packaging/crackcheck.lintian-overrides)
# is unused in a build whose code moves those bytes otherwise: that alone is
# no finding.
lintian -I --pedantic --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb" 2>&1 |
  grep -v '^running with root privileges is not recommended!$' >"$out/lintian.all" || true
# The spelling check also reads the programs' machine code, where a string
# moved as an immediate runs into the next instruction ("Table Te" + the REX
# prefix "H" reads "TeH"): a misspelling counts only when the sources hold it.
sources="$(cd "$(dirname "$0")/../.." && pwd)"
: >"$out/lintian"
while IFS= read -r hint; do
  word=$(printf '%s\n' "$hint" | sed -n 's/^I: crackcheck: spelling-error-in-binary \([^ ]*\) .*/\1/p')
  if [ -n "$word" ] && ! grep -rqw -- "$word" "$sources"/{app,book,checks,cli,design,presenter,runtime,sketch,win}; then
    continue
  fi
  printf '%s\n' "$hint" >>"$out/lintian"
done <"$out/lintian.all"
if [ -s "$out/lintian" ]; then
  echo "lintian:"
  cat "$out/lintian"
  fail=1
fi
exit $fail
