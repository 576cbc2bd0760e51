// The local game server on its own, over plain http on this machine, for
// playing against it:
//
//   build/tarnwick_test_game_server 1337 &
//   MIREFOLD_LEADERBOARD_URL=http://127.0.0.1:1337 make run
//
// It answers every flag the game reads as on; `--flags cloud-saves,share-runs`
// answers only those (`make test-server FLAGS=cloud-saves`).
//
// It keeps its players in memory until it is stopped (Ctrl-C).
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  int port = 1337;
  std::string flagNames = "workspaces,workspace-teams,cloud-saves,share-runs,world-event";
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--flags" && i + 1 < argc) {
      flagNames = argv[++i];
    } else {
      port = std::atoi(argv[i]);
      usage = usage || port <= 0 || port > 65535;
    }
  }
  if (usage) {
    std::fprintf(stderr, "usage: %s [port] [--flags name,name,...]\n", argv[0]);
    return 2;
  }
  nlohmann::json flags = nlohmann::json::object();
  for (std::size_t start = 0; start <= flagNames.size();) {
    const std::size_t end = std::min(flagNames.find(',', start), flagNames.size());
    if (end > start) flags[flagNames.substr(start, end - start)] = true;
    start = end + 1;
  }
  try {
    tarnwick::testing::TestHttpsServer server({.plainHttp = true, .port = port});
    tarnwick::testing::TestGameServer game(server);
    game.flags.answerFlags(flags);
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
