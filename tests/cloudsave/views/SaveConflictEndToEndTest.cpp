// A real conflict between two installs of one account, through the test game
// server, shown in the save-conflict window and settled with its buttons:
// the window opens for the computer whose copy conflicts, keeping the other
// copy closes it, and both installs then hold the kept copy.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <memory>

#include "app/AppTestSupport.h"
#include "cloudsave/SaveSyncService.h"
#include "cloudsave/views/SaveConflictWindow.h"
#include "common/ScopedEnv.h"
#include "common/SharedArtworkOnClock.h"
#include "common/TempDir.h"
#include "cloudsave/CloudSaveInstall.h"
#include "model/GameViewModel.h"
#include "server/GameServerFixture.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {
namespace {

class SaveConflictEndToEndTest : public testing::GameServerFixture {
 protected:
  using Install = testing::CloudSaveInstall;

  void SetUp() override {
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    testing::bindSharedArtwork(clock);
    token = game.addPlayer("Rowan");
  }
  void TearDown() override {
    window.reset();
    pump([] { return false; }, 0.1);
    first.model.reset();
    second.model.reset();
    testing::releaseSharedArtwork();
    HeroWardrobe::resetSharedForTesting();
    Scheduler::setMain(nullptr);
  }

  // An install that knows the account and has played to `level`.
  GameViewModel& install(Install& at, std::int64_t level) {
    at.tokens->save(token);
    return at.start(makeService(&at.store, at.tokens), clock, level);
  }
  // Qt's events and the virtual clock's work, while transfers run.
  bool pump(const std::function<bool()>& done, double seconds = 10) {
    return testing::runUntil(
        clock,
        [&] {
          QCoreApplication::processEvents();
          return done();
        },
        seconds);
  }

  std::string token;
  testing::TempDir dataHome;
  testing::ScopedEnv dataHomeVariable{"XDG_DATA_HOME", dataHome.path().string()};
  Install first;
  Install second;
  std::unique_ptr<SaveConflictWindow> window;
};

TEST_F(SaveConflictEndToEndTest, TheSecondComputerSeesTheConflictAndKeepsTheOtherCopy) {
  GameViewModel& a = install(first, 12);
  ASSERT_TRUE(pump([&] { return a.saveSync && !a.saveSync->dirtyFlag() && game.saves.copyFor(token).has_value(); }));
  const std::int64_t gold = a.gold.peek();

  GameViewModel& b = install(second, 4);
  window = std::make_unique<SaveConflictWindow>();
  window->game = &b;
  window->sync();
  ASSERT_TRUE(pump([&] { return window->window() && window->window()->isVisible(); }));
  SaveConflictView* chooser = window->view();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->card(SaveConflictChoice::keepOtherMac)->accessibleName().contains("Classic level 12"));
  EXPECT_TRUE(chooser->card(SaveConflictChoice::keepThisMac)->accessibleName().contains("Classic level 4"));

  chooser->card(SaveConflictChoice::keepOtherMac)->click();
  chooser->findChild<QAbstractButton*>("keepButton")->click();
  ASSERT_TRUE(pump([&] { return !b.saveConflict.peek(); }));
  pump([] { return false; }, 0.2);
  EXPECT_FALSE(window->window()->isVisible());
  EXPECT_EQ(b.bossLevel.peek(), 12);
  EXPECT_EQ(b.gold.peek(), gold);
  EXPECT_EQ(a.bossLevel.peek(), 12);
}

}  // namespace
}  // namespace tarnwick
