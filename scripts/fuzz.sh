#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the imposer's fuzzer for a bounded time and says what it did and found.
#   scripts/fuzz.sh BUILD_FOLDER SECONDS
set -eu
build=$1
seconds=$2
seeds=$build/seeds
corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus" "$findings"
[ -n "$(ls -A "$seeds" 2>/dev/null)" ] || QT_QPA_PLATFORM=offscreen "$build/fuzz/lagomat_fuzz_seeds" "$seeds"
log=$build/fuzz.log
status=0
# Leaks are not looked for: Qt and qpdf keep their caches until the process ends.
ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/lagomat_fuzzer" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=30 \
    -rss_limit_mb=3072 -max_len=262144 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
found=$(find "$findings" -type f | wc -l)
echo "fuzzed for $seconds s: ${runs:-0} inputs run, $(find "$corpus" -type f | wc -l) in the corpus, $found found (in $findings)"
if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    grep -E "ERROR|SUMMARY|runtime error|fault|deadly|timeout" "$log" | head -n 20
    exit 1
fi
