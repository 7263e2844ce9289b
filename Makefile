# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?=
DRIVE_DIR  := $(BUILD)/drive-a
VEHICLE_DIR := $(BUILD)/drive-v
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(CI),true)
WARNINGS := -DWARNINGS_AS_ERRORS=ON
endif

.PHONY: all deps build run run-motpost test test-asan test-clang fuzz bench format format-check clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WARNINGS)
	cmake --build $(BUILD) -j $(JOBS)

# The sample data is copied next to the build, never changed in the checkout; files that a
# former run changed there are kept.
run: build
	mkdir -p $(DRIVE_DIR)
	cp -rn data/systems/. $(DRIVE_DIR)/
	cd $(DRIVE_DIR) && DRIVE_A="$(abspath $(DRIVE_DIR))" "$(abspath $(BUILD))/bin/geoscribe"

# The vehicle programs the same way: the sample designs and the catalogue copied next to the
# build, drive A mapped there, the design program starting on a new design.
run-motpost: build
	mkdir -p $(VEHICLE_DIR)
	cp -rn data/designs/. $(VEHICLE_DIR)/
	cp -n data/catalogue.toml $(VEHICLE_DIR)/
	cd $(VEHICLE_DIR) && DRIVE_A="$(abspath $(VEHICLE_DIR))" "$(abspath $(BUILD))/bin/motoria" --catalogue catalogue.toml

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	$(MAKE) format-check
	$(MAKE) test-clang
	$(MAKE) test-asan
	$(MAKE) fuzz FUZZ_SECONDS=5
endif

# The browser renders the same page from every build, and the crash-safety tests run once in the
# first build: the sanitizer build leaves both out.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON $(WARNINGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE 'crash_safety|browser'

# The same code built by clang: it must compile without warnings and give the same worlds from
# the same seeds (the golden tests). The tmux and crash-safety tests ran in the first build.
test-clang: deps
	cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ $(WARNINGS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS) -LE 'e2e|crash_safety'

# Every fuzz target (tests/fuzz) under libFuzzer, ASan and UBSan for FUZZ_SECONDS each, FUZZ_JOBS
# of them at once (FUZZ_TARGETS chooses some by name); the inputs they learn stay in
# $(FUZZ_BUILD)/fuzz-corpus, crashes land in $(FUZZ_BUILD)/fuzz-crashes.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON $(WARNINGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

bench: build
	for b in $(BUILD)/bin/bench_*; do $$b; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when a tracked source differs from the project's .clang-format style.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
