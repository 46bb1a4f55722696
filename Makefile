# A thin wrapper over the CMake presets.
# Ninja when the machine has it, else plain make; the presets leave the choice to this.
export CMAKE_GENERATOR ?= $(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles)
# Builds use every core.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build play test transcripts sanitize bench fuzz format format-check install clean

all: build

build:
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The game alone: the tests take six times as long to build, and a player needs none of them.
play:
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target vellumore
	@./build/default/vellumore

test: build
	@ctest --preset default

# Rewrites the expected text of every transcript from a replay: read each changed line.
transcripts: build
	@VELLUMORE_BLESS=1 ./build/default/tests/vellumore_tests --gtest_filter='Walks/*' --gtest_brief=1
	@git --no-pager diff --stat -- tests/transcripts

sanitize:
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize

bench:
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@./build/bench/bench/vellumore_bench

fuzz:
	@fuzz/run.sh $(or $(FUZZ_SECONDS),20)

# Every C++ file of the game, its tests, benchmarks and fuzz targets, in the style of .clang-format.
FORMATTED = $(shell find src tests bench fuzz \( -name '*.cpp' -o -name '*.hpp' \) | sort)

format:
	@clang-format -i $(FORMATTED)

# Names every place that has drifted from that style, and fails if there is one.
format-check:
	@clang-format --dry-run --Werror $(FORMATTED)

install: build
	@cmake --install build/default $(if $(PREFIX),--prefix $(PREFIX))

clean:
	@rm -rf build
