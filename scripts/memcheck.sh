#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the real program under valgrind on a virtual X display: start, the largest report
# (4095 pages on blocks of 2 sheets), quit. Fails on any invalid read, write or free.
set -eu
program=$1
log=${2:-build/memcheck.log}

exec "$(dirname "$0")/with-display.sh" sh -eu -c '
    valgrind --tool=memcheck --log-file="$1" "$0" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 2
    xdotool windowfocus --sync "$window"
    # Page count 4095, then the upper limit selected and driven down to 2, which pushes
    # the lower one along.
    xdotool key --delay 100 alt+s ctrl+a 4 0 9 5 alt+x Home
    sleep 1
    xdotool key alt+b
    sleep 5
    import -window "$window" "${1%.log}.png" # what the run showed, to look at
    xdotool key alt+q
    status=0
    wait "$pid" || status=$?
    echo "exit code $status"
    # Only bad accesses count: the X library sends padding bytes valgrind calls uninitialised.
    if grep -E "Invalid (read|write|free)|Mismatched free" "$1"; then
        exit 1
    fi
    echo "no invalid read, write or free (log: $1)"
    exit "$status"
' "$program" "$log"
