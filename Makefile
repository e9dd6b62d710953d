# Thin wrappers over scripts/ and the CMake presets. The README's two commands
# are the scripts themselves (a fresh machine has no make): scripts/run.sh and
# scripts/test.sh.
JOBS ?= $(shell nproc)
export JOBS

.PHONY: deps build test run demo bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test:
	bash scripts/test.sh

run:
	bash scripts/run.sh

demo:
	APP_BIN=lumora-demo bash scripts/run.sh

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash scripts/bench.sh

clean:
	rm -rf build
