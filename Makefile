# make test: install what is missing, configure, build, run the whole suite.
# make run:  the same set-up, then open the window (needs a display).
BUILD_DIR ?= build
JOBS ?= 2

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test sanitized-test run screenshot bench memcheck fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitized-test

# The renderer's tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a tree of their own.
sanitized-test: configure
	cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVANA_SANITIZE=ON
	cmake --build $(BUILD_DIR)-sanitize -j $(JOBS) --target render_tests
	cd $(BUILD_DIR)-sanitize && ctest --output-on-failure -j $(JOBS) -L '^render_tests$$'

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "make run: there is no display to open the window on (DISPLAY is not set)." >&2; \
		echo "On a machine without a screen, run it on a virtual display: xvfb-run -a make run" >&2; \
		exit 1; \
	fi
	$(BUILD_DIR)/molvana

# The window as a user first sees it, on a virtual display, as docs/screenshot.png.
screenshot: build
	bash scripts/screenshot $(BUILD_DIR) docs/screenshot.png

bench: build
	bash scripts/bench $(BUILD_DIR)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/molvana-paint-bench
	bash scripts/process-bench $(BUILD_DIR)
	bash scripts/compare-bench $(BUILD_DIR)

# The tests and a start-and-close of the program under valgrind's memcheck.
memcheck: build
	bash scripts/install-deps memcheck
	bash scripts/memcheck $(BUILD_DIR)

# Fuzzes each target for FUZZ_SECONDS with libFuzzer (clang).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz $(BUILD_DIR)-fuzz

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz
