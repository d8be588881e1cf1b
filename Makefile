# The two commands that matter: `make run` and `make test`. Both install what is missing first.
# One compile per core, but no more than one per 1.5 GiB of memory: a translation unit (unity batches
# included) peaks at about 1 GiB at most (1,039 MiB, tools/compile-memory.py), and the linker pool
# (CMakeLists.txt) takes its share beside the compilers; on 2 GB per core that is one compile per core.
JOBS ?= $(shell m=$$(awk '/MemTotal/ {print int($$2 / 1572864)}' /proc/meminfo); n=$$(nproc); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && echo $$m || echo $$n)
ARGS ?=

# Plain `make` builds.
.DEFAULT_GOAL := build

.PHONY: deps deps-sanitizers build run play test debug asan bench bench-build fuzz fuzz-smoke format clean screenshots art

deps:
	@tools/install-deps.sh

# The clang toolchain of the sanitizer and fuzzer builds, beside the rest.
deps-sanitizers:
	@tools/install-deps.sh sanitizers

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

# A window when a display is there (DISPLAY or WAYLAND_DISPLAY), headless otherwise; ARGS=--headless forces it.
# Offline: the matches are played on the scripted game server's play mode, started on 127.0.0.1:7777 beside
# the client (tools/peers/run.sh) and stopped with it.
run: build
	@tools/peers/run.sh $(ARGS)

# The client at the desk: the scripted lobby and game-server peers on the loopback (tools/peers/play.sh), the
# client signed in against them; ARGS as for run. The peers stop when the client quits.
play: build
	@tools/peers/play.sh $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

# One picture per screen a player reaches, reached through the journeys' paths, in build/screens/ (and a
# quarter-size set in build/screens/small/, what docs/screens/ shows), then the same screens on a French
# device in build/screens/fr/; the legibility checks run on each.
screenshots: build
	@rm -rf build/screens && mkdir -p build/screens/fr
	VANTOR_SCREENS=$(CURDIR)/build/screens VANTOR_TEST=1 VANTOR_DATA=$(CURDIR)/build/test-data \
		./build/bin/tests_journeys --gtest_filter='Legibility.*'
	VANTOR_SCREENS=$(CURDIR)/build/screens/fr VANTOR_SCREENS_LANGUAGE=14 VANTOR_TEST=1 \
		VANTOR_DATA=$(CURDIR)/build/test-data ./build/bin/tests_journeys --gtest_filter='Legibility.*'

# The stand-in art (tools/art/): pictures under assets/resources/Art/, then the screens' styling.
art:
	@tools/art/make_art.py
	@tools/art/level_art.py
	@tools/art/style.py
	@tools/art/sheet.py

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

# A sanitizer test process starts at about 250 MB (the shared libraries' relocated data and their shadow) and
# the heaviest (a whole client with its content, the content lint) grow to 500-700 MB: one per GiB of memory,
# one per core.
ASAN_TEST_JOBS ?= $(shell m=$$(awk '/MemTotal/ {print int($$2 / 1048576)}' /proc/meminfo); n=$$(nproc); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && echo $$m || echo $$n)

# The screens' legibility checks (pictures of whole screens, taken along a played stage) and the desk journey
# (a window paced in real time against the peers) run in the default build only: under the sanitizers a popup
# covers the stage's match before its first card is dragged, and the journey's frames run past 7 minutes. So does
# the input storm's first match: paced in real time, the game server's match runs on while the sanitized client's
# frames are slow, and the storm's cards reach another lesson, or win the match, from one run to the next.
asan: deps-sanitizers
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(ASAN_TEST_JOBS) -E '^(Legibility|DeskJourney|InputStorm\.TheFirstMatch)'

# The benchmark programs, built and not run: `make build` leaves them out, as no test needs them.
bench-build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS) --target benchmarks

bench: bench-build
	@for b in build/bin/bench_*; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# The fuzzers' own build: clang, optimised, build-fuzz/. FUZZ_PRESET=asan takes them from the sanitizer build
# instead, which compiles everything with their coverage instrumentation too (CI's smoke run does so).
FUZZ_PRESET ?= fuzz
fuzz: deps-sanitizers
	@cmake --preset $(FUZZ_PRESET) >/dev/null
	@cmake --build --preset $(FUZZ_PRESET) -j $(JOBS) --target fuzzers
	@echo "fuzzers in build-$(FUZZ_PRESET)/bin/ (run one with: build-$(FUZZ_PRESET)/bin/fuzz_NAME -max_total_time=60)"

# Every fuzzer for FUZZ_SECONDS from its seeds in fuzz/seeds/<name>/; crashes are copied to fuzz-corpus/crashes/.
FUZZ_SECONDS ?= 20
fuzz-smoke: fuzz
	@FUZZ_BIN=build-$(FUZZ_PRESET)/bin tools/fuzz-smoke.sh $(FUZZ_SECONDS)

format:
	@find runtime src app tests bench fuzz tools -name '*.h' -o -name '*.cpp' | xargs -r clang-format -i

clean:
	rm -rf build build-debug build-asan build-fuzz
