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
shot=build/screenshot.png

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): using a virtual X display."
# The fifo lives in a folder only we can enter, so nobody can plant one in its place.
private=$(mktemp -d)
app=
xvfb=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$private"; exit 0' INT TERM
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$private"' EXIT
fifo=$private/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r number <"$fifo"
rm -rf "$private"
export DISPLAY=":$number"

"$program" "$@" &
app=$!

window=$(xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
sleep 1 # let the first frame be painted
import -window "$window" "$shot"
echo "Screenshot of the window: $shot"
echo "$(basename "$program") is running on display $DISPLAY; press Ctrl+C to stop."
wait "$app"
