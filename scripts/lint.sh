#!/bin/bash
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# make lint: clazy, clang-tidy, cppcheck and the format check over the project's own
# sources, from the compile database in the build folder. Prints every finding as
# "file:line: check: message" and fails if there is one.
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd -P)
build=$(cd "${1:-$top/build}" && pwd -P)
cd "$top"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: no $build/compile_commands.json; build first (make build)" >&2
    exit 2
fi

mapfile -t units < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'tools/*.cpp')
mapfile -t formatted < <(git ls-files '*.cpp' '*.h')
# Only our own files are reported: never Qt's headers, nor moc's output in the build folder.
ours="^$top/(src|tests|bench|tools)/"
jobs=$(nproc 2>/dev/null || echo 2)
findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
failed=0

# clang's "file:line:col: warning: message [check]" as "file:line: check: message".
normalise() {
    sed -E -e "s|^$top/||" \
        -e 's/^([^ :]+):([0-9]+):[0-9]+: (warning|error): (.*) \[(-W)?([^]]+)\]$/\1:\2: \6: \4/' \
        -e 's/^([^ :]+):([0-9]+):[0-9]+: (warning|error|fatal error): (.*)$/\1:\2: \3: \4/' |
        grep -E '^[^ :]+:[0-9]+: '
}

run() {
    local name=$1
    shift
    local out status
    out=$("$@" 2>&1)
    status=$?
    local found
    found=$(printf '%s\n' "$out" | normalise)
    if [ -n "$found" ]; then
        printf '%s\n' "$found" >>"$findings"
    elif [ "$status" -ne 0 ]; then
        echo "lint: $name failed (exit $status):" >&2
        printf '%s\n' "$out" | tail -n 20 >&2
        failed=1
    fi
}

# One unit a process, as many at once as there are cores.
each_unit() {
    printf '%s\n' "${units[@]}" | xargs -P "$jobs" -n 1 "$@"
}

clazy_checks=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' .clazy | paste -sd, -)
run clazy each_unit clazy-standalone -p "$build" --checks="$clazy_checks" --header-filter="$ours"
run clang-tidy each_unit clang-tidy -p "$build" --quiet --header-filter="$ours"
run cppcheck cppcheck --quiet --error-exitcode=1 --inline-suppr --std=c++17 --language=c++ \
    --enable=warning,performance,portability --library=qt --library=scripts/cppcheck-qt6.cfg \
    -I src/plan -I src/ui -I src/impose -I tests \
    --template='{file}:{line}: cppcheck-{id}: {message}' "${units[@]}"
run clang-format clang-format --dry-run -Werror "${formatted[@]}"

if [ -s "$findings" ]; then
    sort -u "$findings"
    echo "lint: $(sort -u "$findings" | wc -l) findings" >&2
    exit 1
fi
[ "$failed" -eq 0 ] || exit 1
echo "lint: clazy, clang-tidy, cppcheck and clang-format found nothing in ${#units[@]} units"
