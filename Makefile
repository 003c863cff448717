# make run: install what is missing, build, and show the suite at work.
# make test: install what is missing, build, and run every test.
# make package: install what is missing, build, and make the Debian package build/kaartlegging_*.deb.
PRESET ?= default
BUILD := $(if $(filter debug,$(PRESET)),build-debug,build)

.PHONY: all deps configure build test run bench package clean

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
	bash bench/run.sh $(BUILD)

package: build
	cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build build-debug
