# A thin wrapper over the CMake presets.
# Ninja when the machine has it, else plain make; the presets leave the choice to this.
export CMAKE_GENERATOR ?= $(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles)
# Builds and tests use every core (a preset cannot say how many a machine has; without this,
# ctest --preset runs as many tests at once as CTEST_PARALLEL_LEVEL says, one if unset).
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc 2>/dev/null || echo 2)
export CTEST_PARALLEL_LEVEL ?= $(CMAKE_BUILD_PARALLEL_LEVEL)

.PHONY: all build play test transcripts sanitize bench fuzz format format-check release install \
        uninstall deb dist clean web web-serve web-test web-shots web-bench web-dist

all: build

# Before a build is configured, tools/needs brings the packages it needs (tools/packages):
# on Debian or Ubuntu it installs the missing ones, elsewhere it names them and stops.
NEEDS = tools/needs

build:
	@$(NEEDS) play test
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The game alone, in a build of its own that looks for no test library: the tests take six
# times as long to build, and a player needs none of them.
play:
	@$(NEEDS) play
	@cmake --preset play >/dev/null
	@cmake --build --preset play --target vellumore
	@./build/play/vellumore

test: build
	@ctest --preset default

# Rewrites the expected text of every transcript from a replay: read each changed line.
transcripts: build
	@VELLUMORE_BLESS=1 ./build/default/tests/vellumore_tests --gtest_filter='Walks/*' --gtest_brief=1
	@git --no-pager diff --stat -- tests/transcripts

sanitize:
	@$(NEEDS) play test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize

bench:
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@./build/bench/bench/vellumore_bench

# Explores: each target for FUZZ_SECONDS from a fresh seed (CI's bounded run: fuzz/run.sh -seed=1).
fuzz:
	@fuzz/run.sh $(or $(FUZZ_SECONDS),20)

# Every C++ file of the game, its tests, benchmarks and fuzz targets, in the style of .clang-format;
# every script of the page, its tests and benchmarks in the style of .prettierrc.json (prettier,
# pinned in web/package.json).
FORMATTED = $(shell find src tests bench fuzz \( -name '*.cpp' -o -name '*.hpp' \) | sort)
SCRIPTS = $(shell find web src bench \( -path web/node_modules -o -path bench/node_modules \) -prune -o \( -name '*.js' -o -name '*.mjs' \) -print | sort)
PRETTIER = $(WEB_ENV) web/node_modules/.bin/prettier --log-level=warn

format: web/node_modules/.package-lock.json
	@clang-format -i $(FORMATTED)
	@$(PRETTIER) --write $(SCRIPTS)

# Names every place that has drifted from that style, and fails if there is one.
format-check: web/node_modules/.package-lock.json
	@clang-format --dry-run --Werror $(FORMATTED)
	@$(PRETTIER) --check $(SCRIPTS)

# The game as a player gets it: optimised, without the tests, stripped when installed.
release:
	@$(NEEDS) play
	@cmake --preset release >/dev/null
	@cmake --build --preset release

# PREFIX/games/vellumore, the man page, the docs, the menu entry; DESTDIR is honoured.
# installed.txt lists what was put down, the folders the install made too.
PREFIX ?= /usr/local
# The prefix goes to the script through the environment, so that the shell reads none of it:
# a blank or a quote in it is part of the folder's name. The folders it makes are 0755 whatever
# the umask of whoever installs (root's 077 would leave /usr/local/games to root alone).
install: export VELLUMORE_PREFIX := $(PREFIX)
install: release
	@umask 022 && cmake -DBUILD_DIR=build/release -DPREFIX="$$VELLUMORE_PREFIX" \
	       -DLIST=build/release/installed.txt -P packaging/install.cmake

# What the last install put down, as installed.txt lists it.
uninstall:
	@cmake -DMANIFEST=build/release/installed.txt -P packaging/uninstall.cmake

