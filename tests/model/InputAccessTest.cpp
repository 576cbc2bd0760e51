// Input access and monitoring: the access check, the monitor's start and
// stop, the permission poll, the own-window monitor, the activation observer,
// the keyboard test and the teardown, over fake sources in virtual time.

#include <string>
#include <vector>

#include "InputAccessFixture.h"

namespace tarnwick::testing_model {
namespace {

using State = KeyboardTestState;

class InputAccessTest : public InputModelTest {};

TEST_F(InputAccessTest, LaunchWithoutAccessPollsAndALaterGrantStartsTheMonitorWithinTwoSeconds) {
  access = false;
  GameViewModel& m = game();
  m.startMonitoring();
  clock.runUntilIdle();

  EXPECT_FALSE(m.hasKeyboardAccess.peek());
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_EQ(monitor->starts, 0);
  EXPECT_TRUE(m.permissionCheckTask.peek());
  // Access was never granted in this process: nothing was lost.
  EXPECT_EQ(captures("input_access_lost"), 0u);
  EXPECT_EQ(captures("onboarding_permissionGranted"), 0u);
  // Local input is watched regardless.
  EXPECT_EQ(local->handlers.size(), 1u);
  EXPECT_EQ(local->lastMask, kLocalEventMask);
  EXPECT_EQ(activations->handlers.size(), 1u);

  clock.advance(2);  // one poll without access
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_TRUE(m.permissionCheckTask.peek());

  access = true;
  clock.advance(1.9);
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  clock.advance(0.1);
  EXPECT_TRUE(m.hasKeyboardAccess.peek());
  EXPECT_TRUE(m.keyboardMonitorRunning.peek());
  EXPECT_EQ(monitor->starts, 1);
  EXPECT_FALSE(m.permissionCheckTask.peek());
  EXPECT_EQ(captures("onboarding_permissionGranted"), 1u);

  // The poll ended itself: no more checks.
  const int checks = accessChecks;
  clock.advance(30);
  EXPECT_EQ(accessChecks, checks);
  // Only the idle clock's sleep is left armed.
  EXPECT_TRUE(m.idleClockTask.peek());
  EXPECT_EQ(clock.armedTimerCount(), 1u);
}

TEST_F(InputAccessTest, LosingAccessWhileRunningIsReportedOnceAndForgetsTheVerification) {
  GameViewModel& m = monitoring();
  ASSERT_TRUE(m.keyboardMonitorRunning.peek());
  EXPECT_FALSE(m.permissionCheckTask.peek());
  backgroundKey(letterA());
  ASSERT_TRUE(m.hasVerifiedBackgroundInput.peek());
  m.startKeyboardTest();
  ASSERT_EQ(m.keyboardTestState.peek(), State::waiting);

  access = false;
  m.refreshKeyboardMonitoring();  // as at the end of an away period
  EXPECT_EQ(captures("input_access_lost"), 1u);
  EXPECT_FALSE(m.hasKeyboardAccess.peek());
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_FALSE(monitor->running);
  EXPECT_FALSE(m.hasVerifiedBackgroundInput.peek());
  EXPECT_EQ(m.keyboardTestState.peek(), State::timedOut);
  EXPECT_FALSE(m.keyboardTestTask.peek());
  EXPECT_TRUE(m.permissionCheckTask.peek());

  // Still missing at the next checks: nothing more is sent.
  m.refreshKeyboardMonitoring();
  clock.advance(6);
  EXPECT_EQ(captures("input_access_lost"), 1u);

  // Keys queued in the monitor no longer count.
  const std::int64_t presses = m.keyStatistics.totalPresses().peek();
  monitor->key(letterA());
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), presses);
}

TEST_F(InputAccessTest, AMonitorThatCannotStartIsReportedOnceAndPollingGoesOn) {
  monitor->canStart = false;
  GameViewModel& m = monitoring();
  EXPECT_TRUE(m.hasKeyboardAccess.peek());
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_TRUE(m.tapFailureReported.peek());
  EXPECT_EQ(captures("input_tap_failed"), 1u);
  EXPECT_TRUE(m.permissionCheckTask.peek());

  clock.advance(2);
  clock.advance(2);
  EXPECT_EQ(monitor->starts, 3);
  EXPECT_EQ(captures("input_tap_failed"), 1u);
  m.restartKeyboardMonitoring();
  EXPECT_EQ(captures("input_tap_failed"), 1u);

  monitor->canStart = true;
  clock.advance(2);
  EXPECT_TRUE(m.keyboardMonitorRunning.peek());
  EXPECT_FALSE(m.permissionCheckTask.peek());
}

