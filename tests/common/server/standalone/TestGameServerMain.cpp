// The local game server on its own, over plain http on this machine, for
// playing against it:
//
//   build/tarnwick_test_game_server 1337 &
//   build/tarnwick_test_game_server 1337 --flags workspaces,cloud-saves &
//   MIREFOLD_LEADERBOARD_URL=http://127.0.0.1:1337 make run
//
// It answers the flags named after --flags (commas between them) as the
// Boolean true and no others; without --flags, every flag the game reads.
// It keeps its players in memory until it is stopped (Ctrl-C).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// Every flag the game asks the server for.
constexpr std::string_view kGameFlags[] = {"workspaces", "workspace-teams", "cloud-saves", "share-runs", "world-event"};

nlohmann::json flagsOn(std::string_view names) {
  nlohmann::json flags = nlohmann::json::object();
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) flags[std::string(name)] = true;
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  }
  return flags;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 1337;
  std::string names;
  for (std::string_view flag : kGameFlags) names += std::string(flag) + ",";
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--flags" && i + 1 < argc) {
      names = argv[++i];
    } else if (!arg.empty() && arg.front() != '-') {
      port = std::atoi(argv[i]);
    } else {
      usage = true;
    }
  }
  if (usage || port <= 0 || port > 65535) {
    std::fprintf(stderr, "usage: %s [port] [--flags name,name,...]\n", argv[0]);
    return 2;
  }
  try {
    tarnwick::testing::TestHttpsServer server({.plainHttp = true, .port = port});
    tarnwick::testing::TestGameServer game(server);
    game.flags.answerFlags(flagsOn(names));
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("Tarnwick test game server on %s, flags on: %s (Ctrl-C stops it)\n", server.url().c_str(),
                names.empty() ? "none" : names.c_str());
    std::fflush(stdout);
    while (!stopRequested) pause();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
