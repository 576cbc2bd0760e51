#include <gtest/gtest.h>

#include <vector>

#include "model/senses/AwayReasons.h"

namespace tarnwick {
namespace {

// Plays notices through the bookkeeping as the model does, logging the
// settling ticks and clock restarts it asks for.
struct AwayModel {
  AwayReasonSet reasons;
  std::vector<std::string> log;

  void notice(bool away, std::string_view reason) {
    const AwayChange change = planAwayChange(reasons, away, reason);
    if (!change.changes) {
      log.push_back("ignored");
      return;
    }
    if (change.settleFirst) log.push_back("tick");
    reasons = change.reasons;
    if (change.restartsClock) log.push_back("restart");
  }
};

TEST(AwayReasonsTest, LockingSettlesOnceAndUnlockingRestartsTheClock) {
  AwayModel model;
  model.notice(true, awayReason::locked);
  model.notice(true, awayReason::locked);  // the same notice twice
  EXPECT_EQ(model.reasons, AwayReasonSet{"locked"});
  model.notice(false, awayReason::locked);
  EXPECT_TRUE(model.reasons.empty());
  EXPECT_EQ(model.log, (std::vector<std::string>{"tick", "ignored", "restart"}));
}

TEST(AwayReasonsTest, ReasonsAreIndependentAndOnlyTheLastReturnRestarts) {
  AwayModel model;
  model.notice(true, awayReason::locked);
  model.notice(true, awayReason::asleep);  // only adds its reason
  model.notice(false, awayReason::asleep);  // woke while still locked: still away
  EXPECT_EQ(model.reasons, AwayReasonSet{"locked"});
  model.notice(true, awayReason::switched);
  model.notice(false, awayReason::locked);
  model.notice(false, awayReason::switched);
  EXPECT_EQ(model.log, (std::vector<std::string>{"tick", "restart"}));
  EXPECT_TRUE(model.reasons.empty());
}

TEST(AwayReasonsTest, AReturnWhoseLeaveNeverCameChangesNothing) {
  AwayModel model;
  model.notice(false, awayReason::asleep);
  EXPECT_EQ(model.log, (std::vector<std::string>{"ignored"}));
  model.notice(true, awayReason::switched);
  model.notice(false, awayReason::locked);
  EXPECT_EQ(model.reasons, AwayReasonSet{"switched"});
  EXPECT_EQ(model.log, (std::vector<std::string>{"ignored", "tick", "ignored"}));
}

TEST(AwaySignalBookTest, SignalsFoldIntoTheirReasons) {
  struct Step {
    AwaySignal signal;
    bool on;
    std::optional<AwayNotice> expected;
  };
  using S = AwaySignal;
  const std::string locked(awayReason::locked), asleep(awayReason::asleep),
      switched(awayReason::switched);
  const std::vector<Step> steps = {
      // Sleep and the screen saver both keep the displays asleep.
      {S::screenSaverActive, true, AwayNotice{true, asleep}},
      {S::preparingForSleep, true, std::nullopt},
      {S::preparingForSleep, false, std::nullopt},  // woke, saver still on
      {S::screenSaverActive, false, AwayNotice{false, asleep}},
      // A lock request and the locked hint tell one story; the latest wins,
      // so an unlock by password (hint only) ends a requested lock.
      {S::lockRequested, true, AwayNotice{true, locked}},
      {S::lockedHint, true, std::nullopt},
      {S::lockedHint, false, AwayNotice{false, locked}},
      {S::lockRequested, false, AwayNotice{false, locked}},  // passed on, ignored by the model
      // Another user takes the seat, and ours comes back.
      {S::sessionInactive, true, AwayNotice{true, switched}},
      {S::sessionInactive, true, std::nullopt},
      {S::sessionInactive, false, AwayNotice{false, switched}},
  };
  AwaySignalBook book;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(book.apply(steps[i].signal, steps[i].on), steps[i].expected) << "step " << i;
  }
  EXPECT_FALSE(book.holds(awayReason::asleep));
}

TEST(AwayNoticeTest, OnlyReturnsEndAnAwaySpell) {
  EXPECT_TRUE((AwayNotice{false, "locked"}).endsAwaySpell());
  EXPECT_FALSE((AwayNotice{true, "asleep"}).endsAwaySpell());
}

}  // namespace
}  // namespace tarnwick
