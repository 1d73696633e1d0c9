# make test: install what is missing, configure, build, run the whole suite.
# make run:  the same set-up, then run the program.
BUILD_DIR ?= build
JOBS ?= 2

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test run bench fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/molvana-draw --formula "CH3-CH(NH2)-CN" -o $(BUILD_DIR)/sample.svg
	@echo "Wrote $(BUILD_DIR)/sample.svg"

bench: build
	bash scripts/bench $(BUILD_DIR)

# Fuzzes each target for FUZZ_SECONDS with libFuzzer (clang).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz $(BUILD_DIR)-fuzz

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-fuzz
