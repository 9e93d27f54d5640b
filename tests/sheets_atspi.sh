#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Lagomat Sheets on a virtual X display with a session bus and an accessibility bus of
# its own, read over AT-SPI as a screen reader reads it: every control must be named;
# given the German catalogue, under the German locale, none in English.
#   sheets_atspi.sh PROGRAM DOCUMENT READER.py [CATALOGUE.ts]
set -eu
program=$1
document=$2
reader=$3
catalogue=${4:-}
unset QT_QPA_PLATFORM
XDG_CONFIG_HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_CONFIG_HOME XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
# Qt speaks AT-SPI only where a screen reader asks; here one will.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$(dirname "$0")/../scripts/with-display.sh" -s 1280x800x24 dbus-run-session -- sh -eu -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    "$0" "$1" & pid=$!
    status=0
    /usr/bin/python3 "$2" "$pid" $3 || status=$?
    kill "$pid" "$bus" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit "$status"
' "$program" "$document" "$reader" "$catalogue"
