# The everyday entry points; each one installs missing packages and builds first.
PRESET ?= debug
ARGS ?=

.PHONY: deps build test play bench fuzz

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

# Each fuzz target over its seed corpus (clang, AddressSanitizer and UBSan), for a minute each
# unless FUZZ_LIMIT says otherwise ("seconds N" or "runs N").
FUZZ_LIMIT ?= seconds 60
fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	fuzz/run $(FUZZ_LIMIT)
