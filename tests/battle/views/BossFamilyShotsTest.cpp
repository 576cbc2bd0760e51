// Pictures to look at: the battle tab over the art pack the build draws, with
// bosses of five different families on stage. Taken only with TARNWICK_SHOTS
// naming a folder, from the build folder:
//
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=offscreen ./tarnwick_tests_battle_qt --gtest_filter='BossFamilyShotsTest.*'
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "art/layers/MediaClock.h"
#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattlefieldView.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "mainwindow/views/ScreenTestFixture.h"

namespace tarnwick {
namespace {

class BossFamilyShotsTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    frame.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return frame.get(); }

  // Real time passes for the decoders and the disk cache, virtual time for
  // the views' timers.
  void rounds(int n) {
    for (int i = 0; i < n; ++i) {
      settle();
      clock.advance(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  layers::SchedulerMediaClock media{clock};
  std::unique_ptr<QWidget> frame;
};

TEST_F(BossFamilyShotsTest, BossesOfManyFamiliesOnTheBattleTab) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());

  GameViewModel& m = build();
  m.needsModeSelection.set(false);
  m.isFirstRun.set(false);
  frame = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(frame.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new battle::BattlefieldView(m, ArtworkStore::shared(), {media, clock}));
  present(*frame, {428, 640});
  for (const char* boss : {"Mammoth", "Storm Giant", "Tiger", "Crocodile", "Giant Bat", "Pit Fiend", "Knight",
                           "Night Hag", "Treant", "Fire Elemental", "Iron Golem", "Black Pudding", "Efreeti",
                           "Giant Owl", "Roc", "Cog Eye", "Ice Mephit", "Tyrannosaurus Rex", "Girallon",
                           "Adult Red Dragon", "Adult Gold Dragon",
                           "Baphomet", "Orcus", "Archmage", "Baba Yaga", "Zombie", "Lizardfolk", "Orb Stalker", "Otyugh",
                           "Banshee", "Hell Hound", "Phoenix", "Gray Ooze"}) {
    // The boss of level 1 in the roster, so the header names it too.
    std::vector<std::string> roster = m.encounterNames.peek();
    ASSERT_FALSE(roster.empty());
    roster[0] = boss;
    m.encounterNames.set(roster);
    m.bossLevel.set(1);
    FightStage stage = m.stage.peek();
    stage.name = boss;
    stage.level = 1;
    stage.isBoss = true;
    m.stage.set(stage);
    testing::runUntil(
        clock,
        [&] {
          rounds(1);
          return ArtworkStore::shared().isSceneReady(stage.level, boss);
        },
        20);
    rounds(40);
    std::string file = std::string("battle-boss-") + boss;
    std::replace(file.begin(), file.end(), ' ', '-');
    shot(file);
  }
}

}  // namespace
}  // namespace tarnwick
