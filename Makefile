# The README's commands. `make run` installs what is missing, builds and starts
# Tervalo; `make test` does the same set-up and runs every test headless.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test test-sanitize package bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Tervalo needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)."; exit 1; \
	fi
	@./$(BUILD)/tervalo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTERVALO_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Start-up time and memory against a bare Qt skeleton, and every handler.
bench: build
	@./$(BUILD)/bench/bench_startup ./$(BUILD)/bench/bench_startup_app ./$(BUILD)/bench/bench_startup_skeleton
	@if [ -x ./$(BUILD)/bench/bench_handlers ]; then QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_handlers; fi

# A Debian package of the program: build/tervalo_*.deb
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-asan
