// The local game server on its own, over plain http on this machine, for
// playing against it:
//
//   build/tarnwick_test_game_server 1337 &
//   MIREFOLD_LEADERBOARD_URL=http://127.0.0.1:1337 make run
//
// It keeps its players in memory until it is stopped (Ctrl-C).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 1337;
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "usage: %s [port]\n", argv[0]);
    return 2;
  }
  try {
    tarnwick::testing::TestHttpsServer server({.plainHttp = true, .port = port});
    tarnwick::testing::TestGameServer game(server);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("Tarnwick test game server on %s (Ctrl-C stops it)\n", server.url().c_str());
    std::fflush(stdout);
    while (!stopRequested) pause();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
