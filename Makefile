# The README's commands. `make run` installs what is missing, builds and starts
# Tervalo; `make test` does the same set-up and runs every test headless.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test clean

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

clean:
	rm -rf $(BUILD)
