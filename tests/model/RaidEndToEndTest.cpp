// A whole raid through the model: a run is started, realms, foes and loot
// are chosen as a player would, the fights are fought with keystrokes
// through the real input handlers and with idle time, and the run ends by
// death or clearance. The end is concluded exactly once and survives a
// reload.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "InputAccessFixture.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Random.h"

namespace tarnwick::testing_model {
namespace {

class RaidEndToEndTest : public InputModelTest {
 protected:
  // A reproducible roll source.
  static void fixRolls(GameViewModel& m, std::uint64_t seed) {
    auto generator = std::make_shared<SplitMix64>(seed);
    m.roguelikeRoll = [generator] { return generator->nextUnit(); };
  }

  struct Played {
    int strokes = 0;
    int loots = 0;
    int foeChoices = 0;
  };

  // Plays the stored run as a player who takes the first offer and the first
  // loot item, striking keys 0.06 s apart, until it ends or the stroke budget
  // runs out.
  Played play(GameViewModel& m, int strokeBudget) {
    Played played;
    while (m.runStorage && !m.runStorage->isOver() && played.strokes < strokeBudget) {
      switch (m.runStorage->phase) {
        case RoguelikeRun::Phase::choosingRealm:
          m.chooseRealm(0);
          break;
        case RoguelikeRun::Phase::choosingFoe:
          m.chooseFoeOffer(0);
          ++played.foeChoices;
          break;
        case RoguelikeRun::Phase::looting: {
          const auto ids = m.runStorage->lootIDs;
          m.chooseLoot(ids.empty() ? std::nullopt : std::optional<std::string>(ids.front()), true);
          ++played.loots;
          break;
        }
        case RoguelikeRun::Phase::fighting:
          backgroundKey(letterA());
          ++played.strokes;
          break;
        default:
          ADD_FAILURE() << "the run is stuck";
          return played;
      }
    }
    return played;
  }
};

TEST_F(RaidEndToEndTest, ARunIsPlayedToItsEndConcludedOnceAndKeptAcrossAReload) {
  GameViewModel& m = monitoring();
  fixRolls(m, 42);
  m.selectMode(GameMode::roguelike);
  m.startRaidRun(RoguelikeHero::lookup("knight"), RunLength::full, RaidDifficulty(0));
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->phase, RoguelikeRun::Phase::choosingFoe);
  EXPECT_EQ(captures("raid_run_started"), 1u);
  const Date startedAt = m.runStorage->startedAt;

  const Played played = play(m, 200000);
  ASSERT_TRUE(m.runStorage);
  ASSERT_TRUE(m.runStorage->isOver()) << played.strokes << " strokes, " << m.runStorage->wins << " wins";
  const int64_t wins = m.runStorage->wins;
  EXPECT_GE(wins, 1);
  EXPECT_GE(played.loots, 1) << "a won fight with loot waits for the loot choice";
  EXPECT_EQ(static_cast<int64_t>(captures("raid_fight_won")), wins);
  EXPECT_EQ(static_cast<int64_t>(captures("raid_foe_chosen")), played.foeChoices);

  // Concluded exactly once, whichever path ended the run.
  EXPECT_EQ(m.concludedRunStart.peek(), std::optional<Date>(startedAt));
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  m.concludeRun();
  m.abandonRun();  // the run-end screen's way out concludes again: no effect
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  const RoguelikeLegacy legacy = m.legacy.peek();
  EXPECT_EQ(legacy.runs, 1);
  EXPECT_EQ(legacy.foesSlain, wins);
  EXPECT_EQ(legacy.heroRecord("knight").runs, 1);
  m.saveNow();

  // The legacy and its hero record come back; the ended run was abandoned.
  GameViewModel& again = game();
  EXPECT_EQ(again.mode.peek(), GameMode::roguelike);
  EXPECT_EQ(again.legacy.peek(), legacy);
  EXPECT_EQ(again.concludedRunStart.peek(), std::optional<Date>(startedAt));
  EXPECT_FALSE(again.runStorage);
}

TEST_F(RaidEndToEndTest, AnEndedRunReloadedBeforeAnyoneLeavesItIsNotConcludedTwice) {
  GameViewModel& m = monitoring();
  fixRolls(m, 7);
  m.selectMode(GameMode::roguelike);
  m.startRaidRun(RoguelikeHero::lookup("rogue"), RunLength::full, std::nullopt);
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->phase, RoguelikeRun::Phase::choosingRealm);
  play(m, 200000);
  ASSERT_TRUE(m.runStorage && m.runStorage->isOver());
  const RoguelikeLegacy legacy = m.legacy.peek();
  const RoguelikeRun ended = *m.runStorage;
  m.saveNow();

  GameViewModel& again = game();
  ASSERT_TRUE(again.runStorage);
  EXPECT_EQ(again.runStorage->startedAt, ended.startedAt);
  EXPECT_EQ(again.runStorage->phase, ended.phase);
  // Starting the next run concludes the stored one, which was concluded
  // before the reload: the legacy only gains the new run when it ends.
  fixRolls(again, 8);
  again.startRaidRun(RoguelikeHero::lookup("rogue"), RunLength::full, std::nullopt);
  EXPECT_EQ(again.legacy.peek().runs, legacy.runs);
  EXPECT_EQ(captures("raid_run_ended"), 1u);
}

}  // namespace
}  // namespace tarnwick::testing_model
