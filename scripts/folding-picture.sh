#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The guides' pictures of folding a quarto or octavo sheet, cut from a real one: the
# guide's sample imposed as one sheet, its front rendered by poppler, and the part of it
# that faces the folder after each fold, as the summary says to fold it, then the first
# page once the folded sheet is turned over. Captions in English or German.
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
width=$(identify -format '%w' "$work/front.png")
height=$(identify -format '%h' "$work/front.png")
half_w=$((width / 2))
half_h=$((height / 2))
quarter_w=$((width / 4))

# Each step: a crop of the front (WxH+X+Y) and its caption.
if [ "$fold" = quarto ]; then
    # The head fold dashed, the spine solid.
    cuts="line 0,$half_h $width,$half_h"
    spines="line $half_w,0 $half_w,$height"
    crops="${width}x${height}+0+0 ${width}x${half_h}+0+$half_h ${half_w}x${half_h}+0+$half_h ${half_w}x${half_h}+$half_w+$half_h"
    if [ "$language" = de ]; then
        captions="Der Bogen, vorn|1. obere Hälfte nach hinten|2. rechte Hälfte nach hinten|3. wenden: Seite 1"
    else
        captions="The sheet, front|1. top half back|2. right half back|3. turn over: page 1"
    fi
else
    cuts="line $half_w,0 $half_w,$height line 0,$half_h $width,$half_h"
    spines="line $quarter_w,0 $quarter_w,$height line $((3 * quarter_w)),0 $((3 * quarter_w)),$height"
    crops="${width}x${height}+0+0 ${half_w}x${height}+0+0 ${half_w}x${half_h}+0+$half_h ${quarter_w}x${half_h}+0+$half_h ${quarter_w}x${half_h}+$quarter_w+$half_h"
    if [ "$language" = de ]; then
        captions="Der Bogen, vorn|1. rechte Hälfte nach hinten|2. obere Hälfte nach hinten|3. rechte Hälfte nach hinten|4. wenden: Seite 1"
    else
        captions="The sheet, front|1. right half back|2. top half back|3. right half back|4. turn over: page 1"
    fi
fi

# The front with its folds drawn on it, dashed where they are cut open.
convert "$work/front.png" -fill none -stroke '#c03030' -strokewidth 2 \
    -draw "stroke-dasharray 6 4 $cuts" -draw "$spines" "$work/marked.png"
step=0
for crop in $crops; do
    caption=$(printf '%s' "$captions" | cut -d '|' -f $((step + 1)))
    source="$work/front.png"
    [ $step -eq 0 ] && source="$work/marked.png"
    # Each step as wide as it is, or as its caption needs.
    cropped=${crop%%x*}
    wide=$((cropped > 190 ? cropped + 2 : 192))
    convert "$source" -crop "$crop" +repage -bordercolor '#606060' -border 1 \
        -background white -gravity center -extent "${wide}x$((height + 2))" \
        -gravity south -splice 0x22 -font DejaVu-Sans -pointsize 13 -fill '#202020' \
        -annotate +0+3 "$caption" "$work/step-$step.png"
    step=$((step + 1))
done
# Without time stamps, so that the same sheets give the same picture.
convert "$work"/step-*.png -background white -splice 12x0 +append -chop 12x0 -strip \
    -define png:exclude-chunks=date,time "$out"
