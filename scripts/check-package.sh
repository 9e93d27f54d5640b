#!/bin/bash
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# make check-package: what the built package must pass before a distribution takes it.
# lintian without error or warning, the project's version, the files in their places and
# valid, the packaged binary hardened, the same bytes when packed again, and the same bytes
# from the same source built afresh in two other folders, as a distribution builds it.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd -P)
build=$(cd "${1:-$top/build}" && pwd -P)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/lagomat_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb; run make package first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$deb" "$work/"
chmod 644 "$work/${deb##*/}"

echo "== lintian --pedantic --info"
# lintian warns against running as root; where it can, it runs as nobody.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    runuser -u nobody -- env HOME="$work" lintian --pedantic --info --fail-on error,warning \
        "$work/${deb##*/}"
else
    lintian --pedantic --info --fail-on error,warning "$deb"
fi
echo "lintian: no error, no warning"

echo "== version"
packaged=$(dpkg-deb -f "$deb" Version)
[ "$packaged" = "$version" ] || { echo "the package is $packaged, the project $version" >&2; exit 1; }
echo "$packaged"

echo "== contents"
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/lagomat usr/bin/lagomat-impose usr/bin/lagomat-sheets \
    usr/share/applications/org.lagomat.Lagomat.desktop \
    usr/share/applications/org.lagomat.Sheets.desktop \
    usr/share/icons/hicolor/scalable/apps/org.lagomat.Lagomat.svg \
    usr/share/icons/hicolor/scalable/apps/org.lagomat.Sheets.svg \
    usr/share/metainfo/org.lagomat.Lagomat.metainfo.xml \
    usr/share/metainfo/org.lagomat.Sheets.metainfo.xml \
    usr/share/man/man1/lagomat.1.gz usr/share/man/de/man1/lagomat.1.gz \
    usr/share/man/man1/lagomat-impose.1.gz usr/share/man/de/man1/lagomat-impose.1.gz \
    usr/share/man/man1/lagomat-sheets.1.gz usr/share/man/de/man1/lagomat-sheets.1.gz \
    usr/share/doc/lagomat/copyright usr/share/doc/lagomat/changelog.gz \
    usr/share/doc/lagomat/printing-guide.md usr/share/doc/lagomat/druckanleitung.md; do
    [ -f "$root/$file" ] || { echo "missing in the package: /$file" >&2; exit 1; }
done
for id in org.lagomat.Lagomat org.lagomat.Sheets; do
    desktop-file-validate "$root/usr/share/applications/$id.desktop"
    "$top/tests/release.sh" metainfo "$root/usr/share/metainfo/$id.metainfo.xml"
done
"$top/tests/release.sh" manpage "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/de/man1/*.1.gz
grep -q "^Version: $version\$" <(zcat "$root/usr/share/doc/lagomat/changelog.gz" |
    sed -n '1s/^lagomat (\(.*\)).*/Version: \1/p')

echo "== hardening of the packaged binaries"
"$top/tests/release.sh" hardening "$root/usr/bin/lagomat"
"$top/tests/release.sh" hardening "$root/usr/bin/lagomat-impose"
"$top/tests/release.sh" hardening "$root/usr/bin/lagomat-sheets"

echo "== the imposer links the qpdf library, and the package depends on it"
dpkg-deb -f "$deb" Depends | grep -q 'libqpdf' ||
    { echo "the package does not depend on the qpdf library" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' ||
    { echo "the package does not depend on Qt's translations" >&2; exit 1; }
dpkg-deb -f "$deb" Depends

echo "== packed again"
first=$(sha256sum <"$deb")
sleep 1
make -C "$top" --no-print-directory package BUILD="$build" >/dev/null
second=$(sha256sum <"$deb")
[ "$first" = "$second" ] || { echo "a second make package gave other bytes" >&2; exit 1; }
echo "the same bytes: ${first%% *}"

echo "== built afresh in two other folders"
# The tracked files as a clone has them, at the commit built here, each built without its
# tests into a folder of another length.
built=()
for place in a longer-folder-name; do
    tree=$work/$place/lagomat
    mkdir -p "$tree"
    if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$top" archive HEAD | tar -x -C "$tree"
    else
        tar -C "$top" --exclude='./build*' -cf - . | tar -x -C "$tree"
    fi
    cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$tree/build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
    (cd "$tree/build" && SOURCE_DATE_EPOCH=$(cd "$top" && git log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l "$top/packaging/changelog" -S Timestamp) cpack >/dev/null)
    built+=("$tree/build/${deb##*/}")
done
for other in "${built[@]}"; do
    if ! cmp -s "$deb" "$other"; then
        echo "the package built in ${other%/build/*} differs from $deb:" >&2
        diffoscope "$deb" "$other" 2>/dev/null | head -n 40 >&2 || cmp "$deb" "$other" >&2
        exit 1
    fi
done
echo "the same bytes from both folders: ${first%% *}"