TEST_F(InputAccessTest, AnalyticsTurnedOffSendsNeitherReport) {
  standard->setBool(kAnalyticsEnabledKey, false);
  monitor->canStart = false;
  GameViewModel& m = monitoring();
  access = false;
  m.refreshKeyboardMonitoring();
  EXPECT_EQ(captures("input_tap_failed"), 0u);
  EXPECT_EQ(captures("input_access_lost"), 0u);
  // The failure still counts as reported for this process.
  EXPECT_TRUE(m.tapFailureReported.peek());
}

TEST_F(InputAccessTest, StartingTwiceInstallsOneObserverAndOneLocalMonitor) {
  GameViewModel& m = monitoring();
  m.startMonitoring();
  clock.runUntilIdle();
  EXPECT_EQ(local->installs, 1);
  EXPECT_EQ(activations->installs, 1);
  EXPECT_EQ(local->handlers.size(), 1u);
  EXPECT_EQ(activations->handlers.size(), 1u);
  EXPECT_TRUE(m.keyboardMonitorRunning.peek());
}

TEST_F(InputAccessTest, ARefusedLocalMonitorIsStoredEmptyAndTheNextRestartTriesAgain) {
  local->refuse = true;
  GameViewModel& m = monitoring();
  EXPECT_FALSE(m.localMonitor.peek());

  local->refuse = false;
  m.restartKeyboardMonitoring();
  EXPECT_TRUE(m.localMonitor.peek());
  EXPECT_EQ(local->handlers.size(), 1u);
  EXPECT_TRUE(local->removed.empty());
}

TEST_F(InputAccessTest, RestartReplacesTheLocalMonitorAndResetsAFinishedTestButNotAWaitingOne) {
  GameViewModel& m = monitoring();
  const std::uint64_t first = *m.localMonitor.peek();
  m.startKeyboardTest();
  backgroundKey(letterA());
  ASSERT_EQ(m.keyboardTestState.peek(), State::passed);

  m.restartKeyboardMonitoring();
  EXPECT_EQ(m.keyboardTestState.peek(), State::idle);
  EXPECT_EQ(local->removed, std::vector<std::uint64_t>{first});
  ASSERT_TRUE(m.localMonitor.peek());
  EXPECT_NE(*m.localMonitor.peek(), first);
  EXPECT_EQ(local->handlers.size(), 1u);
  EXPECT_FALSE(m.hasVerifiedBackgroundInput.peek());
  EXPECT_EQ(monitor->stops, 1);
  EXPECT_TRUE(m.keyboardMonitorRunning.peek());  // started again by the refresh

  m.startKeyboardTest();
  m.restartKeyboardMonitoring();
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);
  EXPECT_TRUE(m.keyboardTestTask.peek());
  clock.advance(45);
  EXPECT_EQ(m.keyboardTestState.peek(), State::timedOut);

  m.restartKeyboardMonitoring();
  EXPECT_EQ(m.keyboardTestState.peek(), State::idle);
}

TEST_F(InputAccessTest, TheKeyboardTestTimesOutAfterFortyFiveSecondsAndARestartRestartsTheTimer) {
  GameViewModel& m = monitoring();
  m.startKeyboardTest();
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);
  clock.advance(30);
  m.startKeyboardTest();  // again while waiting: the 45 s start over
  clock.advance(44.9);
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);
  clock.advance(0.1);
  EXPECT_EQ(m.keyboardTestState.peek(), State::timedOut);
  EXPECT_FALSE(m.keyboardTestTask.peek());
  m.expireKeyboardTest();  // nothing left to expire
  EXPECT_EQ(m.keyboardTestState.peek(), State::timedOut);
}

TEST_F(InputAccessTest, TheKeyboardTestNeedsARunningMonitorAndPassesWithTheFirstRealKey) {
  access = false;
  GameViewModel& m = monitoring();
  m.startKeyboardTest();
  EXPECT_EQ(m.keyboardTestState.peek(), State::idle);
  EXPECT_FALSE(m.keyboardTestTask.peek());

  access = true;
  m.startKeyboardTest();  // refreshes first, so the grant is seen
  ASSERT_EQ(m.keyboardTestState.peek(), State::waiting);

  // A modifier release and a held key prove nothing.
  backgroundKey(shiftUp());
  backgroundKey(letterA(0, true));
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);
  EXPECT_FALSE(m.hasVerifiedBackgroundInput.peek());
  EXPECT_EQ(captures("onboarding_firstBackgroundKey"), 0u);

  backgroundKey(shiftDown());
  EXPECT_EQ(m.keyboardTestState.peek(), State::passed);
  EXPECT_FALSE(m.keyboardTestTask.peek());
  EXPECT_TRUE(m.hasVerifiedBackgroundInput.peek());
  EXPECT_EQ(captures("onboarding_firstBackgroundKey"), 1u);

  // A second test passes again although input is verified already; the
  // milestone stays recorded once.
  m.startKeyboardTest();
  backgroundKey(letterA());
  EXPECT_EQ(m.keyboardTestState.peek(), State::passed);
  EXPECT_EQ(captures("onboarding_firstBackgroundKey"), 1u);
  clock.advance(60);
  EXPECT_EQ(m.keyboardTestState.peek(), State::passed);
}

