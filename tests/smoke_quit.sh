#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the real program on a virtual X display and ends it through its Quit button.
set -eu
program=$1

exec "$(dirname "$0")/../scripts/with-display.sh" sh -eu -c '
    "$0" & pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    xdotool windowfocus --sync "$window" key --window "$window" alt+q
    status=0
    wait "$pid" || status=$?
    echo "exit code $status"
    exit "$status"
' "$program"
