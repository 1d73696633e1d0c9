# make test: install what is missing, configure, build, run the whole suite.
# make run:  the same set-up, then run the program.
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: all deps configure build test run bench clean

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
	$(BUILD_DIR)/molvana-bench

clean:
	rm -rf $(BUILD_DIR)
