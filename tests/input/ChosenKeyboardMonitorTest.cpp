#include "input/ChosenKeyboardMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarnwick {
namespace {

// A reader that counts its starts and stops and sends what a test gives it.
struct FakeReader final : KeyboardMonitoring {
  int starts = 0;
  int stops = 0;
  bool canStart = true;
  bool running = false;

  bool isMonitoringGestures() const override { return running; }
  bool start() override {
    ++starts;
    running = canStart;
    return running;
  }
  void stop() override {
    ++stops;
    running = false;
  }
};

InputEvent key(std::uint16_t code) {
  InputEvent event;
  event.keyCode = code;
  return event;
}

TEST(ChosenKeyboardMonitor, TheReaderIsMadeOnceAtTheFirstStartAndNotByStoppingOrAskingBefore) {
  int made = 0;
  auto reader = std::make_shared<FakeReader>();
  ChosenKeyboardMonitor monitor([&]() -> std::shared_ptr<KeyboardMonitoring> {
    ++made;
    return reader;
  });
  monitor.stop();
  EXPECT_FALSE(monitor.isMonitoringGestures());
  EXPECT_FALSE(monitor.isChosen());
  EXPECT_EQ(made, 0);

  EXPECT_TRUE(monitor.start());
  EXPECT_TRUE(monitor.isMonitoringGestures());
  monitor.stop();
  EXPECT_TRUE(monitor.start());
  EXPECT_EQ(made, 1);
  EXPECT_EQ(reader->starts, 2);
  EXPECT_EQ(reader->stops, 1);

  reader->canStart = false;
  monitor.stop();
  EXPECT_FALSE(monitor.start()) << "a reader that cannot start is reported as not running";
}

TEST(ChosenKeyboardMonitor, EveryEventReachesTheCallbackSetLastWhetherSetBeforeOrAfterTheReaderWasMade) {
  auto reader = std::make_shared<FakeReader>();
  ChosenKeyboardMonitor monitor([&] { return reader; });
  std::vector<int> keys;
  std::vector<int> clicks;
  std::vector<GestureKind> gestures;
  monitor.onKey = [&](const InputEvent& event) { keys.push_back(event.keyCode); };
  monitor.onClick = [&](const InputEvent& event) { clicks.push_back(event.keyCode); };
  ASSERT_TRUE(monitor.start());

  reader->onKey(key(30));
  reader->onClick(key(1));
  // No gesture callback yet: the event is dropped, not a crash.
  reader->onGesture(false, GestureKind::scroll);

  // The model sets its callbacks again before each start.
  monitor.onKey = [&](const InputEvent& event) { keys.push_back(1000 + event.keyCode); };
  monitor.onGesture = [&](bool, GestureKind kind) { gestures.push_back(kind); };
  reader->onKey(key(31));
  reader->onGesture(true, GestureKind::gesture);

  EXPECT_EQ(keys, (std::vector<int>{30, 1031}));
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_EQ(gestures, (std::vector<GestureKind>{GestureKind::gesture}));
}

TEST(ChosenKeyboardMonitor, AMakerThatGivesNoReaderLeavesAMonitorThatNeverRuns) {
  int made = 0;
  ChosenKeyboardMonitor monitor([&]() -> std::shared_ptr<KeyboardMonitoring> {
    ++made;
    return nullptr;
  });
  EXPECT_FALSE(monitor.start());
  EXPECT_FALSE(monitor.start());
  monitor.stop();
  EXPECT_FALSE(monitor.isMonitoringGestures());
  EXPECT_TRUE(monitor.isChosen());
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace tarnwick
