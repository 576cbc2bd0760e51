// The game's process from its start to its end when there is no display to
// show on: it ends in main at once, so what is measured is what every start
// pays before main — the dynamic loader mapping and binding each library the
// game is linked against, and the static initialisers — apart from Qt's own
// start and the X server, which a live run mixes in. The counter is the number
// of libraries loaded before main.
//
// The game is build/tarnwick beside this program, or TARNWICK_GAME.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

std::string gamePath() {
  if (const char* game = std::getenv("TARNWICK_GAME"); game && *game) return game;
  std::error_code error;
  return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "tarnwick").string();
}

// This process's environment without any display, plus `extra`.
std::vector<std::string> environmentWithoutDisplay(const char* extra = nullptr) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") || text.starts_with("QT_QPA_PLATFORM="))
      continue;
    entries.emplace_back(text);
  }
  if (extra) entries.emplace_back(extra);
  return entries;
}

// Runs the game to its end; its output goes to `output` (a file descriptor
// to write to, or -1 for none). False when it could not be started.
bool runGame(const std::string& path, const std::vector<std::string>& environment, int output) {
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid;
}

// The libraries the loader maps before main, as it lists them when asked.
int librariesLoadedBeforeMain(const std::string& path) {
  std::FILE* listing = std::tmpfile();
  if (!listing) return -1;
  int count = -1;
  if (runGame(path, environmentWithoutDisplay("LD_TRACE_LOADED_OBJECTS=1"), ::fileno(listing))) {
    count = 0;
    std::rewind(listing);
    char line[4096];
    while (std::fgets(line, sizeof line, listing)) {
      if (std::string_view(line).find(".so") != std::string_view::npos) ++count;
    }
  }
  std::fclose(listing);
  return count;
}

void BM_GameProcessStartsAndEndsWithoutADisplay(benchmark::State& state) {
  const std::string path = gamePath();
  if (::access(path.c_str(), X_OK) != 0) {
    state.SkipWithError(("no game at " + path).c_str());
    return;
  }
  const std::vector<std::string> environment = environmentWithoutDisplay();
  for (auto _ : state) {
    if (!runGame(path, environment, -1)) {
      state.SkipWithError("the game could not be started");
      return;
    }
  }
  state.counters["libraries"] = librariesLoadedBeforeMain(path);
}
BENCHMARK(BM_GameProcessStartsAndEndsWithoutADisplay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
