#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts Lagomat Sheets on a virtual X display with a document, as a file manager does,
# prints the title of its window once the document is open, and quits it by Ctrl+Q.
set -eu
program=$1
document=$2
# A display of its own, and settings of its own, removed afterwards.
unset QT_QPA_PLATFORM
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

"$(dirname "$0")/../scripts/with-display.sh" -s 1280x800x24 sh -eu -c '
    "$0" "$1" & pid=$!
    # The window is titled after the document once it is open.
    window=
    title=
    shown=
    for _ in $(seq 1 600); do
        for candidate in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            title=$(xdotool getwindowname "$candidate" 2>/dev/null) || continue
            case $title in *" — Lagomat Sheets") window=$candidate shown=$title ;; esac
        done
        [ -z "$window" ] || break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window titled after the document; last seen: $title"; kill "$pid"; exit 1; }
    echo "$shown"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    status=0
    wait "$pid" || status=$?
    exit "$status"
' "$program" "$document"
