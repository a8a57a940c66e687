# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`. Both first
# install whatever Debian packages are missing, then configure and build.
# CI builds with warnings as errors.
MAKEFLAGS += --no-print-directory
PRESET ?= $(if $(CI),ci,default)
JOBS ?= $(shell nproc)
BUILD_DIR = $(if $(filter default,$(PRESET)),build,build-$(PRESET))
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: all deps configure build run test bench bench-batch screenshot package fuzz sanitize sanitize-threads format format-check clean print-build-dir

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) --log-level=WARNING

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/bin/morvane

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bin/engine_bench
	@tools/bench-startup.sh $(BUILD_DIR)

# Ten million rows through morvane-convert, pandas and R data.table, and a
# million-row workbook and .sav file against pandas and R's readxl, openxlsx
# and haven: figures, not a test, and minutes long, so neither make test nor
# CI runs it. The peers are large and only this needs them, so they have a
# list of their own.
bench-batch: build
	@tools/install-deps.sh tools/bench-packages.txt
	@tools/bench-batch.sh $(BUILD_DIR)

package: build
	@cmake --build --preset $(PRESET) --target package

# Every window on a light and a dark palette, at scale 1 and 2, in the
# desktop's language; `make screenshot LANG=de_DE.UTF-8` renders the German
# windows (converter-light-1x-de.png), whatever else the environment says.
SCREENSHOT_LANGUAGE = $(if $(filter command line,$(origin LANG)),env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE LANG=$(LANG))
screenshot: build
	@for scale in 1 2; do for scheme in --light --dark; do \
		$(SCREENSHOT_LANGUAGE) QT_SCALE_FACTOR=$$scale xvfb-run -a -s "-screen 0 1280x1024x24" \
			$(BUILD_DIR)/bin/morvane_screenshot $(BUILD_DIR) $$scheme || exit 1; \
	done; done

fuzz: deps
	@tools/fuzz.sh

sanitize: deps
	@tools/check-sanitizers.sh

sanitize-threads: deps
	@tools/check-threads.sh

format:
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	@rm -rf build build-ci build-asan build-fuzz build-tsan

# The folder the preset builds in, for scripts: `make -s print-build-dir`.
print-build-dir:
	@echo $(BUILD_DIR)
