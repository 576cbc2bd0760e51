// Key handling: what a key from another application or from the game's own
// window counts for, the strike context it sets, the keys the game's window
// swallows, and the front-window tracking of the window-switching hero.

#include <limits>
#include <string>
#include <vector>

#include "InputAccessFixture.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing_model {
namespace {

class KeyHandlingTest : public InputModelTest {
 protected:
  // Every non-neutral strike context the strike saw, in order.
  void watchContexts(GameViewModel& m) {
    contextWatch_ = m.strikeContext.observe([this, &m] {
      if (!(m.strikeContext.peek() == KeyContext::neutral())) seen.push_back(m.strikeContext.peek());
    });
  }
  std::int64_t keyCount(GameViewModel& m, const std::string& label) {
    const auto& counts = m.lifetimeKeyCounts.peek();
    const auto it = counts.find(label);
    return it == counts.end() ? 0 : it->second;
  }

  std::vector<KeyContext> seen;

 private:
  Subscription contextWatch_;
};

TEST_F(KeyHandlingTest, AModifierPressAttacksWithItsLabelAndItsReleaseDoesNothingAtAll) {
  GameViewModel& m = monitoring();
  backgroundKey(shiftDown());
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_EQ(keyCount(m, "Shift"), 1);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 1);
  EXPECT_EQ(m.previousKeyLabel.peek(), std::optional<std::string>("Shift"));

  m.cancelPendingSave();
  const double keyTime = *m.previousKeyTime.peek();
  backgroundKey(shiftUp());
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 1);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 1);
  EXPECT_EQ(*m.previousKeyTime.peek(), keyTime);
  EXPECT_FALSE(m.pendingSave.peek());
}

TEST_F(KeyHandlingTest, AHeldKeyAttacksOnceAndAHeldSpaceIsRefusedByTheGate) {
  GameViewModel& m = monitoring();
  backgroundKey(letterA());
  for (int i = 0; i < 5; ++i) backgroundKey(letterA(0, true));
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_EQ(keyCount(m, "A"), 1);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 1);
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), 1);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 1);

  clock.advance(0.06);
  EXPECT_TRUE(m.handleKey(space(), false));
  for (int i = 0; i < 5; ++i) {
    clock.advance(0.06);
    // The repeats reach the gate (an attack is registered) and it refuses them.
    EXPECT_TRUE(m.handleKey(space(0, true), false));
  }
  EXPECT_EQ(m.totalAttacks.peek(), 2);
  EXPECT_EQ(keyCount(m, "Space"), 1);
  clock.advance(0.06);
  EXPECT_FALSE(m.handleKey(letterA(0, true), false));
}

TEST_F(KeyHandlingTest, TheFirstPressOfALetterRaisesTheAlphabetCountOnce) {
  GameViewModel& m = monitoring();
  backgroundKey(letterA());
  EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 1);
  backgroundKey(letterA(modifier::shift | modifier::leftShift));
  EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 1);
  EXPECT_EQ(keyCount(m, "A"), 2);
  backgroundKey(keyDown(keycode::b, "b"));
  backgroundKey(keyDown(keycode::digit1, "1"));
  backgroundKey(keyDown(keycode::returnKey, "\r"));
  EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 2);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 5);
}

