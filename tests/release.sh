#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a distribution checks before it takes a release, one check a call:
#   release.sh version VERSION SOURCE_DIR    changelog and metainfo name VERSION, on one date
#   release.sh metainfo FILE                 AppStream's validator, pedantic
#   release.sh manpage FILE...               man's and mandoc's warnings
#   release.sh reuse SOURCE_DIR              every tracked file has its copyright and license
#   release.sh hardening BINARY [COMPILE_DB] Debian's hardening, in the binary and the flags
set -eu
check=$1
shift

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $check in
version)
    version=$1
    changelog=$2/packaging/changelog
    top=$(dpkg-parsechangelog -l "$changelog" -S Version)
    [ "$top" = "$version" ] || fail "the changelog's top entry is $top, the project is $version"
    changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
    for metainfo in "$2"/packaging/*.metainfo.xml; do
        # AppStream lists the newest release first.
        newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [ "$newest" = "$version" ] ||
            fail "the newest release in $metainfo is $newest, the project is $version"
        metainfo_date=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [ "$changelog_date" = "$metainfo_date" ] ||
            fail "release $version is dated $changelog_date in the changelog, $metainfo_date in $metainfo"
    done
    echo "version $version, released $metainfo_date"
    ;;
metainfo)
    out=$(appstreamcli validate --pedantic --no-net "$1") || { echo "$out"; fail "appstreamcli"; }
    echo "$out"
    # Errors and warnings fail; pedantic notes and infos are shown.
    ! echo "$out" | grep -q '^[EW]:' || fail "appstreamcli reports errors or warnings"
    ;;
manpage)
    for page in "$@"; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man on $page: $warnings"
        mandoc -T lint -W warning "$page" || fail "mandoc on $page"
        echo "$page: no warnings"
    done
    ;;
reuse)
    # The project's files are what git tracks: a log or a PDF the user keeps in the
    # checkout is not the project's. Outside a git checkout of its own (an unpacked source
    # tarball) the tree is linted as it is.
    cd "$1"
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$(pwd -P)" ]; then
        reuse lint
        exit
    fi
    tracked=$(mktemp -d)
    trap 'rm -rf "$tracked"' EXIT
    # The index: HEAD with the staged changes.
    git checkout-index --all --prefix="$tracked/"
    reuse --root "$tracked" lint
    ;;
hardening)
    skip="--nocfprotection --nofortify"
    # Newer hardening-check also looks for branch protection, which is AArch64's (BTI and
    # PAC) and cannot be found in an x86 binary.
    if [ "$(dpkg --print-architecture)" != arm64 ] &&
        hardening-check --help 2>&1 | grep -q -- --nobranchprotection; then
        skip="$skip --nobranchprotection"
    fi
    # shellcheck disable=SC2086 # the options are words
    hardening-check $skip "$1"
    [ $# -ge 2 ] || exit 0
    # hardening-check sees fortification only where a call's size is known when
    # compiling; the flags show it for every unit.
    units=$(grep -c '"command":' "$2")
    for flag in -D_FORTIFY_SOURCE=[23] -fstack-protector-strong -fstack-clash-protection; do
        with=$(grep '"command":' "$2" | grep -c -- " $flag " || true)
        [ "$units" -gt 0 ] && [ "$with" -eq "$units" ] ||
            fail "$with of $units units are compiled with $flag"
    done
    echo "all $units units compiled with _FORTIFY_SOURCE, stack protector and stack clash protection"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
