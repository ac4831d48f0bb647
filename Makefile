# Thin wrapper around CMake and CTest.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
SCENARIOS = $(BUILD)/root/Scenarios
DEMO_UNTIL ?= 200

.PHONY: configure build demo package test sanitize windows fuzz check-memory bench mutation clean

# scripts/check-tools installs the build tools that are missing when the
# user may, or names the command to run.
configure:
	@scripts/check-tools
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKYR2_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Runs the bundled station scenario headlessly and prints its log, which
# ends naming the motion plot written next to the saved scenario; builds
# only the command, the plug-ins and the installation folder it needs. It
# needs no test tools: a new build folder is configured without the test
# suites, which `make test` turns on; one that has them keeps them.
DEMO_TESTS = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DKYR2_TESTS=OFF)
demo:
	@scripts/check-tools --demo
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEMO_TESTS)
	cmake --build $(BUILD) -j $(JOBS) --target kyr2sim
	@echo "kyr2sim as a Debian package: make package (then apt-get install ./$(BUILD)/kyr2sim_*.deb);"
	@echo "the add-on archive for the simulator: README, 'Building for the simulator'"
	$(BUILD)/host/cli/kyr2sim run "$(SCENARIOS)/Kyr-2 station.scn" \
	    --events "$(SCENARIOS)/Kyr-2 station.events" --until $(DEMO_UNTIL) \
	    --save "$(BUILD)/Kyr-2 station (end).scn" --plot "$(BUILD)/Kyr-2 station (end).svg"

# kyr2sim, the host library and the station's plug-ins and data as a Debian
# package in $(BUILD)/ (cmake --install $(BUILD) --prefix DIR installs the same).
package: build
	cd $(BUILD) && cpack -G DEB

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@scripts/check-tools
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKYR2_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Everything cross-built for Windows with mingw-w64, and the whole suite run
# under wine; the station's run is held to the Linux build's. A test that
# fails is run once more: on a busy machine wine's server now and then drops
# a starting process's connection ("recvmsg: Connection reset by peer") before
# the test runs at all.
windows: build
	@scripts/check-tools --windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DKYR2_LINUX_BUILD=$(abspath $(BUILD))
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS) --repeat until-pass:2

# Every fuzz target (clang's libFuzzer, with the sanitizers) for FUZZ_SECONDS
# each, from the seed corpora in tests/fuzz/corpus.
fuzz:
	@scripts/check-tools --fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DKYR2_FUZZ=ON -DKYR2_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kyr2_fuzz
	tests/fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Every bundled scenario under valgrind's memcheck.
check-memory: build
	@scripts/check-tools --memory
	scripts/check-memory $(BUILD)

# The host's and the modules' cost per vessel and step (Google Benchmark),
# then the host's figures against the bare arithmetic of a turbine unit's
# step, the best of BENCH_REPETITIONS runs, with the table of goals.
BENCH_REPETITIONS ?= 3
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target kyr2host_bench station_bench floor_bench
	$(BUILD)/tests/host/bench/kyr2host_bench
	$(BUILD)/tests/bench/station_bench
	$(BUILD)/tests/bench/floor_bench --benchmark_repetitions=$(BENCH_REPETITIONS)

# A seeded sample of MUTANTS mutants of the sources in MUTATE (the host's by
# default), each built and run against the whole suite; the survivors are
# listed in $(BUILD)/mutation-report.txt. Takes about half a minute a mutant.
MUTATE ?= host/src host/cli host/crew-addon
MUTANTS ?= 119
MUTATION_SEED ?= 1
mutation: build
	scripts/mutation-sample $(BUILD) $(MUTATE) --count $(MUTANTS) --seed $(MUTATION_SEED) \
	    --jobs $(JOBS) --report $(BUILD)/mutation-report.txt

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WINDOWS_BUILD) $(FUZZ_BUILD)