TEST_F(KeyHandlingTest, LettersDigitsPunctuationAndSpaceAreWritingPressesShortcutsAndControlKeysAreNot) {
  using namespace modifier;
  struct Case {
    const char* name;
    InputEvent event;
    bool writing;
  };
  const Case cases[] = {
      {"a letter", letterA(), true},
      {"a shifted letter", letterA(shift | leftShift), true},
      {"a letter with Option", keyDown(keycode::a, "\u00e5", option | leftOption), true},
      {"a digit", keyDown(keycode::digit7, "7"), true},
      {"punctuation", keyDown(keycode::comma, ","), true},
      {"the Space bar", space(), true},
      {"Command-C", keyDown(keycode::c, "c", command | leftCommand), false},
      {"Control-A", letterA(control | leftControl), false},
      {"Return", keyDown(keycode::returnKey, "\r"), false},
      {"Tab", keyDown(keycode::tab, "\t"), false},
      {"Delete", keyDown(keycode::deleteKey, "\x7f"), false},
      {"an arrow key", keyDown(keycode::leftArrow, "\uf702"), false},
      {"a modifier", shiftDown(), false},
  };
  GameViewModel& m = monitoring();
  for (const Case& c : cases) {
    const std::int64_t before = m.lifetimeWritingPresses.peek();
    backgroundKey(c.event);
    EXPECT_EQ(m.lifetimeWritingPresses.peek() - before, c.writing ? 1 : 0) << c.name;
  }

  m.lifetimeWritingPresses.set(std::numeric_limits<std::int64_t>::max());
  backgroundKey(letterA());
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(KeyHandlingTest, AStrikeSeesTheKeyItsModifiersAndThePreviousKeyThenTheContextIsNeutralAgain) {
  GameViewModel& m = monitoringWithHero("knight");
  watchContexts(m);
  backgroundKey(letterA());
  clock.advance(0.44);
  backgroundKey(keyDown(keycode::b, "B", modifier::shift | modifier::leftShift | modifier::option));

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].key, std::optional<std::string>("A"));
  EXPECT_FALSE(seen[0].previousKey);
  EXPECT_FALSE(seen[0].secondsSincePrevious);
  const KeyContext& second = seen[1];
  EXPECT_EQ(second.key, std::optional<std::string>("B"));
  EXPECT_TRUE(second.shift);
  EXPECT_TRUE(second.option);
  EXPECT_FALSE(second.command);
  EXPECT_FALSE(second.control);
  EXPECT_FALSE(second.pointer);
  EXPECT_EQ(second.previousKey, std::optional<std::string>("A"));
  ASSERT_TRUE(second.secondsSincePrevious);
  EXPECT_NEAR(*second.secondsSincePrevious, 0.5, 1e-9);
  EXPECT_EQ(second.minuteOfDay, 720);
  EXPECT_EQ(m.strikeContext.peek(), KeyContext::neutral());
}

TEST_F(KeyHandlingTest, WithoutAClassicHeroTheContextStaysNeutral) {
  GameViewModel& m = monitoring();
  watchContexts(m);
  backgroundKey(letterA());
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(KeyHandlingTest, TheGameWindowSwallowsTypingButPassesNavigationShortcutsTextFieldsAndSpace) {
  using namespace modifier;
  struct Case {
    const char* name;
    InputEvent event;
    LocalEventTarget target;
    bool attacks;
    LocalEventFate fate;
  };
  const Case cases[] = {
      {"a letter", letterA(), {}, true, LocalEventFate::swallow},
      {"a shifted digit", keyDown(keycode::digit1, "!", shift | leftShift), {}, true, LocalEventFate::swallow},
      {"Return", keyDown(keycode::returnKey, "\r"), {}, true, LocalEventFate::swallow},
      {"Tab", keyDown(keycode::tab, "\t"), {}, true, LocalEventFate::pass},
      {"Escape", keyDown(keycode::escape, "\x1b"), {}, true, LocalEventFate::pass},
      {"left arrow", keyDown(keycode::leftArrow, "\uf702"), {}, true, LocalEventFate::pass},
      {"up arrow", keyDown(keycode::upArrow, "\uf700"), {}, true, LocalEventFate::pass},
      {"Home", keyDown(keycode::home, "\uf729"), {}, true, LocalEventFate::pass},
      {"End", keyDown(keycode::end, "\uf72b"), {}, true, LocalEventFate::pass},
      {"Page Up", keyDown(keycode::pageUp, "\uf72c"), {}, true, LocalEventFate::pass},
      {"Page Down", keyDown(keycode::pageDown, "\uf72d"), {}, true, LocalEventFate::pass},
      {"Command-W", keyDown(keycode::w, "w", command | leftCommand), {}, true, LocalEventFate::pass},
      {"Control-A", letterA(control | leftControl), {}, true, LocalEventFate::pass},
      {"Option-A", keyDown(keycode::a, "\u00e5", option | leftOption), {}, true, LocalEventFate::swallow},
      {"a letter in a text field", letterA(), {.windowID = {}, .focusTakesText = true}, true, LocalEventFate::pass},
      {"the Space bar", space(), {}, false, LocalEventFate::pass},
      {"a held letter", letterA(0, true), {}, false, LocalEventFate::pass},
      {"a modifier press", shiftDown(), {}, true, LocalEventFate::pass},
      {"a letter in the save-conflict chooser", letterA(), {.windowID = kSaveConflictWindowID, .focusTakesText = false}, false,
       LocalEventFate::pass},
  };
  GameViewModel& m = monitoring();
  for (const Case& c : cases) {
    const std::int64_t attacks = m.totalAttacks.peek();
    EXPECT_EQ(localEvent(c.event, c.target), c.fate) << c.name;
    EXPECT_EQ(m.totalAttacks.peek() - attacks, c.attacks ? 1 : 0) << c.name;
  }
}

TEST_F(KeyHandlingTest, TheSaveConflictChooserKeepsItsKeysUncounted) {
  GameViewModel& m = monitoring();
  localEvent(letterA(), {.windowID = kSaveConflictWindowID, .focusTakesText = false});
  localEvent(leftClick(3), {.windowID = kSaveConflictWindowID, .focusTakesText = false});
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 0);
}

