#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The printing guide's picture of a real imposed sheet: the guide's example imposed by
# lagomat-impose, its first sheet's front and back rendered by poppler, side by side.
#   scripts/imposed-picture.sh BUILD_DIR OUTPUT.png
set -eu
build=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$build/tools/lagomat_sample_pdf" "$work/sample.pdf"
"$build/lagomat-impose" -q --min 2 --max 3 "$work/sample.pdf" -o "$work/sheets.pdf"
pdftoppm -r 24 -f 1 -l 2 -png "$work/sheets.pdf" "$work/side"
# Without time stamps, so that the same sheets give the same picture.
convert "$work"/side-*.png -bordercolor '#606060' -border 1 \
    -background white -splice 16x0 +append -chop 16x0 -strip \
    -define png:exclude-chunks=date,time "$out"
