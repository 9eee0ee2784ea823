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
for path in ./usr/bin/crackcheck ./usr/bin/crackcheck-cli ./usr/share/applications/crackcheck.desktop \
            ./usr/share/icons/hicolor/scalable/apps/crackcheck.svg ./usr/share/doc/crackcheck/copyright ./usr/share/doc/crackcheck/README.md \
            ./usr/share/mime/packages/crackcheck.xml; do
  grep -qx "$path" <<<"$contents" || { echo "missing from the package: $path"; fail=1; }
done
for dep in fonts-wqy-microhei fonts-liberation qt6-translations-l10n libqt6widgets6 libc6 libstdc++6; do
  grep -q "$dep" <<<"$depends" || { echo "Depends lacks $dep: $depends"; fail=1; }
done
# The long description is one text, not a CMake list joined by ';'.
description=$(dpkg-deb -f "$deb" Description)
grep -q "eccentric compression, axial tension" <<<"$description" && ! grep -q ';' <<<"$description" ||
  { echo "Description is not one text: $description"; fail=1; }
# The desktop entry opens member files, and the package declares their type.
desktop=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/crackcheck.desktop)
grep -qx 'MimeType=application/x-crackcheck-member;' <<<"$desktop" && grep -qx 'Exec=crackcheck %f' <<<"$desktop" ||
  { echo "the desktop entry does not open member files: $desktop"; fail=1; }
mime=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/mime/packages/crackcheck.xml)
grep -q '<mime-type type="application/x-crackcheck-member">' <<<"$mime" && grep -q '<glob pattern="\*.crack.json"' <<<"$mime" ||
  { echo "the MIME type lacks its name or the *.crack.json glob: $mime"; fail=1; }
exit $fail
