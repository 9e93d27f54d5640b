#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on a virtual X display of its own, which the X server chooses itself
# (-displayfd), so that two runs at once never share one; the display ends with it.
#   scripts/with-display.sh [-s SCREEN] COMMAND [ARGUMENT...]
# SCREEN is Xvfb's screen, such as 1280x800x24 (the default 1024x768x24).
set -eu
screen=1024x768x24
if [ "${1:-}" = "-s" ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s SCREEN] COMMAND [ARGUMENT...]" >&2; exit 2; }

# The fifo lives in a folder only we can enter, so nobody can plant one in its place.
private=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
    rm -rf "$private"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkfifo "$private/displayfd"
# Only clients with the cookie may connect; the server reads it from the file at start,
# whichever display it then takes.
XAUTHORITY=$private/Xauthority
export XAUTHORITY
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" 3>"$private/displayfd" \
    2>"$private/xvfb.log" &
xvfb=$!
number=
read -r number <"$private/displayfd" || true
if [ -z "$number" ]; then
    echo "with-display.sh: Xvfb did not start:" >&2
    cat "$private/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number"
export DISPLAY
xauth -q add "$DISPLAY" . "$cookie"
unset WAYLAND_DISPLAY
# The server names its display once it listens; a client may still be turned away for a
# moment after, so the command starts only when one has been let in (ten seconds at most).
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ]; then
        echo "with-display.sh: display $DISPLAY lets no client in:" >&2
        cat "$private/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
"$@" || status=$?
exit "$status"
