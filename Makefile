# make test: install what is missing, configure, build, run the whole suite.
# make quick: the core's tests and the style checks (layers, layout, lint)
#   in the existing build tree, for the loop between edits.
# make format: lays out the files .clang-format checks (scripts/check-format).
# make run:  the same set-up, then open the window (needs a display).
# make install [PREFIX=/usr/local] [DESTDIR=...]: the programs and their desktop files.
# make package: the Debian package $(BUILD_DIR)/molvana_VERSION_ARCH.deb.
# make web: the browser edition in $(WEB_BUILD_DIR): molvana.html and site/.
BUILD_DIR ?= build
WEB_BUILD_DIR ?= build-web
JOBS ?= 2
PREFIX ?= /usr/local

FUZZ_SECONDS ?= 60

# The three build trees of `make test` (build, build-core, build-sanitize)
# compile many of the same files: through ccache, where it is installed,
# each is compiled once and the other trees, and later runs, reuse it.
COMPILER_LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Debug builds hash their build folder by default, which would keep the trees apart.
export CCACHE_NOHASHDIR ?= true

.PHONY: all deps configure build web web-bench test quick format core-test sanitized-test run install package screenshot accessibility-tree bench memcheck fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(COMPILER_LAUNCHER) -DMOLVANA_WEB_BUILD_DIR=$(abspath $(WEB_BUILD_DIR))

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The browser edition: the core compiled to WebAssembly by emscripten
# (configured without Qt) and the page around it. Emscripten's JavaScript
# optimizer needs Debian's acorn and Debian's python.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
web: deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=MinSizeRel -DMOLVANA_GUI=OFF
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS)
	@echo "The page, one file that opens from a USB stick or a learning platform: $(abspath $(WEB_BUILD_DIR))/molvana.html"
	@echo "The same page as a folder for any static web server: $(abspath $(WEB_BUILD_DIR))/site/"

test: build web
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory core-test
	$(MAKE) --no-print-directory sanitized-test

# The inner loop: no dependency check and no configure once the build tree
# is there (the build configures again by itself when a CMakeLists.txt
# changed); the core's test programs only, then the tests labelled core
# and style.
quick: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target core-tests
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L '^(core|style)$$'

$(BUILD_DIR)/CMakeCache.txt:
	$(MAKE) --no-print-directory configure

format:
	bash scripts/check-format --fix

# The core alone, configured without Qt, so that it can never grow a Qt
# include unnoticed.
core-test: configure
	cmake -S . -B $(BUILD_DIR)-core -DCMAKE_BUILD_TYPE=RelWithDebInfo $(COMPILER_LAUNCHER) -DMOLVANA_GUI=OFF
	cmake --build $(BUILD_DIR)-core -j $(JOBS)
	cd $(BUILD_DIR)-core && ctest --output-on-failure -j $(JOBS) -LE '^style$$'

# The renderer's, the chemistry's and the exporter's tests once more, built
# with AddressSanitizer and UndefinedBehaviorSanitizer in a tree of their own
# (the exporter's with the molvana-draw they start).
sanitized-test: configure
	cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo $(COMPILER_LAUNCHER) -DMOLVANA_SANITIZE=ON
	cmake --build $(BUILD_DIR)-sanitize -j $(JOBS) --target render_tests chem_tests exporter_tests molvana-draw
	cd $(BUILD_DIR)-sanitize && ctest --output-on-failure -j $(JOBS) -L '^(render_tests|chem_tests|exporter_tests)$$'

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cd $(BUILD_DIR) && cpack

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "make run: there is no display to open the window on (DISPLAY is not set)." >&2; \
		echo "On a machine without a screen, run it on a virtual display: xvfb-run -a make run" >&2; \
		exit 1; \
	fi
	$(BUILD_DIR)/molvana

# The window as a user first sees it, on a virtual display, as docs/screenshot.png;
# then at twice the pixel density, with the search field open, with the fields
# "Eigene Verbindung" open, and with the
# drawing area's context menu open as docs/context-menu.png.
screenshot: build
	bash scripts/screenshot $(BUILD_DIR) docs/screenshot.png
	bash scripts/screenshot-views $(BUILD_DIR) docs
	bash scripts/screenshot-menu $(BUILD_DIR) docs/context-menu.png

# What a screen reader meets in the window, read over AT-SPI on a virtual display.
accessibility-tree: build
	bash scripts/install-deps accessibility
	bash scripts/accessibility-tree $(BUILD_DIR)

bench: build web
	bash scripts/bench $(BUILD_DIR)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/molvana-paint-bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/molvana-png-bench
	bash scripts/process-bench $(BUILD_DIR)
	bash scripts/compare-bench $(BUILD_DIR)
	bash scripts/web-bench $(WEB_BUILD_DIR)

# The browser edition's budgets alone: size, first drawing, a new selection.
web-bench: web
	bash scripts/web-bench $(WEB_BUILD_DIR)

# The tests and a start-and-close of the program under valgrind's memcheck.
memcheck: build
	bash scripts/install-deps memcheck
	bash scripts/memcheck $(BUILD_DIR)

# Fuzzes each target for FUZZ_SECONDS with libFuzzer (clang).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz $(BUILD_DIR)-fuzz

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-core $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz $(WEB_BUILD_DIR)
