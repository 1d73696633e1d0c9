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
	$(BUILD_DIR)/molvana-bench

# Fuzzes the renderer for FUZZ_SECONDS with libFuzzer (clang), starting from
# the catalogue's formula strings.
fuzz:
	bash scripts/install-deps fuzz
	cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DMOLVANA_FUZZ=ON
	cmake --build $(BUILD_DIR)-fuzz -j $(JOBS) --target draw_structure_fuzzer
	mkdir -p $(BUILD_DIR)-fuzz/corpus
	awk 'NR % 2 == 1 { f = sprintf("$(BUILD_DIR)-fuzz/corpus/row%03d", (NR - 1) / 2); printf "%s", $$0 > f; close(f) }' app/compounds.txt
	$(BUILD_DIR)-fuzz/draw_structure_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=2048 $(BUILD_DIR)-fuzz/corpus

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-fuzz
