BUILD ?= build
JOBS  ?= $(shell nproc)
# The ASan + UBSan build (clang) and its fuzz targets; FUZZ_SECONDS is each target's run in make fuzz.
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = csv_table inventory_json stored_values script_parser

.PHONY: setup configure build run test bench format clean configure-sanitize build-sanitize \
	test-sanitize fuzz

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/wuxia

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

configure-sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DWUXIA_SANITIZE=ON >/dev/null

build-sanitize: configure-sanitize
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each target as long as asked, new inputs kept in the build dir (the repo's seed corpus stays as it is);
# every target runs, and the make fails when one of them found a fault.
fuzz: build-sanitize
	@export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer UBSAN_OPTIONS=print_stacktrace=1; \
	failed=""; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(SANITIZE_BUILD)/fuzz/$$t && \
		$(SANITIZE_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
			-artifact_prefix=$(SANITIZE_BUILD)/fuzz/$$t- $(SANITIZE_BUILD)/fuzz/$$t tests/fuzz/corpus/$$t \
			|| failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: faults found by:$$failed (inputs in $(SANITIZE_BUILD)/fuzz/)"; exit 1; fi

bench: build
	$(BUILD)/wuxia-physics-bench
	$(BUILD)/wuxia-bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
