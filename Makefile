# make run: install what is missing, build, and show the suite at work.
# make test: install what is missing, build, and run every test.
# make fuzz: build the fuzz targets with clang in build-fuzz and run each for FUZZ_SECONDS.
# make package: install what is missing, build, and make the Debian package build/kaartlegging_*.deb.
PRESET ?= default
BUILD := $(if $(filter debug,$(PRESET)),build-debug,build)

FUZZ_SECONDS ?= 600

.PHONY: all deps configure build test run bench fuzz package clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	bash scripts/run-demo.sh $(BUILD)

bench: build
	cmake --build --preset $(PRESET) --target benchmarks
	bash bench/run.sh $(BUILD)

fuzz:
	bash scripts/install-deps.sh --fuzz
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

package: build
	cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build build-debug build-fuzz
