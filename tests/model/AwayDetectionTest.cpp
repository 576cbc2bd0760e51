// Away detection in the model: the reasons, the settling tick of leaving, the
// restart of the clock on return, the observers that feed them (with a fake
// desktop source), and the front-window reader monitoring follows.

#include <string>
#include <vector>

#include "ModelFixture.h"

namespace tarnwick::testing_model {
namespace {

class FakeAwayNotices final : public AwayNoticeSource {
 public:
  void start(Handler onNotice) override {
    if (running_) return;
    ++starts;
    handler = std::move(onNotice);
    running_ = true;
  }
  void stop() override {
    ++stops;
    running_ = false;
  }
  bool isRunning() const override { return running_; }
  void deliver(bool away, std::string_view reason) {
    if (running_) handler(AwayNotice{away, std::string(reason)});
  }

  int starts = 0;
  int stops = 0;
  Handler handler;

 private:
  bool running_ = false;
};

class AwayDetectionTest : public ModelTest {
 protected:
  // A wizard's game, whose idle seconds show which time counted.
  GameViewModel& game() {
    model.reset();
    for (const std::string& key : store.keys()) store.remove(key);
    store.setBool(kFirstRunCompleteKey, true);
    store.setString(kModeKey, "free");
    GameViewModel::Arguments args = arguments(&store);
    args.awayNotices = notices;
    GameViewModel& m = build(std::move(args));
    m.startClassicRush(RoguelikeHero::lookup("wizard"), false);
    return m;
  }
  double idleSeconds(const GameViewModel& m) const { return m.classicHeroStorage->idleSeconds; }

