// The settings panel's rules: the version text, the blocks and rows by game
// state, the keyboard line, the found relic, the reset rows and their one
// shared confirmation, and the order of Quit's steps.

#include <gtest/gtest.h>

#include "mainwindow/SettingsRules.h"
#include "model/ModelFixture.h"
#include "model/SavedGame.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::settings {
namespace {

using Action = ProgressResetAction;
using Opt = std::optional<std::string>;

TEST(SettingsVersionLabel, FormatsOnlyTwoTexts) {
  EXPECT_EQ(formatVersionLabel("2.3", "418"), "Version 2.3 \u00B7 Build 418");
  EXPECT_EQ(formatVersionLabel("", "7"), "Version  \u00B7 Build 7");
  EXPECT_EQ(formatVersionLabel(std::nullopt, "418"), "Development build");
  EXPECT_EQ(formatVersionLabel("2.3", std::nullopt), "Development build");

  // A number where a text belongs counts as missing.
  BundleInfo numbered({{"CFBundleShortVersionString", 2.3}, {"CFBundleVersion", "418"}});
  EXPECT_EQ(versionLabel(numbered), "Development build");
  BundleInfo texts({{"CFBundleShortVersionString", "2.3"}, {"CFBundleVersion", "418"}});
  EXPECT_EQ(versionLabel(texts), "Version 2.3 \u00B7 Build 418");
  EXPECT_EQ(versionLabel(BundleInfo{}), "Development build");
}

TEST(SettingsPanelRules, ServerSectionNeedsABetaBuildAStoreAndARevealOrAnotherServer) {
  struct Case {
    Opt channel;
    bool store, revealed, otherServer, shows;
  };
  const Case cases[] = {
      {"beta", true, true, false, true},     {"beta", true, false, true, true},
      {"beta", true, false, false, false},   {"beta", false, true, true, false},
      {"stable", true, true, true, false},   {std::nullopt, true, true, true, false},
      {"Beta", true, true, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(showsServerSection(c.channel, c.store, c.revealed, c.otherServer), c.shows)
        << c.channel.value_or("none") << c.store << c.revealed << c.otherServer;

  EXPECT_TRUE(revealFlipsServerSwitch("beta", true));
  EXPECT_FALSE(revealFlipsServerSwitch("beta", false));
  EXPECT_FALSE(revealFlipsServerSwitch("stable", true));
  EXPECT_FALSE(revealFlipsServerSwitch(std::nullopt, true));
}

TEST(SettingsPanelRules, BlocksInOrderWithTheStoreAndServerGates) {
  using B = Block;
  EXPECT_EQ(visibleBlocks(true, true),
            (std::vector<B>{B::keyboard, B::gameplay, B::soundAndEffects, B::general, B::privacy,
                            B::leaderboardSettings, B::updates, B::bugReport, B::leaderboardServer,
                            B::progressAndReset}));
  EXPECT_EQ(visibleBlocks(false, false), (std::vector<B>{B::keyboard, B::gameplay, B::soundAndEffects, B::general,
                                                         B::privacy, B::updates, B::progressAndReset}));
  EXPECT_EQ(blockHeading(B::progressAndReset)->tint, Tint::mutedGrey);
  EXPECT_EQ(blockHeading(B::updates)->symbol, "arrow.down.circle");
  EXPECT_FALSE(blockHeading(B::bugReport));
}

TEST(SettingsPanelRules, KeyboardLineAndSetupHelp) {
  EXPECT_EQ(keyboardStatus(true, false).text, "Listening for background typing");
  EXPECT_EQ(keyboardStatus(true, false).tint, Tint::green);
  EXPECT_EQ(keyboardStatus(false, true).text, "Listener stopped \u00B7 resync to restart");
  EXPECT_EQ(keyboardStatus(false, false).text, "Keyboard permission needed");
  EXPECT_EQ(keyboardStatus(false, false).tint, Tint::gold);
  EXPECT_EQ(setupButtonHelp(true), "Finish the first boss and setup appears there.");
  EXPECT_EQ(setupButtonHelp(false), "Open keyboard permissions and test background typing.");
}

TEST(SettingsPanelRules, GameplayRowsFollowModeAndRun) {
  const GameplayRows classic = gameplayRows(GameMode::free, false);
  EXPECT_TRUE(classic.autoBuy);
  EXPECT_FALSE(classic.resetBlock);
  const GameplayRows raid = gameplayRows(GameMode::roguelike, true);
  EXPECT_FALSE(raid.autoBuy);
  EXPECT_TRUE(raid.resetBlock);
  EXPECT_EQ(modeName(GameMode::free), "Classic");
  EXPECT_EQ(modeName(GameMode::roguelike), "Raid");
}

TEST(SettingsPanelRules, FoundRelicOnlyForAFullRunWithACatalogueItem) {
  const RelicItem& item = RelicCatalog::allItems().front();
  RoguelikeRun run;
  run.heirloomFoundID = item.id;
  EXPECT_EQ(foundRelicName(&run), item.name);
  EXPECT_EQ(foundRelicName(&run)->find(" +"), std::string::npos);

  RoguelikeRun test = run;
  test.length = RunLength::test;
  EXPECT_EQ(foundRelicName(&test), std::nullopt);
  RoguelikeRun unknown = run;
  unknown.heirloomFoundID = "no-such-relic";
  EXPECT_EQ(foundRelicName(&unknown), std::nullopt);
  RoguelikeRun none;
  EXPECT_EQ(foundRelicName(&none), std::nullopt);
  EXPECT_EQ(foundRelicName(nullptr), std::nullopt);
}

TEST(SettingsPanelRules, UpdateTexts) {
  EXPECT_EQ(updateStatusText(""), "Not checked yet.");
  EXPECT_EQ(updateStatusText("Up to date."), "Up to date.");
  EXPECT_EQ(channelNote(UpdateChannel::stable), "Stable releases only.");
  EXPECT_EQ(channelNote(UpdateChannel::beta).substr(0, 41), "Beta builds arrive first and may be unsta");
  EXPECT_EQ(sectionToolTip("Progress & reset", true), "Hide Progress & reset");
  EXPECT_EQ(sectionToolTip("Updates", false), "Show Updates");
}

TEST(ProgressReset, RowsByScopeAndState) {
  struct Case {
    ResetScope scope;
    bool isClassic, hasRun, classicTest;
    std::vector<Action> actions;
    bool divider, note;
  };
  const Case cases[] = {
      {ResetScope::gameplay, true, false, true, {}, false, false},
      {ResetScope::gameplay, false, false, false, {}, false, false},
      {ResetScope::gameplay, false, true, false, {Action::abandonRun}, false, false},
      {ResetScope::gameplay, true, true, true, {Action::abandonRun}, false, false},
      {ResetScope::reset, true, false, false, {Action::restartClassic, Action::resetAll}, true, true},
      {ResetScope::reset, true, false, true, {Action::endClassicTest, Action::resetAll}, true, true},
      {ResetScope::reset, false, false, false, {Action::resetAll}, false, true},
      {ResetScope::reset, false, true, true, {Action::resetAll}, false, true},
      {ResetScope::reset, true, true, false, {Action::resetAll}, false, true},
  };
  for (const Case& c : cases) {
    const ResetRows rows = progressResetRows(c.scope, c.isClassic, c.hasRun, c.classicTest);
    EXPECT_EQ(rows.actions, c.actions) << int(c.scope) << c.isClassic << c.hasRun << c.classicTest;
    EXPECT_EQ(rows.dividerAfterFirst, c.divider);
    EXPECT_EQ(rows.note, c.note);
  }
}

TEST(ProgressReset, TextsOfEachAction) {
  EXPECT_EQ(resetRowText(Action::resetAll), "Reset all progress\u2026");
  EXPECT_EQ(resetHeadingText(Action::abandonRun), "Abandon current run?");
  EXPECT_EQ(resetTexts(Action::abandonRun).confirmLabel, "Abandon run");
  EXPECT_EQ(resetTexts(Action::resetAll).confirmLabel, "Reset everything");
  EXPECT_EQ(resetTexts(Action::restartClassic).confirmLabel, "Restart Classic");
  // Only reset-all is a destructive (red) row; abandon has only an orange symbol.
  EXPECT_TRUE(resetTexts(Action::resetAll).destructive);
  EXPECT_EQ(resetTexts(Action::resetAll).symbolTint, Tint::red);
  EXPECT_FALSE(resetTexts(Action::abandonRun).destructive);
  EXPECT_EQ(resetTexts(Action::abandonRun).symbolTint, Tint::orange);
  EXPECT_EQ(foundRelicWarning("Ember Crown"),
            "You will lose Ember Crown, the relic found this run: only death or a cleared dungeon takes it home.");
}

TEST(ProgressReset, OneConfirmationClosedByStateChangesAndClearedBeforeItsAction) {
  ProgressConfirmation c;
  int changes = 0;
  c.onChange = [&] { ++changes; };
  c.noteState(true, false);  // the first report only records
  c.open(Action::restartClassic);
  c.open(Action::resetAll);  // replaces the other one
  EXPECT_TRUE(c.isPending(Action::resetAll));
  EXPECT_FALSE(c.isPending(Action::restartClassic));
  c.noteState(true, false);  // unchanged state keeps it
  EXPECT_TRUE(c.isPending(Action::resetAll));
  c.noteState(false, false);  // a mode switch closes it, running nothing
  EXPECT_EQ(c.pending(), std::nullopt);

  c.open(Action::abandonRun);
  c.noteState(false, true);  // a run starting
  EXPECT_EQ(c.pending(), std::nullopt);

  c.open(Action::abandonRun);
  c.cancel();
  EXPECT_EQ(c.pending(), std::nullopt);

  // Confirming clears first; an action that changes the state and opens
  // nothing leaves nothing pending.
  c.open(Action::abandonRun);
  std::optional<Action> seenInside = Action::resetAll;
  c.confirm([&] {
    seenInside = c.pending();
    c.noteState(true, false);
  });
  EXPECT_EQ(seenInside, std::nullopt);
  EXPECT_EQ(c.pending(), std::nullopt);
  EXPECT_EQ(changes, 9);
}

class SettingsQuitTest : public testing_model::ModelTest {};

TEST_F(SettingsQuitTest, SavesStopsFlushesThenTerminates) {
  GameViewModel& m = build();
  std::vector<std::string> steps;
  m.gold.set(m.gold.peek() + 7);  // something new to save
  store.resetCounts();
  m.monitoringHooks.stopIdleClock = [&] {
    steps.push_back(store.writesOf(kSavedGameKey) + store.batches > 0 ? "stop after save" : "stop before save");
  };
  analytics->clear();
  quitGame(m, [&] {
    const bool flushed = !analytics->calls().empty() &&
                         analytics->calls().back().kind == RecordingAnalyticsClient::Call::Kind::flush;
    steps.push_back(flushed ? "terminate after flush" : "terminate without flush");
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"stop after save", "terminate after flush"}));

  Analytics::setEnabled(false);
  steps.clear();
  analytics->clear();
  quitGame(m, [&] { steps.push_back(analytics->calls().empty() ? "no flush" : "flushed"); });
  EXPECT_EQ(steps.back(), "no flush");
}

}  // namespace
}  // namespace tarnwick::settings