TEST_F(KeyHandlingTest, ASpaceInTheGameWindowCountsAndSchedulesASaveWithoutAttacking) {
  GameViewModel& m = monitoring();
  ASSERT_FALSE(m.pendingSave.peek());
  EXPECT_EQ(localEvent(space()), LocalEventFate::pass);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
  EXPECT_EQ(keyCount(m, "Space"), 1);
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), 1);
  EXPECT_TRUE(m.pendingSave.peek());
}

TEST_F(KeyHandlingTest, LocalKeysCountWithoutAccessWhileBackgroundKeysDoNot) {
  access = false;
  GameViewModel& m = monitoring();
  backgroundKey(letterA());
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(localEvent(letterA()), LocalEventFate::swallow);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 1);
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_FALSE(m.hasVerifiedBackgroundInput.peek());
}

TEST_F(KeyHandlingTest, WhileTheNewGameConfirmationShowsKeysCountForNothing) {
  GameViewModel& m = monitoring();
  m.isNewGameConfirmationPresented.set(true);
  backgroundKey(letterA());
  EXPECT_EQ(localEvent(letterA()), LocalEventFate::pass);
  backgroundKey(space());
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 0);
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), 0);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
  EXPECT_FALSE(m.previousKeyLabel.peek());
}

TEST_F(KeyHandlingTest, ANewGameEmptiesTheSessionStatisticsUnlessLifetimeDataIsKept) {
  GameViewModel& m = monitoring();
  backgroundKey(letterA());
  backgroundClick(leftClick(1));
  m.startNewGame(true);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 1);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 1);
  m.startNewGame(false);
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
  EXPECT_TRUE(m.keyStatistics.counts().peek().empty());
}

TEST_F(KeyHandlingTest, AKeyPostedByAProcessIsFlaggedInTheLeaderboardWindow) {
  GameViewModel& m = monitoring();
  m.leaderboardRecording = true;
  InputEvent posted = letterA();
  posted.postedByProcess = true;
  backgroundKey(posted);
  backgroundKey(letterA());
  EXPECT_EQ(m.leaderboardBatcher->openFlagged, 1);
  EXPECT_EQ(m.leaderboardBatcher->openAttacks, 1);
}

// --- front-window tracking

class FocusTrackingTest : public KeyHandlingTest {
 protected:
  GameViewModel& evoker() {
    GameViewModel& m = monitoringWithHero("evoker");
    frontWindow = FrontWindow{"org.example.Editor", 7};
    return m;
  }
  std::int64_t switches(GameViewModel& m) { return m.classicHeroStorage->fightSwitches.value_or(0); }
};

TEST_F(FocusTrackingTest, SwitchingToAnotherWindowThenTypingIsOneSwitchIntoThatWindow) {
  GameViewModel& m = evoker();
  backgroundKey(letterA());  // no hint yet: the window is not read
  EXPECT_FALSE(m.lastFrontWindow.peek());

  activations->activate("org.example.Editor");
  EXPECT_TRUE(m.focusMayHaveMoved.peek());
  backgroundKey(letterA());
  EXPECT_FALSE(m.focusMayHaveMoved.peek());
  EXPECT_EQ(m.lastFrontWindow.peek(), std::optional<std::string>("org.example.Editor#7"));
  EXPECT_EQ(switches(m), 1);
  EXPECT_EQ(m.classicHeroStorage->recentApps, std::vector<std::string>{"org.example.Editor#7"});

  // Away and back to the same window before the next key: no switch.
  activations->activate("org.example.Browser");
  activations->activate("org.example.Editor");
  backgroundKey(letterA());
  EXPECT_EQ(switches(m), 1);

  // A window without a number is keyed by its application alone.
  frontWindow = FrontWindow{"org.example.Terminal", std::nullopt};
  activations->activate("org.example.Terminal");
  backgroundKey(letterA());
  EXPECT_EQ(m.lastFrontWindow.peek(), std::optional<std::string>("org.example.Terminal"));
  EXPECT_EQ(switches(m), 2);
}

