# Wraps CMake: `make run` builds and starts the simulation, `make test` builds and runs every test
# (the Windows programs, a normal build, then a second build under AddressSanitizer and
# UndefinedBehaviorSanitizer).
# The normal build uses Ninja when it is installed; the sanitizer build always uses Unix
# Makefiles, so every test run shows that both generators work.
# `make fuzz` fuzzes the interpreter with libFuzzer for FUZZ_SECONDS (clang needed).
# `make windows` cross-builds fennick.exe, quarn.exe and chimegen.exe for Windows (MinGW-w64,
# static) into build-windows/; `make test-windows` runs them under Wine against the Linux build.
BUILD      ?= build
WIN_BUILD  ?= build-windows
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_CXX ?= clang++
FUZZ_FLAGS ?= -rss_limit_mb=2048 -timeout=60
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps build run test test-fast asan bench bench-compare fuzz windows windows-if-possible test-windows clean

all: build

# Written only when a configuration succeeds, so a failed one is tried again next time.
CONFIGURED := CMakeFiles/TargetDirectories.txt

deps:
	@tools/install-deps.sh

$(BUILD)/$(CONFIGURED): | deps
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS)

# Only what the simulation needs (the first picture comes without building the tests). It
# starts in $(SOUNDS), where chimegen writes its sound files once (again only
# when chimegen has been rebuilt, e.g. for a changed script).
SOUNDS ?= $(BUILD)/box
run: $(BUILD)/$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS) --target fennick chimegen
	[ $(SOUNDS)/.made -nt $(BUILD)/chimegen ] || { ./$(BUILD)/chimegen --all -o $(SOUNDS) && touch $(SOUNDS)/.made; }
	cd $(SOUNDS) && $(abspath $(BUILD))/fennick $(ARGS)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/$(CONFIGURED): | deps
	cmake -S . -B $(ASAN_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON -DQUARN_BENCHMARKS=OFF $(CMAKE_FLAGS)

asan: $(ASAN_BUILD)/$(CONFIGURED)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^windows$$'

# The Windows programs are built first, so the normal run's Wine tests find them (the
# sanitizer run leaves those tests out: they check the Windows programs, not this build).
# Where the cross compiler cannot be installed, the Windows build and its tests are skipped.
test: windows-if-possible test-fast asan

windows-if-possible:
	@if tools/install-deps.sh --windows; then $(MAKE) windows; \
	else echo "Windows build skipped: the cross compiler or Wine could not be installed"; fi

$(WIN_BUILD)/$(CONFIGURED):
	@tools/install-deps.sh --windows
	cmake -S . -B $(WIN_BUILD) $(GEN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DQUARN_WERROR=ON $(CMAKE_FLAGS)

windows: $(WIN_BUILD)/$(CONFIGURED)
	cmake --build $(WIN_BUILD) -j $(JOBS)

# The Wine tests of the Linux build, with the Windows programs built first.
test-windows: windows build
	cd $(BUILD) && ctest --output-on-failure -R '^windows$$'

bench: $(BUILD)/$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# Quarn against tclsh (when installed) on the same workloads: seconds, ratio, peak memory.
bench-compare: build
	bench/compare.sh $(BUILD)

$(FUZZ_BUILD)/$(CONFIGURED):
	@tools/install-deps.sh --fuzz
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DQUARN_FUZZ=ON -DQUARN_SANITIZE=ON -DQUARN_TESTS=OFF -DQUARN_BENCHMARKS=OFF $(CMAKE_FLAGS)

# Seeds: the fuzz seeds, the simulation script and any test scripts; new finds stay in the
# corpus for the next run. Any crash, sanitizer report, timeout or out-of-memory fails.
fuzz: $(FUZZ_BUILD)/$(CONFIGURED)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target script_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	cp tests/fuzz/seeds/*.qn src/launcher/script/*.qn $(wildcard tests/scripts/*.qn) $(FUZZ_BUILD)/corpus/
	$(FUZZ_BUILD)/fuzz/script_fuzz $(FUZZ_BUILD)/corpus -dict=tests/fuzz/quarn.dict \
	  -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ $(FUZZ_FLAGS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD)
