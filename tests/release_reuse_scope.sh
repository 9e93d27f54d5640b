#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The licence check judges the project's files: in a git checkout what git tracks, so a
# stray log passes and a tracked file without its lines fails; in a plain tree every file.
set -eu
release=$(cd "$(dirname "$0")" && pwd -P)/release.sh
licenses=$(cd "$(dirname "$0")/../LICENSES" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Split so that this script's own licence lines stay the only ones in it.
tag=SPDX
with_lines() { printf '# %s-FileCopyrightText: 2026 Lagomat developers\n# %s-License-Identifier: CC0-1.0\n' "$tag" "$tag" >"$1"; }

# A tiny project: one licence, one file that carries its lines.
fixture() {
    rm -rf "$work/project"
    mkdir -p "$work/project/LICENSES"
    cp "$licenses/CC0-1.0.txt" "$work/project/LICENSES/"
    with_lines "$work/project/main.sh"
    if [ "$1" = git ]; then
        git -C "$work/project" init -q
        git -C "$work/project" add -A
        git -C "$work/project" -c user.name=t -c user.email=t@t commit -q -m fixture
    fi
}

failures=0
# row: name, git or plain, what is added, the expected outcome
row() {
    fixture "$2"
    echo 'a line of a log' >"$work/project/test.log"
    [ "$3" != staged ] || git -C "$work/project" add test.log
    if "$release" reuse "$work/project" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" = "$4" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: expected $4, got $got" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    fi
}

row "untracked log in a checkout" git untracked pass
row "staged file without its lines" git staged fail
row "stray file in a plain tree" plain untracked fail
[ "$failures" -eq 0 ]
