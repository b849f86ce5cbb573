# Trezalia: make run | make test | make build | make screenshots | make media | make deb | make windows
BUILD ?= build
JOBS ?= 2
# Tests at once: the end-to-end scripts mostly wait on the game's pace, so
# three keep the 2-core machine busy.
TEST_JOBS ?= 3
CMAKE_FLAGS ?=

.PHONY: all build run test deps test-deps screenshots media contact-sheet clean install uninstall

all: build

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh test

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/trezalia

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j$(TEST_JOBS)

# PNG of every screen, taken under Xvfb, into docs/screenshots/
screenshots: test-deps build
	TREZALIA=$(CURDIR)/$(BUILD)/trezalia SRC=$(CURDIR) bash tools/screenshots.sh docs/screenshots

# Regenerates media/ from the generators under tools/
media:
	bash tools/gen-media.sh

contact-sheet:
	bash tools/catalogue/contact-sheet.sh

clean:
	rm -rf $(BUILD)

# Installs into $(DESTDIR)$(PREFIX): bin/trezalia (the launcher), the game
# under libexec/trezalia, share/trezalia/media, the menu entry and icons.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes every file the last install listed in $(BUILD)/install_manifest.txt,
# then the trezalia folders left empty (same DESTDIR as for the install).
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "uninstall: no $(BUILD)/install_manifest.txt, nothing was installed from $(BUILD)" >&2; exit 1; }
	@$(UNINSTALL_PATHS) | xargs -r -d '\n' rm -f --
	@$(UNINSTALL_PATHS) | sed 's|/[^/]*$$||' | sort -u | while IFS= read -r d; do \
	  while case "$$d/" in */trezalia/*) true ;; *) false ;; esac && rmdir "$$d" 2>/dev/null; do d=$${d%/*}; done; \
	done

# The manifest's paths (its last line has no newline), each with DESTDIR in front.
UNINSTALL_PATHS = while IFS= read -r f || [ -n "$$f" ]; do \
	  case $$f in "") continue ;; "$(DESTDIR)"/*) ;; *) f="$(DESTDIR)$$f" ;; esac; \
	  printf '%s\n' "$$f"; \
	done < $(BUILD)/install_manifest.txt

# --- Sanitizers, damaged media, monkey test, benchmarks ---------------------
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
ASAN_ENV = KEEP_MODULES=$(CURDIR)/$(ASAN_BUILD)/keep_modules.so; export KEEP_MODULES; . tests/sanitizers/env.sh
MONKEY_SECONDS ?= 300

.PHONY: asan asan-build bad-media monkey bench bench-deps

asan-build: test-deps
	cmake -S . -B $(ASAN_BUILD) -DTREZALIA_ASAN=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	g++ -shared -fPIC -O2 -o $(ASAN_BUILD)/keep_modules.so tests/sanitizers/keep_modules.cpp

# Unit tests and every end-to-end script with AddressSanitizer and UBSan.
asan: asan-build
	bash -c '$(ASAN_ENV) && cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)'

# Every damaged-media case (the start-up check's too), with the sanitizers; the table goes to
# $(ASAN_BUILD)/bad_media.md.
bad-media: asan-build
	bash -c '$(ASAN_ENV) && TREZALIA=$(CURDIR)/$(ASAN_BUILD)/trezalia SRC=$(CURDIR) \
	  BAD_MEDIA_FULL=1 BAD_MEDIA_TABLE=$(CURDIR)/$(ASAN_BUILD)/bad_media.md bash tests/e2e/bad_media.sh'

# Random input for MONKEY_SECONDS (default 300) under the sanitizers;
# MONKEY_SEED=n replays a run.
monkey: asan-build
	bash -c '$(ASAN_ENV) && TREZALIA=$(CURDIR)/$(ASAN_BUILD)/trezalia SRC=$(CURDIR) \
	  bash tools/monkey.sh $(MONKEY_SECONDS) $(MONKEY_SEED)'

bench-deps:
	@tools/install-deps.sh bench

# In-process benchmarks, start-up times and memory; prints the tables.
bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) -DTREZALIA_BENCH=ON -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	BUILD=$(CURDIR)/$(BENCH_BUILD) SRC=$(CURDIR) bash tools/bench.sh

# --- Debian packages ---------------------------------------------------------
# trezalia (the game, launcher in /usr/games) and trezalia-data (the media in
# /usr/share/games/trezalia), built from a copy of the checkout into $(DEB_OUT)/.
DEB_OUT ?= build-deb

.PHONY: deb deb-deps deb-test deb-repro deb-check

deb-deps:
	@tools/install-deps.sh deb

deb: deb-deps
	JOBS=$(JOBS) bash tools/deb.sh $(DEB_OUT)

# The packages just built: lintian, file lists, the game from the unpacked
# packages under Xvfb (make test checks only what they are made from).
deb-test: test-deps deb
	SRC=$(CURDIR) DEB_DIR=$(CURDIR)/$(DEB_OUT) bash tests/package/deb/check.sh

# Two builds in folders of different names must give byte-identical packages.
deb-repro: deb-deps
	JOBS=$(JOBS) bash tests/package/deb/reproducible.sh $(DEB_OUT)/repro

# Installs the packages with apt, starts nothing, removes them with
# apt-get remove --purge and checks nothing is left: changes the system
# (root or sudo), so make test leaves it out.
deb-check: deb
	bash tests/package/deb/apt.sh $(DEB_OUT)

# --- Windows ------------------------------------------------------------------
# trezalia.exe (MinGW-w64, static), the zip and the NSIS setup in $(WIN_OUT)/;
# make windows-test runs them under Wine in a private Xvfb.
WIN_OUT ?= build-win

.PHONY: windows windows-deps windows-test

windows-deps:
	@tools/install-deps.sh windows

windows: windows-deps
	JOBS=$(JOBS) bash tools/windows/build.sh $(WIN_OUT)

# The native game is built too: its menu is the reference picture.
windows-test: test-deps windows build
	SRC=$(CURDIR) WIN_OUT=$(CURDIR)/$(WIN_OUT) TREZALIA=$(CURDIR)/$(BUILD)/trezalia \
	  URZADZENIE=$(CURDIR)/$(BUILD)/tests/urzadzenie \
	  bash tests/package/windows/wine.sh

# --- The browser build -------------------------------------------------------
# The game compiled to WebAssembly with emscripten, as a static site in
# build-web/site/; the libraries it links are built once into build-web/.
WEB_PORT ?= 8080

.PHONY: web web-deps web-serve web-test web-bench

web-deps:
	@tools/install-deps.sh web

web: web-deps
	JOBS=$(JOBS) nice -n 10 bash tools/web/build.sh

# Serves build-web/site/ at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C ends it) as a
# host should: the files' types, their .br or .gz where the browser accepts
# it, every answer revalidated.
web-serve: web
	@echo "Trezalia: http://127.0.0.1:$(WEB_PORT)/"
	python3 tools/web/serve.py build-web/site $(WEB_PORT)

# The site and a test site with fixture media, driven in Debian's chromium.
# The native game is built too: its menu is the reference picture.
web-test: test-deps web build
	JOBS=$(JOBS) SRC=$(CURDIR) TREZALIA=$(CURDIR)/$(BUILD)/trezalia URZADZENIE=$(CURDIR)/$(BUILD)/tests/urzadzenie \
	  bash tests/web/run.sh

# Download size, start-up (also without the network after one visit), CPU of
# a still screen and frame gaps, in chromium.
web-bench: web
	SRC=$(CURDIR) bash tools/web/bench.sh