TEST_F(InputAccessTest, StopRemovesAndCancelsEverythingInOrderAndLeavesTheTestAsItWas) {
  std::vector<std::string> calls;
  GameViewModel& m = game();
  auto note = [&calls](std::string name) { return [&calls, name] { calls.push_back(name); }; };
  m.monitoringHooks.startIdleClock = note("startIdleClock");
  m.monitoringHooks.stopIdleClock = note("stopIdleClock");
  m.monitoringHooks.installAwayObservers = note("installAwayObservers");
  m.monitoringHooks.removeAwayObservers = note("removeAwayObservers");
  m.monitoringHooks.startFrontWindowObserver = note("startFrontWindowObserver");
  m.monitoringHooks.stopFrontWindowObserver = note("stopFrontWindowObserver");
  m.startMonitoring();
  EXPECT_EQ(calls, (std::vector<std::string>{"startIdleClock", "installAwayObservers", "startFrontWindowObserver"}));
  m.startKeyboardTest();
  ASSERT_EQ(m.keyboardTestState.peek(), State::waiting);

  calls.clear();
  m.stopMonitoring();
  EXPECT_EQ(calls, (std::vector<std::string>{"removeAwayObservers", "stopFrontWindowObserver", "stopIdleClock"}));
  EXPECT_TRUE(activations->handlers.empty());
  EXPECT_TRUE(local->handlers.empty());
  EXPECT_FALSE(m.appSwitchObserver.peek());
  EXPECT_FALSE(m.localMonitor.peek());
  EXPECT_FALSE(monitor->running);
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_FALSE(m.keyboardTestTask.peek());
  EXPECT_FALSE(m.permissionCheckTask.peek());
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);

  // Nothing reaches the model any more, and nothing is scheduled.
  m.startClassicRush(RoguelikeHero::lookup("wizard"), false);
  frontWindow = FrontWindow{"org.example.Editor", 3};
  monitor->key(letterA());
  monitor->click(leftClick(5));
  monitor->gesture(GestureKind::scroll);
  activations->activate("org.example.Editor");
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
  EXPECT_FALSE(m.focusMayHaveMoved.peek());
  const int checks = accessChecks;
  clock.advance(120);
  EXPECT_EQ(accessChecks, checks);
  EXPECT_EQ(m.keyboardTestState.peek(), State::waiting);
}

TEST_F(InputAccessTest, StopCancelsARunningPermissionPoll) {
  access = false;
  GameViewModel& m = monitoring();
  ASSERT_TRUE(m.permissionCheckTask.peek());
  m.stopMonitoring();
  EXPECT_FALSE(m.permissionCheckTask.peek());
  const int checks = accessChecks;
  access = true;
  clock.advance(10);
  EXPECT_EQ(accessChecks, checks);
  EXPECT_EQ(monitor->starts, 0);
}

TEST_F(InputAccessTest, CallbacksAndTheProbeOutliveTheModelHarmlessly) {
  GameViewModel& m = monitoring();
  const auto probe = m.keyboardAccessProbe();
  access = false;
  m.refreshKeyboardMonitoring();
  EXPECT_FALSE(probe());
  m.startMonitoring();
  model.reset();

  EXPECT_TRUE(probe());
  monitor->key(letterA());
  monitor->click(leftClick(1));
  monitor->gesture(GestureKind::gesture);
  EXPECT_EQ(local->deliver(letterA()), LocalEventFate::pass);
  activations->activate("org.example.Editor");
  clock.advance(10);  // the poll went with the model
}

TEST_F(InputAccessTest, AModelWithoutAMonitorOrAccessCheckCapturesNothingAndReportsNothing) {
  GameViewModel& m = build();
  m.startMonitoring();
  clock.advance(4);
  EXPECT_FALSE(m.hasKeyboardAccess.peek());
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
  EXPECT_FALSE(m.localMonitor.peek());
  EXPECT_FALSE(m.appSwitchObserver.peek());
  EXPECT_EQ(captures("input_tap_failed"), 0u);
  m.stopMonitoring();
  EXPECT_FALSE(m.permissionCheckTask.peek());
}

}  // namespace
}  // namespace tarnwick::testing_model
