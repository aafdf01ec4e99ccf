# The everyday entry points; each one installs missing packages and builds first.
PRESET ?= debug
ARGS ?=

.PHONY: deps build test play bench

deps:
	@scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

play: build
	build/$(PRESET)/app/pinfray play $(ARGS)

bench:
	$(MAKE) build PRESET=release
	build/release/bench/pinfray_bench $(ARGS)
