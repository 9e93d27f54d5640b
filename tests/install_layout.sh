#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch prefix and checks what lands where, and that the menu
# entry is valid and names the program and its icon.
set -eu
build=$1
root=$2

rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
test -x "$root/bin/lagomat"
test -x "$root/bin/lagomat-impose"
test -x "$root/bin/lagomat-sheets"
for entry in Lagomat:'lagomat' Sheets:'lagomat-sheets %f'; do
    file="$root/share/applications/org.lagomat.${entry%%:*}.desktop"
    desktop-file-validate "$file"
    grep -qx "Exec=${entry#*:}" "$file"
    icon=$(sed -n 's/^Icon=//p' "$file")
    test -f "$root/share/icons/hicolor/scalable/apps/$icon.svg"
done
# A file manager offers Lagomat Sheets for PDF files.
grep -qx 'MimeType=application/pdf;' "$root/share/applications/org.lagomat.Sheets.desktop"
# Compressed without name or time, as Debian wants it.
for file in "$root"/share/man/man1/*.gz "$root"/share/man/de/man1/*.gz \
    "$root/share/doc/lagomat/changelog.gz"; do
    gzip -t "$file"
    [ "$(od -An -tx1 -j4 -N4 "$file" | tr -d ' ')" = 00000000 ] || {
        echo "$file keeps a time stamp" >&2
        exit 1
    }
done

expected='./bin/lagomat
./bin/lagomat-impose
./bin/lagomat-sheets
./share/applications/org.lagomat.Lagomat.desktop
./share/applications/org.lagomat.Sheets.desktop
./share/doc/lagomat/changelog.gz
./share/doc/lagomat/copyright
./share/doc/lagomat/druckanleitung.md
./share/doc/lagomat/guide-de-cover.png
./share/doc/lagomat/guide-de-folded.png
./share/doc/lagomat/guide-de-last-block.png
./share/doc/lagomat/guide-de-leaves.png
./share/doc/lagomat/guide-de-octavo.png
./share/doc/lagomat/guide-de-quarto.png
./share/doc/lagomat/guide-de-sheets.png
./share/doc/lagomat/guide-de-stab.png
./share/doc/lagomat/guide-de-up.png
./share/doc/lagomat/guide-de-zine.png
./share/doc/lagomat/guide-en-cover.png
./share/doc/lagomat/guide-en-folded.png
./share/doc/lagomat/guide-en-last-block.png
./share/doc/lagomat/guide-en-leaves.png
./share/doc/lagomat/guide-en-octavo.png
./share/doc/lagomat/guide-en-quarto.png
./share/doc/lagomat/guide-en-sheets.png
./share/doc/lagomat/guide-en-stab.png
./share/doc/lagomat/guide-en-up.png
./share/doc/lagomat/guide-en-zine.png
./share/doc/lagomat/guide-imposed-sheet.png
./share/doc/lagomat/guide-marked-sheet.png
./share/doc/lagomat/printing-guide.md
./share/icons/hicolor/scalable/apps/org.lagomat.Lagomat.svg
./share/icons/hicolor/scalable/apps/org.lagomat.Sheets.svg
./share/man/de/man1/lagomat-impose.1.gz
./share/man/de/man1/lagomat-sheets.1.gz
./share/man/de/man1/lagomat.1.gz
./share/man/man1/lagomat-impose.1.gz
./share/man/man1/lagomat-sheets.1.gz
./share/man/man1/lagomat.1.gz
./share/metainfo/org.lagomat.Lagomat.metainfo.xml
./share/metainfo/org.lagomat.Sheets.metainfo.xml'
actual=$(cd "$root" && find . -type f | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "installed files differ from the expected ones:" >&2
    printf '%s\n' "$expected" >"$root.expected"
    printf '%s\n' "$actual" | diff "$root.expected" - >&2 || true
    exit 1
fi
echo "installed: $(echo "$actual" | tr '\n' ' ')"
