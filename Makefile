# The two everyday commands: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test screenshot clean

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

# The README's picture: the window after a sample calculation, rendered offscreen.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/lagomat_screenshot docs/lagomat.png

clean:
	rm -rf $(BUILD)