# The time of the last commit, for every time stamp of what is packed; in an unpacked source
# archive, which has no history, the time its files carry (the same one).
SOURCE_DATE_EPOCH ?= $(shell if [ -e .git ]; then git log -1 --format=%ct; else stat -c %Y CMakeLists.txt; fi)

# build/vellumore_<version>_<arch>.deb, the same bytes from any checkout of the same commit:
# its files stamped with the commit's time (CPack reads SOURCE_DATE_EPOCH), owned by root, and
# their modes the same whatever the builder's umask.
deb: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
deb: release
	@$(NEEDS) deb
	@umask 022 && cpack --preset deb

# build/vellumore-<version>.tar.gz: the files of the last commit under vellumore-<version>/,
# as git archive packs them (each stamped with the commit's time, owned by root, in the
# commit's order), compressed without a name or time: the same bytes for the same commit.
# What is not committed is not in it. It builds and tests without a history.
VERSION = $(shell sed -n '/^project/s/.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist:
	@[ -e .git ] || { echo "make dist packs a commit: it needs the git history" >&2; exit 2; }
	@git diff --quiet HEAD -- || echo "make dist: uncommitted changes are left out" >&2
	@mkdir -p build
	@git -c tar.umask=0022 archive --format=tar --prefix=vellumore-$(VERSION)/ -o build/vellumore-$(VERSION).tar HEAD
	@gzip -9nf build/vellumore-$(VERSION).tar
	@echo build/vellumore-$(VERSION).tar.gz

# The page in build/web: emscripten builds the game, npm brings the terminal widget (and the
# browser driver of the tests, which downloads no browser: the tests use Debian's chromium).
# emscripten's own Node finds its modules through NODE_PATH.
WEB_ENV = NODE_PATH=$(or $(NODE_PATH),/usr/share/nodejs) PUPPETEER_SKIP_DOWNLOAD=1

web: web/node_modules/.package-lock.json
	@mkdir -p build
	@$(WEB_ENV) emcmake cmake --preset web >build/web-configure.log 2>&1 || (cat build/web-configure.log; false)
	@$(WEB_ENV) cmake --build --preset web

bench/node_modules/.package-lock.json: bench/package.json bench/package-lock.json
	@cd bench && $(WEB_ENV) npm ci --no-audit --no-fund --loglevel=error

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	@cd web && $(WEB_ENV) npm ci --no-audit --no-fund --loglevel=error

web-serve: web
	@node web/serve.mjs build/web 8080

# The page in headless chromium, with saves of the native game beside it, and the core's unit
# tests built for WebAssembly and run under Node.
web-test: web build
	@$(WEB_ENV) cmake --build --preset web --target vellumore_tests vellumore_web_checked
	@cd web && $(WEB_ENV) node --test

# The pictures of the page in doc/WEB.md, taken anew by the tests that show it (they land in
# build/web-shots otherwise, so that a test run leaves the checkout as it was).
web-shots: web build
	@cd web && VELLUMORE_SHOTS_DIR=$(CURDIR)/doc $(WEB_ENV) node --test tests/play.test.mjs \
	    tests/map.test.mjs tests/players.test.mjs

# build/vellumore-web-<version>.zip: the page for any static host, with a README on its headers.
# The page's folder is built afresh, so that no file of an earlier build goes into the archive.
web-dist: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
web-dist:
	@rm -rf build/web
	@$(MAKE) --no-print-directory web
	@cmake --build --preset web --target vellumore_web_dist

# Lighthouse comes from bench/package.json, for the benchmarks alone: nothing else installs it.
web-bench: web bench/node_modules/.package-lock.json
	@cd web && $(WEB_ENV) CHROME_PATH=$(or $(CHROME_PATH),/usr/bin/chromium) node ../bench/web_bench.mjs
	@cd web && $(WEB_ENV) node ../bench/map_bench.mjs
	@cd web && $(WEB_ENV) node ../bench/step_bench.mjs

clean:
	@rm -rf build
