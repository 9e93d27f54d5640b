#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch prefix and checks the program and its menu entry.
set -eu
build=$1
root=$2

rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
test -x "$root/bin/lagomat"
entry="$root/share/applications/org.lagomat.Lagomat.desktop"
desktop-file-validate "$entry"
grep -qx 'Exec=lagomat' "$entry"
# Nothing but the program and its entry is installed.
test "$(find "$root" -type f | wc -l)" -eq 2
echo "installed: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
