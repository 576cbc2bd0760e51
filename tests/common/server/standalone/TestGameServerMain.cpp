// The local game server on its own, over plain http on this machine, for
// playing against it:
//
//   build/tarnwick_test_game_server 1337 [--flags share-runs,cloud-saves] &
//   MIREFOLD_LEADERBOARD_URL=http://127.0.0.1:1337 make run
//
// It answers the named flags as the Boolean true, and without --flags every
// flag the game reads. It keeps its players in memory until it is stopped
// (Ctrl-C).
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

// Every flag the game reads.
constexpr const char* kGameFlags = "workspaces,workspace-teams,cloud-saves,share-runs,world-event";

// {"name": true, ...} for a comma-separated list of names.
nlohmann::json flagsOf(std::string_view names) {
  nlohmann::json flags = nlohmann::json::object();
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    if (!name.empty()) flags[std::string(name)] = true;
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  }
  return flags;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 1337;
  std::string_view flagNames = kGameFlags;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--flags" && i + 1 < argc) {
      flagNames = argv[++i];
    } else {
      port = std::atoi(argv[i]);
    }
  }
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "usage: %s [port] [--flags name,name...]\n", argv[0]);
    return 2;
  }
  try {
    tarnwick::testing::TestHttpsServer server({.plainHttp = true, .port = port});
    tarnwick::testing::TestGameServer game(server);
    game.flags.answerFlags(flagsOf(flagNames));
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
