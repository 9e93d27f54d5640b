#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts a program (build/lagomat unless another is named, with its arguments); without a
# display, on a virtual X display with a screenshot of it.
#   scripts/run.sh [PROGRAM [ARGUMENT...]]
set -eu
program=${1:-build/lagomat}
[ $# -eq 0 ] || shift

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): using a virtual X display."
exec "$(dirname "$0")/with-display.sh" sh -eu -c '
    shot=build/screenshot.png
    "$@" & app=$!
    trap "kill $app 2>/dev/null; exit 0" INT TERM
    window=$(xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    sleep 1 # let the first frame be painted
    import -window "$window" "$shot"
    echo "Screenshot of the window: $shot"
    echo "$(basename "$1") is running on display $DISPLAY; press Ctrl+C to stop."
    wait "$app"
' sh "$program" "$@"
