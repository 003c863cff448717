# make run: install what is missing, build, and show the suite at work.
# make test: install what is missing, build, and run every test.
PRESET ?= default
BUILD := $(if $(filter debug,$(PRESET)),build-debug,build)

.PHONY: all deps configure build test run bench clean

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

clean:
	rm -rf build build-debug