TEST_F(FocusTrackingTest, TheGameItselfIsNeverRecorded) {
  GameViewModel& m = evoker();
  activations->activate(std::string(kGameApplicationID));
  EXPECT_FALSE(m.focusMayHaveMoved.peek());

  frontWindow = FrontWindow{std::string(kGameApplicationID), 2};
  activations->activate("org.example.Editor");
  backgroundKey(letterA());
  EXPECT_FALSE(m.lastFrontWindow.peek());
  EXPECT_EQ(switches(m), 0);
}

TEST_F(FocusTrackingTest, AltAndSuperChordsAndABackgroundClickHintThatTheWindowMayHaveMoved) {
  GameViewModel& m = evoker();
  backgroundKey(keyDown(keycode::grave, "`", modifier::command | modifier::leftCommand));
  EXPECT_TRUE(m.focusMayHaveMoved.peek());
  backgroundKey(letterA());
  EXPECT_EQ(switches(m), 1);

  // The desktop's own switch keys: Alt+Tab and Alt+` between windows.
  for (const InputEvent& chord : {keyDown(keycode::tab, "\t", modifier::option | modifier::leftOption),
                                  keyDown(keycode::grave, "`", modifier::option | modifier::leftOption)}) {
    backgroundKey(chord);
    EXPECT_TRUE(m.focusMayHaveMoved.peek()) << chord.charactersIgnoringModifiers;
    m.focusMayHaveMoved.set(false);
  }
  // Control and Shift chords switch nothing.
  backgroundKey(keyDown(keycode::c, "c", modifier::control | modifier::leftControl));
  EXPECT_FALSE(m.focusMayHaveMoved.peek());

  backgroundClick(leftClick(4));
  EXPECT_TRUE(m.focusMayHaveMoved.peek());
  frontWindow = FrontWindow{"org.example.Editor", 8};
  backgroundKey(letterA());
  EXPECT_EQ(m.lastFrontWindow.peek(), std::optional<std::string>("org.example.Editor#8"));

  // A local key never hints nor reads.
  EXPECT_EQ(localEvent(keyDown(keycode::grave, "`", modifier::command | modifier::leftCommand)),
            LocalEventFate::pass);
  EXPECT_FALSE(m.focusMayHaveMoved.peek());
}

TEST_F(FocusTrackingTest, HeroesThatDoNotCountSwitchesNeverReadTheWindow) {
  GameViewModel& m = monitoringWithHero("knight");
  int reads = 0;
  m.monitoringHooks.readFrontWindow = [&reads]() -> std::optional<FrontWindow> {
    ++reads;
    return FrontWindow{"org.example.Editor", 1};
  };
  activations->activate("org.example.Editor");
  backgroundKey(keyDown(keycode::c, "c", modifier::command));
  backgroundClick(leftClick(2));
  backgroundKey(letterA());
  EXPECT_FALSE(m.focusMayHaveMoved.peek());
  EXPECT_EQ(reads, 0);
}

TEST_F(FocusTrackingTest, InARaidFightTheRunKeepsTheSwitchAndSignalsTheChange) {
  GameViewModel& m = evoker();
  m.startNewGame(false);
  RoguelikeRun run;
  run.heroID = "evoker";
  run.phase = RoguelikeRun::Phase::fighting;
  m.runStorage = run;
  m.mode.set(GameMode::roguelike);
  ASSERT_TRUE(m.heroTracksFocus());

  const std::int64_t pulse = m.runPulse.peek();
  activations->activate("org.example.Editor");
  backgroundKey(letterA());
  EXPECT_EQ(m.runStorage->swapApp, std::optional<std::string>("org.example.Editor#7"));
  EXPECT_EQ(m.lastFrontWindow.peek(), std::optional<std::string>("org.example.Editor#7"));
  EXPECT_GT(m.runPulse.peek(), pulse);

  // Out of the fight the hero tracks nothing.
  m.runStorage->phase = RoguelikeRun::Phase::looting;
  EXPECT_FALSE(m.heroTracksFocus());
}

}  // namespace
}  // namespace tarnwick::testing_model
