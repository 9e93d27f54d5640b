# The two everyday commands: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: all deps build run test bench screenshot clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh

test: build
	cd $(BUILD) && ctest --output-on-failure

# The report against one setPlainText of the same text, then start-up against an empty
# window, both on this machine and in one run.
bench: build
	QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='default.warning=false' $(BUILD)/bench/bench_report
	xvfb-run -a -s '-screen 0 1024x768x24' \
		$(BUILD)/bench/bench_startup $(BUILD)/lagomat $(BUILD)/bench/emptywidget 21

# The README's picture: the window after a sample calculation, rendered offscreen.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/lagomat_screenshot docs/lagomat.png

clean:
	rm -rf $(BUILD)
