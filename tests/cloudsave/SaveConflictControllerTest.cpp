// The save-conflict window's controller, through a recording window, in
// virtual time: when the window is made, rebuilt, brought forward and closed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cloudsave/SaveConflictController.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

// The window as the controller sees it: what was asked of it, and the
// player's close.
struct RecordingWindow final : SaveConflictWindowSeam {
  explicit RecordingWindow(SaveConflictController& c) : controller(c) {}
  void rebuildContent() override { ++rebuilds; }
  void bringForward() override {
    ++forwards;
    open = true;
  }
  void close() override {
    if (!open) return;
    open = false;
    controller.windowWillClose();
  }
  void playerCloses() { close(); }

  SaveConflictController& controller;
  int rebuilds = 0;
  int forwards = 0;
  bool open = false;
};

SaveConflict conflict(std::string id, std::int64_t raised = 0, std::int64_t localGold = 10) {
  SaveConflict c;
  c.id = std::move(id);
  c.raised = raised;
  c.local.summary.classic.gold = localGold;
  c.remote.deviceName = "Studio";
  return c;
}

class SaveConflictControllerTest : public ::testing::Test {
 protected:
  SaveConflictControllerTest()
      : controller(clock, [this](SaveConflictController& c) {
          ++windowsMade;
          auto made = std::make_unique<RecordingWindow>(c);
          window = made.get();
          return made;
        }) {}

  void attach() {
    controller.game = SaveConflictSource{&pending, &online, {}};
    controller.sync();
    clock.runUntilIdle();
  }
  void raise(std::optional<SaveConflict> value) {
    pending.set(std::move(value));
    clock.runUntilIdle();
  }

  ManualScheduler clock;
  Observable<std::optional<SaveConflict>> pending;
  Observable<bool> online{true};
  int windowsMade = 0;
  RecordingWindow* window = nullptr;
  SaveConflictController controller;
};

TEST_F(SaveConflictControllerTest, TheFirstConflictMakesTheWindowOnceAndLaterOnesReuseIt) {
  attach();
  EXPECT_EQ(windowsMade, 0) << "a launch without a conflict makes no window";

  pending.set(conflict("a"));
  EXPECT_EQ(windowsMade, 0) << "never inside the model's write";
  clock.runUntilIdle();
  ASSERT_EQ(windowsMade, 1);
  EXPECT_TRUE(window->open);
  EXPECT_EQ(window->rebuilds, 1);
  EXPECT_EQ(controller.shownID, "a");

  // Raised again while open: forward again, the same content (and selection).
  raise(conflict("a", 1));
  EXPECT_EQ(window->forwards, 2);
  EXPECT_EQ(window->rebuilds, 1);
  // Only the copies changed: forward again too.
  raise(conflict("a", 1, 99));
  EXPECT_EQ(window->forwards, 3);
  EXPECT_EQ(window->rebuilds, 1);

  // Another conflict: fresh content in the same window.
  raise(conflict("b"));
  EXPECT_EQ(windowsMade, 1);
  EXPECT_EQ(window->rebuilds, 2);
  EXPECT_EQ(controller.shownID, "b");

  // Settled: the window closes, nothing is remembered as dismissed.
  raise(std::nullopt);
  EXPECT_FALSE(window->open);
  EXPECT_FALSE(controller.dismissed);
  EXPECT_FALSE(controller.shownID);
  raise(conflict("c"));
  EXPECT_EQ(windowsMade, 1);
  EXPECT_TRUE(window->open);
}

TEST_F(SaveConflictControllerTest, AClosedConflictStaysAwayUntilItIsRaisedAgainOrReplaced) {
  attach();
  raise(conflict("a", 2));
  window->playerCloses();
  EXPECT_EQ(controller.dismissed, (SaveConflictController::Dismissal{"a", 2}));
  EXPECT_FALSE(controller.shownID);

  // The copies change but the id and the count stay: still closed.
  raise(conflict("a", 2, 500));
  EXPECT_FALSE(window->open);
  EXPECT_EQ(window->forwards, 1);

  // Raised again: open, with fresh content.
  raise(conflict("a", 3));
  EXPECT_TRUE(window->open);
  EXPECT_EQ(window->rebuilds, 2);
  EXPECT_FALSE(controller.dismissed);

  // Closed again, then replaced by another conflict: open and fresh.
  window->playerCloses();
  raise(conflict("b"));
  EXPECT_TRUE(window->open);
  EXPECT_EQ(window->rebuilds, 3);
}

TEST_F(SaveConflictControllerTest, AConflictSettledAfterACloseIsForgottenSoTheSameIdOpensAgain) {
  attach();
  raise(conflict("a"));
  window->playerCloses();
  ASSERT_TRUE(controller.dismissed);

  raise(std::nullopt);
  EXPECT_FALSE(controller.dismissed);
  raise(conflict("a"));
  EXPECT_TRUE(window->open);
  EXPECT_EQ(window->rebuilds, 2);
}

TEST_F(SaveConflictControllerTest, WithoutAGameSyncDoesNothingAndWatchesNothing) {
  controller.sync();
  pending.set(conflict("a"));
  clock.runUntilIdle();
  EXPECT_EQ(windowsMade, 0);

  // Given the game later, nothing happens until sync is called.
  controller.game = SaveConflictSource{&pending, &online, {}};
  pending.set(conflict("b"));
  clock.runUntilIdle();
  EXPECT_EQ(windowsMade, 0);
  controller.sync();
  EXPECT_EQ(windowsMade, 1);
}

TEST_F(SaveConflictControllerTest, AControllerThatIsGoneIgnoresAFollowUpAlreadyPosted) {
  auto shortLived = std::make_unique<SaveConflictController>(
      clock, [](SaveConflictController& c) { return std::make_unique<RecordingWindow>(c); });
  shortLived->game = SaveConflictSource{&pending, &online, {}};
  shortLived->sync();
  pending.set(conflict("a"));  // posts the follow-up
  shortLived.reset();
  clock.runUntilIdle();  // reaches nothing
  SUCCEED();
}

}  // namespace
}  // namespace tarnwick
