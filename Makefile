# SAN=1 builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer in a folder
# of its own, so that it never mixes with the plain build. GCC's "undefined" leaves out
# float-cast-overflow (a real too large for the integer it is cast to), so it is named too.
SAN ?=
ifeq ($(SAN),1)
BUILD ?= build-san
SAN_FLAGS := -fsanitize=address,undefined,float-cast-overflow \
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
CONFIGURE_FLAGS := -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)"
# The build runs the picture and sound generators, so the options hold for it too.
export ASAN_OPTIONS := detect_leaks=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := print_stacktrace=1
endif
BUILD ?= build
JOBS ?= $(shell nproc)

# make fuzz: libFuzzer targets built with clang in their own folder, each run for a
# bounded time (FUZZ_SECONDS) from seeds made of the game's own files.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
# clang 14 cannot assemble its function-type checks together with the fuzzer's coverage.
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function \
    -fno-sanitize-recover=undefined
# The build runs the picture generator, which the system font library leaks into.
FUZZ_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all setup configure build run test bench fuzz clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) >/dev/null

# `build` makes the game and every test; `run` only what the game needs (the program and
# its generated pictures and sounds), so a first start does not wait for the tests.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zibs
	./$(BUILD)/zibs

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zibs_bench
	./$(BUILD)/bench/zibs_bench

fuzz:
	@sh scripts/setup.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBS_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" >/dev/null
	@$(FUZZ_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zibs_fuzz
	@$(FUZZ_ENV) sh fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-san $(FUZZ_BUILD)
