#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The printing guide's pictures of real imposed sheets: the guide's example imposed by
# lagomat-impose (with the options given, else its limits 2 to 3), its first sheet's front
# and back rendered by poppler, side by side.
#   [DPI=24] scripts/imposed-picture.sh BUILD_DIR OUTPUT.png [OPTION...]
set -eu
build=$1
out=$2
shift 2
[ $# -gt 0 ] || set -- --min 2 --max 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$build/tools/lagomat_sample_pdf" "$work/sample.pdf"
"$build/lagomat-impose" -q "$@" "$work/sample.pdf" -o "$work/sheets.pdf"
pdftoppm -r "${DPI:-24}" -f 1 -l 2 -png "$work/sheets.pdf" "$work/side"
# Without time stamps, so that the same sheets give the same picture.
convert "$work"/side-*.png -bordercolor '#606060' -border 1 \
    -background white -splice 16x0 +append -chop 16x0 -strip \
    -define png:exclude-chunks=date,time "$out"