  std::shared_ptr<FakeAwayNotices> notices = std::make_shared<FakeAwayNotices>();
};

TEST_F(AwayDetectionTest, ALockSettlesTheTimeUpToItAndAnUnlockRestartsTheClock) {
  GameViewModel& m = game();
  const Date start = clock.now();
  m.startIdleClock();
  m.installAwayObservers();

  clock.advance(1);
  notices->deliver(true, awayReason::locked);
  EXPECT_DOUBLE_EQ(idleSeconds(m), 1);  // the settling tick
  EXPECT_EQ(m.lastIdleTick.peek(), start.addingSeconds(1));
  EXPECT_EQ(m.awayReasons.peek(), AwayReasonSet{"locked"});

  // Ticks while locked count nothing but still move the tick time.
  clock.advance(30);  // to 31 s; the last tick ran at 30 s
  EXPECT_DOUBLE_EQ(idleSeconds(m), 1);
  EXPECT_EQ(m.lastIdleTick.peek(), start.addingSeconds(30));

  notices->deliver(false, awayReason::locked);
  EXPECT_TRUE(m.awayReasons.peek().empty());
  EXPECT_EQ(m.lastIdleTick.peek(), start.addingSeconds(31));
  clock.advance(1.5);  // the tick at 32.5 s measures from the unlock
  EXPECT_DOUBLE_EQ(idleSeconds(m), 2.5);
}

TEST_F(AwayDetectionTest, ReasonsAreIndependentAndOnlyTheFirstSettlesAndOnlyTheLastRestarts) {
  GameViewModel& m = game();
  const Date t = clock.now();
  m.lastIdleTick.set(t);

  m.setAway(true, awayReason::asleep, t.addingSeconds(3));
  EXPECT_DOUBLE_EQ(idleSeconds(m), 3);
  m.setAway(true, awayReason::locked, t.addingSeconds(10));  // no second tick
  EXPECT_DOUBLE_EQ(idleSeconds(m), 3);
  EXPECT_EQ(m.lastIdleTick.peek(), t.addingSeconds(3));

  // Waking while still locked keeps the player away.
  m.setAway(false, awayReason::asleep, t.addingSeconds(20));
  EXPECT_EQ(m.awayReasons.peek(), AwayReasonSet{"locked"});
  EXPECT_EQ(m.lastIdleTick.peek(), t.addingSeconds(3));
  m.idleTick(t.addingSeconds(22));
  EXPECT_DOUBLE_EQ(idleSeconds(m), 3);

  m.setAway(false, awayReason::locked, t.addingSeconds(30));
  EXPECT_TRUE(m.awayReasons.peek().empty());
  EXPECT_EQ(m.lastIdleTick.peek(), t.addingSeconds(30));
  m.idleTick(t.addingSeconds(32));
  EXPECT_DOUBLE_EQ(idleSeconds(m), 5);
}

TEST_F(AwayDetectionTest, RepeatedAndUnmatchedNoticesChangeNothing) {
  GameViewModel& m = game();
  const Date t = clock.now();
  m.lastIdleTick.set(t);

  // A return whose leave never came: neither the reasons nor the tick time.
  m.setAway(false, awayReason::switched, t.addingSeconds(4));
  EXPECT_TRUE(m.awayReasons.peek().empty());
  EXPECT_EQ(m.lastIdleTick.peek(), t);

  // The same lock twice: one reason and one settling tick.
  m.setAway(true, awayReason::locked, t.addingSeconds(5));
  m.setAway(true, awayReason::locked, t.addingSeconds(9));
  EXPECT_EQ(m.awayReasons.peek(), AwayReasonSet{"locked"});
  EXPECT_DOUBLE_EQ(idleSeconds(m), 5);
  EXPECT_EQ(m.lastIdleTick.peek(), t.addingSeconds(5));
}

TEST_F(AwayDetectionTest, NoGapCountsWhileAnyReasonIsPresent) {
  for (std::string_view reason : {awayReason::locked, awayReason::asleep, awayReason::switched}) {
    SCOPED_TRACE(reason);
    GameViewModel& m = game();
    const Date t = clock.now();
    m.lastIdleTick.set(t);
    m.setAway(true, reason, t);
    for (int i = 1; i <= 4; ++i) m.idleTick(t.addingSeconds(2.5 * i));
    EXPECT_EQ(idleSeconds(m), 0);
  }
}

TEST_F(AwayDetectionTest, EveryNoticeOfReturnReChecksInputAccess) {
  store.setBool(kFirstRunCompleteKey, true);
  GameViewModel::Arguments args = arguments(&store);
  args.awayNotices = notices;
  int checks = 0;
  args.keyboardAccessCheck = [&checks] {
    ++checks;
    return false;
  };
  GameViewModel& m = build(std::move(args));
  m.installAwayObservers();

  notices->deliver(true, awayReason::locked);
  EXPECT_EQ(checks, 0);
  notices->deliver(false, awayReason::asleep);  // a wake whose sleep never came
  EXPECT_EQ(checks, 1);
  notices->deliver(false, awayReason::locked);
  EXPECT_EQ(checks, 2);
}

TEST_F(AwayDetectionTest, ObserversInstallOnceAndAFreshSetAfterRemoval) {
  GameViewModel& m = game();
  m.installAwayObservers();
  m.installAwayObservers();
  EXPECT_EQ(notices->starts, 1);
  EXPECT_TRUE(m.awayObserversInstalled.peek());

  m.removeAwayObservers();
  EXPECT_EQ(notices->stops, 1);
  EXPECT_FALSE(m.awayObserversInstalled.peek());
  notices->deliver(true, awayReason::locked);  // nobody listens any more
  EXPECT_TRUE(m.awayReasons.peek().empty());

  m.installAwayObservers();
  EXPECT_EQ(notices->starts, 2);
  notices->deliver(true, awayReason::locked);
  EXPECT_EQ(m.awayReasons.peek(), AwayReasonSet{"locked"});
}

TEST_F(AwayDetectionTest, ANoticeAfterTheModelIsGoneDoesNothing) {
  game().installAwayObservers();
  const AwayNoticeSource::Handler handler = notices->handler;
  model.reset();
  handler(AwayNotice{true, "locked"});
  handler(AwayNotice{false, "locked"});
}

TEST_F(AwayDetectionTest, WithoutSourcesNothingIsInstalledAndNoFrontWindowIsKnown) {
  store.setBool(kFirstRunCompleteKey, true);
  GameViewModel& m = build();
  m.installAwayObservers();
  m.startFrontWindowObserver();
  EXPECT_FALSE(m.awayObserversInstalled.peek());
  m.removeAwayObservers();
  EXPECT_EQ(m.readFrontWindow(), std::nullopt);
}

TEST_F(AwayDetectionTest, TheFrontWindowIsReadOnlyWhileMonitoringFollowsIt) {
  store.setBool(kFirstRunCompleteKey, true);
  GameViewModel::Arguments args = arguments(&store);
  args.awayNotices = notices;
  int reads = 0;
  args.frontWindow = [&reads] {
    ++reads;
    return std::optional<FrontWindow>(FrontWindow{"org.example.Editor", 42});
  };
  GameViewModel& m = build(std::move(args));
  ASSERT_TRUE(m.monitoringHooks.readFrontWindow);
  EXPECT_EQ(m.monitoringHooks.readFrontWindow(), std::nullopt);
  EXPECT_EQ(reads, 0);

  // Monitoring starts the clock, the away observers and the front window
  // through this concern's hooks, and stops them again.
  m.startMonitoring();
  EXPECT_TRUE(m.idleClockTask.peek());
  EXPECT_EQ(notices->starts, 1);
  EXPECT_EQ(m.monitoringHooks.readFrontWindow(), (FrontWindow{"org.example.Editor", 42}));
  EXPECT_EQ(reads, 1);

  m.stopMonitoring();
  EXPECT_FALSE(m.idleClockTask.peek());
  EXPECT_EQ(notices->stops, 1);
  EXPECT_EQ(m.monitoringHooks.readFrontWindow(), std::nullopt);
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace tarnwick::testing_model
