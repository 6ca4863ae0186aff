# The README's commands. `make run` installs what is missing, builds and starts
# Tervalo; `make test` does the same set-up and runs every test headless.
BUILD ?= build
JOBS  ?= $(shell nproc)
# ccache, where the machine has it, spares rebuilding what did not change.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build run test test-sanitize soak fuzz-build fuzz fuzz-ci package bench bench-startup-x format format-check translations clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Tervalo needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)."; exit 1; \
	fi
	@./$(BUILD)/tervalo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the soak on a fresh seed, printed for replaying with `make soak`: about
# half a minute, forty students in turn at the same windows.
CI_SOAK_ACTIONS ?= 10000
test-sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTERVALO_SANITIZE=ON $(LAUNCHER) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	@seed=$$(date +%s); echo "soak with a fresh seed: $$seed, $(CI_SOAK_ACTIONS) actions"; \
	  cd build-asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 QTEST_FUNCTION_TIMEOUT=1800000 \
	  TERVALO_SOAK_SEED=$$seed TERVALO_SOAK_ACTIONS=$(CI_SOAK_ACTIONS) ./tests/tst_soak -silent

# A long soak under the same sanitizers, from a printed seed:
# `make soak SOAK_ACTIONS=100000` (SOAK_SEED=N replays one). Qt Test's
# five-minute limit per test function is lifted for it.
SOAK_ACTIONS ?= 3000
ifeq ($(origin SOAK_SEED),undefined)
SOAK_SEED := $(shell date +%s)
endif
soak: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTERVALO_SANITIZE=ON $(LAUNCHER) >/dev/null
	@cmake --build build-asan -j $(JOBS) --target tst_soak
	@echo "soak: seed $(SOAK_SEED), $(SOAK_ACTIONS) actions"
	@cd build-asan && start=$$(date +%s) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 QTEST_FUNCTION_TIMEOUT=604800000 \
	  TERVALO_SOAK_SEED=$(SOAK_SEED) TERVALO_SOAK_ACTIONS=$(SOAK_ACTIONS) ./tests/tst_soak -silent; \
	  status=$$?; echo "soak: seed $(SOAK_SEED), $(SOAK_ACTIONS) actions, $$(( $$(date +%s) - start )) s, exit status $$status"; \
	  exit $$status

# libFuzzer targets (clang): `make fuzz` runs them side by side, each for
# FUZZ_SECONDS (default 600); `make fuzz-ci` for a minute each. New findings
# land in build-fuzz/findings. The two walks share their seeds. A smaller
# quarantine than ASan's 256 MB keeps freed memory poisoned for hundreds of
# runs, and saves the page faults of cycling through a quarter gigabyte.
FUZZ_TARGETS = strtoint depthfirst breadthfirst spanning representations exercisefile graphimport dot
FUZZ_SECONDS ?= 600
FUZZ_ENV = ASAN_OPTIONS=quarantine_size_mb=16
fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

fuzz: fuzz-build
	@mkdir -p build-fuzz/findings
	@for t in $(FUZZ_TARGETS); do \
	  case $$t in *first) seeds=traversal;; *) seeds=$$t;; esac; \
	  mkdir -p build-fuzz/corpus/$$t; \
	  $(FUZZ_ENV) ./build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus/$$t fuzz/corpus/$$seeds >build-fuzz/$$t.log 2>&1 & \
	done; \
	echo "== $(words $(FUZZ_TARGETS)) targets side by side, $(FUZZ_SECONDS) s each"; \
	wait; status=0; \
	for t in $(FUZZ_TARGETS); do \
	  if grep -q '^Done' build-fuzz/$$t.log; then \
	    echo "fuzz_$$t: $$(grep -E '^stat::number_of_executed_units' build-fuzz/$$t.log | tr -dc 0-9) executions, $$(grep -E '^Done' build-fuzz/$$t.log)"; \
	  else \
	    tail -40 build-fuzz/$$t.log; echo "fuzz_$$t found a fault"; status=1; \
	  fi; \
	done; \
	exit $$status

fuzz-ci:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

# Start-up against a bare Qt skeleton on an Xvfb of its own (xcb): time to
# the first frame and memory over 21 starts each, and the instructions of
# one start each under valgrind's callgrind (skipped without valgrind).
STARTUP_RUNS ?= 21
BENCH_STARTUP_X = ./$(BUILD)/bench/bench_startup --x11 --callgrind --texts ./$(BUILD)/bench/bench_startup_texts \
  ./$(BUILD)/bench/bench_startup_app ./$(BUILD)/bench/bench_startup_skeleton $(STARTUP_RUNS)
bench-startup-x: build
	@$(BENCH_STARTUP_X)

# Start-up, every handler, laying out and painting graph pictures, the step
# player, the lab report, a whole class's codes and checks, opening files, and
# exporting the steps.
bench: build
	@$(BENCH_STARTUP_X)
	@if [ -x ./$(BUILD)/bench/bench_handlers ]; then QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_handlers; fi
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_picture
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_player
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_report
	@./$(BUILD)/bench/bench_classwork
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_sheets
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_files
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_import
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_stepexport
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_graphexport
	@./$(BUILD)/bench/bench_readers ./$(BUILD)/tervalo

# A Debian package of the program: build/tervalo_*.deb
package: build
	@cd $(BUILD) && cpack -G DEB

# The sources formatted with the project's .clang-format: `make format`
# rewrites them, `make format-check` fails on any difference.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
format:
	@clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "format-check: every file formatted"

# The English translation brought up to date with the sources (new texts
# come in unfinished, for translating; texts gone are dropped). Qt's own
# texts in Romanian, translations/qt_ro.ts, are kept by hand.
translations:
	@bash scripts/update-translations.sh
	@n=$$(grep -c 'type="unfinished"' translations/tervalo_en.ts || true); \
	  echo "translations/tervalo_en.ts: $$n text(s) to translate"

clean:
	rm -rf $(BUILD) build-asan build-fuzz
