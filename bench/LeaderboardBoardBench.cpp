// Building and painting the Ranks tab's long board: 100 standing rows, each
// with its hero avatar and level badge, laid out and drawn once.
#include <benchmark/benchmark.h>

#include <QVBoxLayout>
#include <QWidget>

#include <string>

#include "BenchGuiApp.h"
#include "common/SharedArtworkOnClock.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

void BM_LeaderboardHundredRows(benchmark::State& state) {
  bench::guiApp();
  ManualScheduler clock;
  Scheduler::setMain(&clock);
  testing::bindSharedArtwork(clock);
  const char* heroes[] = {"knight", "rogue", "mage", "cleric"};
  std::vector<StandingRowContent> rows;
  for (int rank = 1; rank <= 100; ++rank) {
    LeaderboardBoard::Entry entry{.rank = rank, .name = "Player " + std::to_string(rank),
                                  .accepted = 200000 - rank * 1500, .isMe = rank == 42,
                                  .hero = heroes[rank % 4], .level = rank % 30, .rankDelta = 3};
    rows.push_back(standingRowContent(entry, "en_US"));
  }
  for (auto _ : state) {
    QWidget board;
    auto* layout = new QVBoxLayout(&board);
    layout->setSpacing(10);
    for (const StandingRowContent& row : rows) layout->addWidget(leaderboard::standingRow(row, [] { return true; }, &board));
    board.resize(440, 100 * 52);
    const QPixmap picture = board.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }
  testing::releaseSharedArtwork();
  Scheduler::setMain(nullptr);
}
BENCHMARK(BM_LeaderboardHundredRows)->Unit(benchmark::kMillisecond);

}  // namespace
