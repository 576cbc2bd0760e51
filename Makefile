# The two everyday commands: `make run` and `make test`. Both install what
# they need first (scripts/bootstrap).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all bootstrap configure build run test test-server bench sanitize clean

all: build

bootstrap:
	@scripts/bootstrap

$(BUILD_DIR)/build.ninja: | bootstrap
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: bootstrap $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run-game $(BUILD_DIR)/tarnwick

test: build
	@scripts/test $(BUILD_DIR)

# The local game server over plain http on port 1337 (PORT=…), to play
# against: MIREFOLD_LEADERBOARD_URL=http://127.0.0.1:1337 make run. It
# answers every flag the game reads as on, or only those of FLAGS=a,b.
PORT ?= 1337
test-server: build
	$(BUILD_DIR)/tarnwick_test_game_server $(PORT) $(if $(filter undefined,$(origin FLAGS)),,--flags "$(FLAGS)")

bench: build
	$(BUILD_DIR)/tarnwick_bench

# The core and its tests again, under AddressSanitizer and UBSan.
sanitize: bootstrap
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_CORE_ONLY=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
	cmake --build build-asan
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 scripts/test build-asan

clean:
	rm -rf $(BUILD_DIR) build-asan
