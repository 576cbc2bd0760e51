// Opening the status window by itself, in virtual time, against a status item
// that shows up when the test says so.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ManualScheduler.h"
#include "ui/shell/PopoverOpening.h"

namespace tarnwick::shell {
namespace {

constexpr double kStart = 1000;  // ManualScheduler's first uptime

class FakeButton final : public StatusButton {
 public:
  explicit FakeButton(const ManualScheduler& clock) : clock_(clock) {}

  double shownFrom = 0;  // the uptime from which the item is on screen
  bool windowOpen = false;
  bool active = false;
  mutable std::vector<double> looks;  // seconds after the start at which the item was looked for
  std::vector<double> clicks;

  bool isShown() const override {
    looks.push_back(clock_.uptime() - kStart);
    return clock_.uptime() >= shownFrom;
  }
  bool isWindowOpen() const override { return windowOpen; }
  bool isApplicationActive() const override { return active; }
  void click() override {
    clicks.push_back(clock_.uptime() - kStart);
    windowOpen = !windowOpen;
  }

 private:
  const ManualScheduler& clock_;
};

class PopoverOpeningTest : public ::testing::Test {
 protected:
  bool autoOpened() const { return store.boolValue(kPopoverAutoOpenedKey).value_or(false); }

  ManualScheduler clock;
  MemoryPreferencesStore store;
  FakeButton button{clock};
};

TEST_F(PopoverOpeningTest, FirstRunOpenOnceClicksTheItemAfterALittleWhileAndNeverAgain) {
  autoOpenPopoverOnce(button, store, clock);
  clock.advance(0.79);
  EXPECT_TRUE(button.looks.empty());
  clock.advance(0.01);
  ASSERT_EQ(button.clicks.size(), 1u);
  EXPECT_NEAR(button.clicks[0], 0.8, 1e-9);
  EXPECT_TRUE(autoOpened());

  // A later launch that still counts as a first run schedules nothing.
  button.windowOpen = false;
  autoOpenPopoverOnce(button, store, clock);
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  clock.advance(10);
  EXPECT_EQ(button.clicks.size(), 1u);
}

TEST_F(PopoverOpeningTest, AnItemThatShowsUpLateIsFoundOnALaterTry) {
  button.shownFrom = kStart + 2.0;
  autoOpenPopoverOnce(button, store, clock);
  clock.advance(10);
  ASSERT_EQ(button.looks.size(), 4u);
  EXPECT_NEAR(button.looks[0], 0.8, 1e-9);
  EXPECT_NEAR(button.looks[1], 1.3, 1e-9);
  EXPECT_NEAR(button.looks[2], 1.8, 1e-9);
  EXPECT_NEAR(button.looks[3], 2.3, 1e-9);
  ASSERT_EQ(button.clicks.size(), 1u);
  EXPECT_TRUE(autoOpened());
}

TEST_F(PopoverOpeningTest, FirstRunOpenNeitherClosesAnOpenWindowNorClicksWhileTheGameIsActive) {
  for (bool windowOpen : {true, false}) {
    SCOPED_TRACE(windowOpen ? "window open" : "game active");
    store.remove(kPopoverAutoOpenedKey);
    button.clicks.clear();
    button.windowOpen = windowOpen;
    button.active = !windowOpen;
    autoOpenPopoverOnce(button, store, clock);
    clock.advance(5);
    EXPECT_TRUE(button.clicks.empty());
    EXPECT_TRUE(autoOpened()) << "the item was found, so the first-run open is spent";
  }
}

TEST_F(PopoverOpeningTest, FirstRunOpenGivesUpAfterNineTriesWithoutSpendingItself) {
  button.shownFrom = kStart + 3600;
  autoOpenPopoverOnce(button, store, clock);
  clock.advance(60);
  EXPECT_EQ(button.looks.size(), 9u);
  EXPECT_NEAR(button.looks.back(), 0.8 + 8 * 0.5, 1e-9);
  EXPECT_FALSE(autoOpened());
  EXPECT_TRUE(button.clicks.empty());
}

TEST_F(PopoverOpeningTest, OpenPopoverTriesAtOnceAndRetriesEightTimes) {
  button.shownFrom = kStart + 3600;
  openPopover(button, clock);
  EXPECT_EQ(button.looks, std::vector<double>{0});
  clock.advance(60);
  EXPECT_EQ(button.looks.size(), 9u);
  EXPECT_NEAR(button.looks.back(), 4.0, 1e-9);
  EXPECT_FALSE(store.contains(kPopoverAutoOpenedKey));

  // Found: it clicks unless the window is open; being active plays no part.
  button.shownFrom = 0;
  button.active = true;
  openPopover(button, clock);
  ASSERT_EQ(button.clicks.size(), 1u);
  EXPECT_NEAR(button.clicks[0], 60, 1e-9);
  openPopover(button, clock);
  EXPECT_EQ(button.clicks.size(), 1u);
}

TEST_F(PopoverOpeningTest, RetriesForAGoneItemDoNothing) {
  auto gone = std::make_unique<FakeButton>(clock);
  gone->shownFrom = kStart + 3600;
  autoOpenPopoverOnce(*gone, store, clock);
  openPopover(*gone, clock);
  gone.reset();
  clock.advance(60);  // would touch the destroyed item if the retries held it
  EXPECT_FALSE(autoOpened());
}

}  // namespace
}  // namespace tarnwick::shell
