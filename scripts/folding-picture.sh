#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The guides' pictures of folding a quarto or octavo sheet, cut from a real one: the
# guide's sample imposed as one sheet, rendered by poppler, and what faces up after each
# fold as the summary says to fold it on the table: the sheet face down, turned side to
# side, so its back; then the part of its front that each fold brings up, the last one
# page 1. Captions in English or German.
#   scripts/folding-picture.sh BUILD_DIR OUTPUT.png quarto|octavo en|de
set -eu
build=$1
out=$2
fold=$3
language=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$build/tools/lagomat_sample_pdf" "$work/sample.pdf"
"$build/lagomat-impose" -q --fold "$fold" --sheets 1 "$work/sample.pdf" -o "$work/sheets.pdf"
pdftoppm -r 18 -f 1 -l 1 -png -singlefile "$work/sheets.pdf" "$work/front"
pdftoppm -r 18 -f 2 -l 2 -png -singlefile "$work/sheets.pdf" "$work/back"
width=$(identify -format '%w' "$work/front.png")
height=$(identify -format '%h' "$work/front.png")
half_w=$((width / 2))
half_h=$((height / 2))
quarter_w=$((width / 4))

# Each step: a crop of the front (WxH+X+Y), turned half round (180) or not (0), and its
# caption. Face down, a quarto sheet, which the printer turns head over tail, shows its
# back half round; an octavo sheet, turned side to side, shows it as printed.
if [ "$fold" = quarto ]; then
    # The head fold dashed, the spine solid.
    cuts="line 0,$half_h $width,$half_h"
    spines="line $half_w,0 $half_w,$height"
    back_turn=180
    crops="${width}x${half_h}+0+0:180 ${half_w}x${half_h}+$half_w+$half_h:0"
    if [ "$language" = de ]; then
        captions="Der Bogen, Vorderseite unten|1. obere Kante auf die untere|2. linke Kante auf die rechte: Seite 1"
    else
        captions="The sheet, face down|1. top edge down|2. left edge over: page 1"
    fi
else
    cuts="line $half_w,0 $half_w,$height line 0,$half_h $width,$half_h"
    spines="line $quarter_w,0 $quarter_w,$height line $((3 * quarter_w)),0 $((3 * quarter_w)),$height"
    back_turn=0
    crops="${half_w}x${height}+$half_w+0:0 ${half_w}x${half_h}+0+0:180 ${quarter_w}x${half_h}+$quarter_w+$half_h:0"
    if [ "$language" = de ]; then
        captions="Der Bogen, Vorderseite unten|1. linke Kante auf die rechte|2. obere Kante auf die untere|3. linke Kante auf die rechte: Seite 1"
    else
        captions="The sheet, face down|1. left edge over|2. top edge down|3. left edge over: page 1"
    fi
fi

# Each step as wide as it is, or as its caption needs.
framed() {
    cropped=$(identify -format '%w' "$1")
    said=$(convert -font DejaVu-Sans -pointsize 13 label:"$2" -format '%w' info:)
    wide=$((cropped > said + 10 ? cropped + 2 : said + 12))
    convert "$1" -bordercolor '#606060' -border 1 \
        -background white -gravity center -extent "${wide}x$((height + 2))" \
        -gravity south -splice 0x22 -font DejaVu-Sans -pointsize 13 -fill '#202020' \
        -annotate +0+3 "$2" "$3"
}

caption() { printf '%s' "$captions" | cut -d '|' -f "$1"; }

# The back as it lies, its folds drawn on it, dashed where they are cut open.
convert "$work/back.png" -rotate "$back_turn" -fill none -stroke '#c03030' -strokewidth 2 \
    -draw "stroke-dasharray 6 4 $cuts" -draw "$spines" "$work/marked.png"
framed "$work/marked.png" "$(caption 1)" "$work/step-0.png"
step=1
for crop in $crops; do
    convert "$work/front.png" -crop "${crop%%:*}" +repage -rotate "${crop##*:}" "$work/part.png"
    framed "$work/part.png" "$(caption $((step + 1)))" "$work/step-$step.png"
    step=$((step + 1))
done
# Without time stamps, so that the same sheets give the same picture.
convert "$work"/step-*.png -background white -splice 12x0 +append -chop 12x0 -strip \
    -define png:exclude-chunks=date,time "$out"
