// What a run of new bosses costs in memory while only the tray draws: 20
// creatures from the 20 largest sheets of the built art pack, one after the
// other, each cut to its frames and kept until the next (as the tray keeps
// the current foe's). Either every sheet is decoded whole and cut, or the
// creature's cells are copied out of the file's rows as they stream past.
//
// Each run happens in a child process of its own, so that the resident
// figures are its alone: the peak (VmHWM, reset when the child starts), the
// end (VmRSS) and the end after malloc_trim, all above what the child held
// when it began, and the decoded pixels held per boss. Needs the art pack (`tarnwick_artpack`).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/sprites/BossFrameStore.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/store/ArtworkStore.h"

namespace {

using namespace tarnwick;
namespace sheet = BossSpriteSheet;

struct Boss {
  std::string name;
  std::filesystem::path file;
  std::size_t sheetBytes = 0;
  std::size_t cellBytes = 0;
};

std::filesystem::path benchFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Reads a picture's size and stops.
struct SizeOnly final : PngRowSink {
  bool begin(int w, int h) override {
    width = w;
    height = h;
    return false;
  }
  void row(int, const std::uint8_t*) override {}
  int width = 0;
  int height = 0;
};

// The first creature of each of 20 sheets of the pack: the 20 largest
// (one creature a sheet, the worst case), or 20 spread evenly over the table
// (most sheets hold several creatures in rows).
std::vector<Boss> bosses(bool largest) {
  std::vector<Boss> out;
  const std::optional<ArtworkPack> pack = locateArtworkPack(benchFolder());
  if (!pack) return out;
  auto manifest = loadArtworkManifest(pack->manifestFile);
  if (!manifest) return out;
  for (const sheet::Atlas& atlas : sheet::atlases()) {
    const auto asset = manifest->assets.find(atlas.asset);
    if (asset == manifest->assets.end() || atlas.creatures.empty()) continue;
    Boss boss{atlas.creatures.begin()->first, pack->folder / manifest->release / asset->second.path};
    SizeOnly size;
    ImageCodec::readFileRows(boss.file, size);
    if (size.width < 1) continue;
    boss.sheetBytes = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    for (std::size_t column = 0; column < atlas.frameCount(); ++column) {
      const sheet::CellBounds cell = sheet::cellBounds(column, atlas.creatures.begin()->second, atlas, size.width, size.height);
      boss.cellBytes += static_cast<std::size_t>((cell.right - cell.left) * (cell.bottom - cell.top) * 4);
    }
    out.push_back(std::move(boss));
  }
  if (largest) {
    std::sort(out.begin(), out.end(), [](const Boss& a, const Boss& b) { return a.sheetBytes > b.sheetBytes; });
    if (out.size() > 20) out.resize(20);
    return out;
  }
  std::vector<Boss> spread;
  for (std::size_t i = 0; i < 20 && !out.empty(); ++i) spread.push_back(out[i * out.size() / 20]);
  return spread;
}

double statusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
  }
  return 0;
}

struct Figures {
  double peakMiB = 0;
  double endMiB = 0;
  double trimmedMiB = 0;
  double seconds = 0;
  double framesMiB = 0;  // the cut frames kept, summed over the bosses
};

// Runs the 20 bosses in a child process; `cutWhole` picks the way.
Figures runInChild(const std::vector<Boss>& list, bool cutWhole) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    ::malloc_trim(0);  // what the parent freed is not the child's to give back
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
    const double start = statusMiB("VmRSS:");
    const auto began = std::chrono::steady_clock::now();
    std::vector<sheet::Frame> current;
    double frameBytes = 0;
    for (const Boss& boss : list) {
      const sheet::CellIndex cell = *sheet::cellIndex(boss.name);
      const sheet::Atlas& atlas = sheet::atlases()[cell.sheet];
      if (cutWhole) {
        const BitmapRef whole = ArtworkStore::decodeFileIfPossible(boss.file);
        current = whole ? sheet::cutFrames(*whole, atlas, cell.row, false) : std::vector<sheet::Frame>{};
      } else {
        current = ArtworkStore::cutBossFramesFromFile(boss.file, atlas, cell.row, false);
      }
      benchmark::DoNotOptimize(current.data());
      frameBytes += static_cast<double>(sheet::frameCost(current));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double end = statusMiB("VmRSS:") - start;
    ::malloc_trim(0);  // what the game does a few seconds after its window closes
    const Figures figures{statusMiB("VmHWM:") - start, end, statusMiB("VmRSS:") - start, seconds,
                          frameBytes / (1024.0 * 1024.0)};
    const ssize_t written = write(pipeEnds[1], &figures, sizeof figures);
    _exit(written == sizeof figures ? 0 : 1);
  }
  close(pipeEnds[1]);
  Figures figures;
  const ssize_t got = read(pipeEnds[0], &figures, sizeof figures);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got == sizeof figures ? figures : Figures{};
}

void runBosses(benchmark::State& state, bool cutWhole) {
  static const std::vector<Boss> largest = bosses(true);
  static const std::vector<Boss> spread = bosses(false);
  const std::vector<Boss>& list = state.range(0) == 0 ? largest : spread;
  if (list.empty()) {
    state.SkipWithError("no art pack beside the benchmark (build tarnwick_artpack)");
    return;
  }
  std::vector<Figures> runs;
  for (auto _ : state) {
    runs.push_back(runInChild(list, cutWhole));
    state.SetIterationTime(runs.back().seconds);
  }
  // The median run of each figure: the machine is shared and the allocator's
  // choices vary from run to run.
  const auto median = [&runs](double Figures::*field) {
    std::vector<double> values;
    for (const Figures& run : runs) values.push_back(run.*field);
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
  };
  const Figures last{median(&Figures::peakMiB), median(&Figures::endMiB), median(&Figures::trimmedMiB),
                     median(&Figures::seconds), median(&Figures::framesMiB)};
  double decoded = 0;
  for (const Boss& boss : list) decoded += static_cast<double>(cutWhole ? boss.sheetBytes : boss.cellBytes);
  state.counters["bosses"] = static_cast<double>(list.size());
  state.counters["peak_rss_MiB"] = last.peakMiB;
  state.counters["end_rss_MiB"] = last.endMiB;
  state.counters["trimmed_rss_MiB"] = last.trimmedMiB;
  state.counters["decoded_MiB_held_per_boss"] = decoded / static_cast<double>(list.size()) / (1024.0 * 1024.0);
  state.counters["frames_MiB_per_boss"] = last.framesMiB / static_cast<double>(list.size());
  state.counters["ms_per_boss"] = last.seconds * 1000.0 / static_cast<double>(list.size());
}

void BM_TrayBossesCutFromWholeSheets(benchmark::State& state) { runBosses(state, true); }
void BM_TrayBossesCutWhileStreaming(benchmark::State& state) { runBosses(state, false); }
BENCHMARK(BM_TrayBossesCutFromWholeSheets)->UseManualTime()->Arg(0)->Arg(1)->ArgName("spread")->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrayBossesCutWhileStreaming)->UseManualTime()->Arg(0)->Arg(1)->ArgName("spread")->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
