# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The two everyday commands: `make run` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: all deps build run run-sheets test test-sanitize fuzz memcheck bench screenshot docs package check-package test-debian lint clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh

# Lagomat Sheets, the imposer's window; PDF=FILE opens that document in it.
run-sheets: build
	@scripts/run.sh $(BUILD)/lagomat-sheets $(PDF)

test: build
	cd $(BUILD) && ctest --output-on-failure

# The suite built with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the
# first error. Leak checking is off: the window lives until the process ends by design,
# and the toolkit keeps its caches until then. Checking every input takes minutes here, longer
# than Qt Test's five minutes a test function.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
test-sanitize: deps
	@test -f $(SANITIZE_BUILD)/CMakeCache.txt || cmake -S . -B $(SANITIZE_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGOMAT_HARDENING=OFF \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
		ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:abort_on_error=1 \
		QTEST_FUNCTION_TIMEOUT=1800000 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure

# The imposer fuzzed for FUZZ_SECONDS (default 180) by libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, from a seed corpus the tests' fixtures make; it fails on any
# crash, hang, sanitizer report or document's damage called the program's fault, and
# keeps each finding in build-fuzz/findings.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 180
fuzz: deps
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGOMAT_FUZZ=ON -DLAGOMAT_HARDENING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target lagomat_fuzzer lagomat_fuzz_seeds
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The real program under valgrind: start, the largest report, quit.
memcheck: build
	scripts/memcheck.sh $(BUILD)/lagomat

# The report against one setPlainText of the same text, start-up against an empty window,
# the imposer against qpdf's plain rewrite, and Lagomat Sheets against the imposer, all on
# this machine and in one run.
bench: build
	QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='default.warning=false' $(BUILD)/bench/bench_report
	scripts/with-display.sh \
		$(BUILD)/bench/bench_startup $(BUILD)/lagomat $(BUILD)/bench/emptywidget 21
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_impose $(BUILD)/lagomat-impose $(BUILD)/bench/data
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_sheets $(BUILD)/lagomat-impose $(BUILD)/bench/data

# clazy, clang-tidy, cppcheck and the format check over our own sources.
lint: build
	scripts/lint.sh $(BUILD)

# A Debian package in build/. Dated by the last commit, so that the same commit gives the
# same bytes (the changelog's date where there is no git).
package: build
	cd $(BUILD) && SOURCE_DATE_EPOCH=$$(git log -1 --format=%ct 2>/dev/null || \
		dpkg-parsechangelog -l $(CURDIR)/packaging/changelog -S Timestamp) cpack

# lintian, the package's contents and its hardening, and the same bytes when packed again.
check-package: package
	scripts/check-package.sh $(BUILD)

# The README's pictures: the window after a sample calculation, and Lagomat Sheets with a
# sample document open, both rendered offscreen.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/lagomat_screenshot docs/lagomat.png
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/lagomat_sheets_screenshot docs/lagomat-sheets.png

# Every picture in docs/: the window, the printing guide's drawings, which are drawn from
# the plan's sheets for the guide's example, and that example imposed by lagomat-impose,
# plain and with the binder's marks.
docs: screenshot
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/lagomat_guide_pictures docs
	scripts/imposed-picture.sh $(BUILD) docs/guide-imposed-sheet.png
	DPI=40 scripts/imposed-picture.sh $(BUILD) docs/guide-marked-sheet.png --sheets 1 --paper a3 \
		--scale none --align fold --marks --sewing 3 --collation
	for fold in quarto octavo; do for language in en de; do \
		scripts/folding-picture.sh $(BUILD) docs/guide-$$language-$$fold.png $$fold $$language; \
	done; done

# The current commit built, tested, packaged and installed in a fresh chroot of a Debian
# release (SUITE=bookworm or trixie); needs root and the Debian archive apt uses (or MIRROR=URL).
SUITE ?= bookworm
test-debian:
	scripts/test-debian.sh $(SUITE)

# Refuses while anything is mounted inside the tree (a chroot's /dev or /proc), so that
# rm can never reach the machine's own.
clean:
	@mounted=$$(awk -v top="$(CURDIR)/" 'index($$2, top) == 1 { print $$2 }' /proc/mounts); \
	if [ -n "$$mounted" ]; then \
		echo "make clean: still mounted inside the tree, unmount first:" >&2; \
		echo "$$mounted" >&2; exit 1; \
	fi
	rm -rf --one-file-system $(BUILD) $(SANITIZE_BUILD) build-debian
