# Thin wrappers over scripts/ and the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: deps build test run demo bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash scripts/run.sh

demo: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	APP_BIN=lumora-demo bash scripts/run.sh

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash scripts/bench.sh

clean:
	rm -rf build
