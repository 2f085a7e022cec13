# Single entry point: `make run`, `make test`, `make bench`.
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build
ASAN_BUILD := build/asan
FUZZ_BUILD := build/fuzz
GERMAN_LOCALE := de_DE.UTF-8
FUZZ_SECONDS ?= 60
# The smoke runs of `make test`: a fixed number of fuzzer inputs from a fixed seed, so that the
# same inputs are tried on every machine, and each benchmark for a moment (nothing is timed).
FUZZ_SMOKE_RUNS ?= 3000
BENCH_SMOKE_SECONDS ?= 0.01

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := cmake make g++ clang-format-14 libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev locales \
  qt6-base-dev qt6-base-dev-tools libqt6svg6 fonts-dejavu-core xvfb xauth imagemagick emf2svg librsvg2-bin \
  poppler-utils qt6-translations-l10n

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# What `make run` builds: the window, the batch program for a machine without a display, and the
# standard examples beside them (build/bin/examples), where the user guide names them.
RUN_TARGETS := zor zor-calc zor_examples

.PHONY: all deps configure build run test test-release test-asan test-bench test-fuzz bench fuzz \
  fuzz-build check-format check-metafiles clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing </dev/null; \
	fi
	@locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$$' || $(SUDO) localedef -i de_DE -f UTF-8 $(GERMAN_LOCALE) || true

# The release build holds the benchmarks too, so that a test run builds them.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZOR_BUILD_BENCH=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Opens the window with a copy of the slope example in build/run. Without a display it optimises
# the example headless instead; the results are written beside the copy either way.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	mkdir -p $(BUILD)/run
	cp examples/slope.zor0 $(BUILD)/run/slope.zor0
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  cd $(BUILD)/run && ../bin/zor slope.zor0; \
	else \
	  echo "No display (DISPLAY and WAYLAND_DISPLAY unset): optimising the slope example headless with zor-calc."; \
	  cd $(BUILD)/run && ../bin/zor-calc --optimise slope.zor0 && echo "Results: $(BUILD)/run/slope.out"; \
	fi

test: check-format test-release test-asan test-bench test-fuzz

# The sources keep the root .clang-format, which is written for clang-format 14 (Debian 12's).
CLANG_FORMAT := clang-format-14
FORMATTED := $(shell find src tests bench fuzz cmake -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
check-format: deps
	@$(CLANG_FORMAT) --dry-run --Werror $(FORMATTED) && echo "Format: $(words $(FORMATTED)) files keep .clang-format"

# The release suite runs under a German numeric locale: nothing may depend on the C locale.
test-release: build
	cd $(BUILD) && LC_ALL=$(GERMAN_LOCALE) ctest --output-on-failure -j $(JOBS)

# The sanitizer build is compiled by clang: in half the time GCC needs for it, and its programs start
# and run faster. It builds what the tests run: the test programs and the programs they call.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZOR_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target zor_test_programs
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	mkdir -p $(BUILD)/bench
	$(BUILD)/bin/zor_bench --benchmark_out=$(BUILD)/bench/results.json --benchmark_out_format=json

# Every benchmark runs once for a moment, so that none can stop building or running unseen.
test-bench: build
	$(BUILD)/bin/zor_bench --benchmark_min_time=$(BENCH_SMOKE_SECONDS)

# The fuzz target: only the core and the fuzzer, compiled by clang with coverage and sanitizers.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZOR_FUZZ=ON \
	  -DZOR_BUILD_TESTS=OFF -DZOR_BUILD_GUI=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target datafile_fuzzer

# Runs the data-file fuzzer for FUZZ_SECONDS; new inputs go to $(FUZZ_BUILD)/corpus, crashes to
# $(FUZZ_BUILD)/crash-*.
fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/bin/datafile_fuzzer -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/datafile.dict \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus

# The fuzzer's smoke run starts from the stored corpus alone each time (new inputs go to a scratch
# folder that is emptied first), so every machine tries the same inputs.
test-fuzz: fuzz-build
	rm -rf $(FUZZ_BUILD)/smoke && mkdir -p $(FUZZ_BUILD)/smoke
	$(FUZZ_BUILD)/bin/datafile_fuzzer -seed=1 -runs=$(FUZZ_SMOKE_RUNS) -dict=fuzz/datafile.dict \
	  -artifact_prefix=$(FUZZ_BUILD)/smoke/ $(FUZZ_BUILD)/smoke fuzz/corpus

# The pictures of every example and of a slope with an anchor, a pile and a member as metafiles,
# read back by two independent readers into PNGs: emf2svg (with rsvg-convert) and, where installed,
# LibreOffice (libreoffice-draw-nogui, about 175 MB, so not among PACKAGES). Each reader's PNG is
# measured against the program's own PNG of the view (tests/graphics/check_black_fills.sh): the check
# fails when a reader shows clearly more solid black than the program does. See README.md,
# "Metafiles in other readers".
METAFILES := $(BUILD)/metafiles
METAFILE_SIZE := 1200x750
ZOR_BIN := $(abspath $(BUILD))/bin
check-metafiles: configure
	cmake --build $(BUILD) -j $(JOBS) --target zor-render
	rm -rf $(METAFILES) && mkdir -p $(METAFILES)/project
	cp examples/*.zor0 tests/data/graphics/small_slope.zor0 $(METAFILES)/project/
	cd $(METAFILES) && for project in project/*.zor0; do \
	  name=$$(basename $$project .zor0); views=geometry; \
	  if [ $$name = slope ]; then views="geometry forces element:3"; fi; \
	  for view in $$views; do \
	    picture=$$name-$${view%%:*}; \
	    $(ZOR_BIN)/zor-render --size $(METAFILE_SIZE) $$project $$view $$picture.png >/dev/null && \
	    $(ZOR_BIN)/zor-render --size $(METAFILE_SIZE) $$project $$view $$picture.emf >/dev/null || exit 1; \
	  done; \
	done
	cd $(METAFILES) && for f in *.emf; do \
	  emf2svg-conv -i $$f -o $${f%.emf}.svg && rsvg-convert -b white $${f%.emf}.svg -o $${f%.emf}-emf2svg.png || exit 1; \
	done
	@if command -v soffice >/dev/null; then \
	  cd $(METAFILES) && HOME=$$PWD/lo-home soffice --headless --convert-to png --outdir libreoffice *.emf >/dev/null; \
	else \
	  echo "LibreOffice not installed (apt-get install libreoffice-draw-nogui): its check is left out."; \
	fi
	@cd $(METAFILES) && status=0; for f in *.emf; do \
	  name=$${f%.emf}; readers=$$name-emf2svg.png; \
	  if [ -f libreoffice/$$name.png ]; then readers="$$readers libreoffice/$$name.png"; fi; \
	  $(CURDIR)/tests/graphics/check_black_fills.sh $$name.png $$readers || status=1; \
	done; \
	echo "Look at $(METAFILES)/*.png (the program's), *-emf2svg.png and libreoffice/*.png"; exit $$status

clean:
	rm -rf $(BUILD)
