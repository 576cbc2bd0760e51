#include <gtest/gtest.h>

#include <QWidget>

#include "app/AppTestSupport.h"
#include "model/ModelFixture.h"
#include "support/WindowVisibility.h"
#include "ui/shell/WindowOnScreen.h"

namespace tarnwick::shell {
namespace {

struct WindowOnScreenTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
    resetWindowVisibilityForTesting();
  }
  void TearDown() override {
    resetWindowVisibilityForTesting();
    testing_model::ModelTest::TearDown();
  }
};

TEST_F(WindowOnScreenTest, TheModelIsOnScreenWhileAnyTrackedWindowIsShown) {
  GameViewModel& m = build();
  m.setOnScreen(false);
  QWidget status, other;
  WindowOnScreen first(status, m, "status");
  WindowOnScreen second(other, m, "other");

  const std::int64_t pulse = m.runPulse.peek();
  status.show();
  EXPECT_TRUE(m.isOnScreen());
  // Coming on screen makes the live views catch up at once.
  EXPECT_EQ(m.runPulse.peek(), pulse + 1);
  other.show();
  status.hide();
  EXPECT_TRUE(m.isOnScreen());
  other.hide();
  EXPECT_FALSE(m.isOnScreen());
}

TEST_F(WindowOnScreenTest, AReportCorrectsAFlagSetWithoutAsking) {
  GameViewModel& m = build();
  QWidget status;
  WindowOnScreen tracker(status, m, "status");
  status.show();
  m.setOnScreen(false);  // the launch's "no window is open yet"
  tracker.report();
  EXPECT_TRUE(m.isOnScreen());
}

}  // namespace
}  // namespace tarnwick::shell
