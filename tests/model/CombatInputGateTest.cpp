#include <limits>

#include "ModelFixture.h"
#include "classic/CombatInputGate.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing_model {
namespace {

class CombatInputGateTest : public ModelTest {
 protected:
  GameViewModel& game() {
    store.setBool(kFirstRunCompleteKey, true);
    GameViewModel& m = build();
    m.roguelikeRoll = [] { return 0.5; };
    m.swingRoll = [] { return 0.5; };
    return m;
  }
  static void attack(GameViewModel& m, double uptime, bool isAutoRepeat = false) {
    m.registerAttack(isAutoRepeat, "A", false, false, uptime);
  }
};

TEST_F(CombatInputGateTest, TwentyAttacksInASecondThenTheWindowRolls) {
  GameViewModel& m = game();
  for (int i = 0; i < 20; ++i) attack(m, 1000.0 + 0.05 * i);
  EXPECT_EQ(m.totalAttacks.peek(), 20);
  EXPECT_EQ(m.inputGate.peek().acceptedTimes().size(), 20u);

  // The 21st before the oldest is a second old: refused, and not counted
  // against later strokes.
  const double health = m.bossCurrentHP.peek();
  attack(m, 1000.99);
  EXPECT_EQ(m.totalAttacks.peek(), 20);
  EXPECT_EQ(m.bossCurrentHP.peek(), health);
  EXPECT_EQ(m.cadenceGuard.peek().last(), 1000.0 + 0.05 * 19);  // the guard never saw it

  // Exactly one second after the oldest: that oldest time drops out.
  attack(m, 1001.0);
  EXPECT_EQ(m.totalAttacks.peek(), 21);
  EXPECT_EQ(m.inputGate.peek().acceptedTimes().front(), 1000.05);
  EXPECT_EQ(m.inputGate.peek().acceptedTimes().size(), 20u);
  attack(m, 1001.0);
  EXPECT_EQ(m.totalAttacks.peek(), 21);
}

TEST_F(CombatInputGateTest, RefusedStrokesLeaveNoTrace) {
  struct Case {
    const char* name;
    double uptime;
    bool isAutoRepeat;
    bool confirmingNewGame;
  };
  const Case cases[] = {
      {"auto-repeat", 1000.0, true, false},
      {"infinite time", std::numeric_limits<double>::infinity(), false, false},
      {"time that is not a number", std::numeric_limits<double>::quiet_NaN(), false, false},
      {"new-game confirmation showing", 1000.0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    GameViewModel& m = game();
    m.leaderboardRecording = true;
    m.isNewGameConfirmationPresented.set(c.confirmingNewGame);
    const double health = m.bossCurrentHP.peek();
    attack(m, c.uptime, c.isAutoRepeat);
    EXPECT_TRUE(m.inputGate.peek().acceptedTimes().empty());
    EXPECT_FALSE(m.cadenceGuard.peek().last());
    EXPECT_EQ(m.totalAttacks.peek(), 0);
    EXPECT_EQ(m.swings.peek(), 0);
    EXPECT_EQ(m.bossCurrentHP.peek(), health);
    EXPECT_EQ(m.leaderboardBatcher->openAttacks + m.leaderboardBatcher->openFlagged, 0);
    EXPECT_FALSE(m.pendingSave.peek());
  }
}

TEST(CombatInputGateRecordTest, AClockThatStepsBackStillDropsEveryOldTime) {
  CombatInputGate gate;
  EXPECT_TRUE(gate.accept(false, 10.0));
  EXPECT_TRUE(gate.accept(false, 5.0));  // the clock stepped back
  EXPECT_TRUE(gate.accept(false, 10.5));
  // At 11.0 the time 10.0 is a second old and 5.0 long gone; 10.5 stays.
  EXPECT_TRUE(gate.accept(false, 11.0));
  EXPECT_EQ(std::vector<double>(gate.acceptedTimes().begin(), gate.acceptedTimes().end()),
            (std::vector<double>{10.5, 11.0}));
  gate.forget();
  EXPECT_TRUE(gate.acceptedTimes().empty());
}

}  // namespace
}  // namespace tarnwick::testing_model
