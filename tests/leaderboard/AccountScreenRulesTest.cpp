// The account screens' rules without widgets: the registration panel's
// state table, form and status line; the settings section's states and the
// recovery-code block; the game-server choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaderboard/LeaderboardSettingsRules.h"
#include "leaderboard/ServerChoice.h"
#include "leaderboard/UsernamePanelRules.h"
#include "server/ServerAddress.h"

namespace tarnwick {
namespace {

using usernamePanel::State;
using usernamePanel::StatusLine;
using usernamePanel::Tone;

TEST(UsernamePanelRulesTest, TheFirstMatchingStateDecidesAndAnAccountWinsOverAPendingName) {
  struct Case {
    usernamePanel::Inputs in;
    State state;
    std::string text;
    std::string symbol;
    Tone tone;
  };
  const std::vector<Case> cases = {
      // No store: off, whatever else holds.
      {{.hasStore = false, .declined = true, .pendingName = "Ann", .accountName = "Ann"}, State::off,
       "The leaderboard is off in this build.", "", Tone::muted},
      {{.hasStore = true, .declined = true}, State::declined,
       "You deleted your leaderboard data. You can rejoin from Settings.", "", Tone::muted},
      {{.hasStore = true, .declined = true, .pendingName = "Ann"}, State::declined,
       "You deleted your leaderboard data. You can rejoin from Settings.", "", Tone::muted},
      {{.hasStore = true, .pendingName = "Ann Lee"}, State::pending,
       "Ann Lee will be registered when the server is reachable", "clock", Tone::amber},
      // An account wins over a pending name and over the declined flag.
      {{.hasStore = true, .declined = true, .pendingName = "Old", .accountName = "Rowan"}, State::registered,
       "Registered as Rowan", "checkmark.circle.fill", Tone::green},
      {{.hasStore = true}, State::form, "", "", Tone::muted},
  };
  for (const Case& c : cases) {
    const usernamePanel::Block block = usernamePanel::stateBlock(c.in);
    EXPECT_EQ(block.state, c.state) << c.text;
    EXPECT_EQ(block.text, c.text);
    EXPECT_EQ(block.symbol, c.symbol) << c.text;
    EXPECT_EQ(block.tone, c.tone) << c.text;
  }
}

TEST(UsernamePanelRulesTest, TheTypedNameIsCheckedAsTypedAndOnlyAPassingNameCanRegister) {
  struct Case {
    std::string typed;
    std::optional<std::string> message;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt},  // empty: no message, but no registration either
      {"   ", "Use at least 3 characters."},
      {" Ann   Lee ", std::nullopt},
      {"_ann", "Start with a letter or number."},
      {"Ann!", "Use letters, numbers, spaces, dots, dashes and underscores."},
      {std::string(20, 'a'), std::nullopt},
      {std::string(21, 'a'), "Use at most 20 characters."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usernamePanel::validationMessage(c.typed), c.message) << '"' << c.typed << '"';
    EXPECT_EQ(usernamePanel::canSubmit(false, c.typed), !c.typed.empty() && !c.message) << '"' << c.typed << '"';
    EXPECT_FALSE(usernamePanel::canSubmit(true, c.typed)) << "busy";
  }
  EXPECT_EQ(usernamePanel::submitTitle(false), "Register");
  EXPECT_EQ(usernamePanel::submitTitle(true), "Retry");
}

TEST(UsernamePanelRulesTest, TheStatusLineShowsTheNamesProblemBeforeTheModelsErrorThenBusyThenTheHint) {
  const std::optional<std::string> offline = "Could not reach the Tarnwick server. Check your connection and retry.";
  struct Case {
    std::string typed;
    std::optional<std::string> error;
    bool canDefer;
    bool busy;
    StatusLine::Kind kind;
    std::string text;
    bool offersDefer;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt, false, false, StatusLine::Kind::hint,
       "3 to 20 characters: letters, numbers, spaces, dots, dashes, underscores.", false},
      // An invalid name hides the model's error and the defer button.
      {"a!", offline, true, false, StatusLine::Kind::problem, "Use at least 3 characters.", false},
      {"Ann", offline, true, false, StatusLine::Kind::problem, *offline, true},
      // A refusal that may not be deferred shows without the button.
      {"Ann", "That name is already taken. Pick another.", false, false, StatusLine::Kind::problem,
       "That name is already taken. Pick another.", false},
      // An empty field with an error: the error shows; the model refuses a
      // deferral of an empty name by itself.
      {"", offline, true, false, StatusLine::Kind::problem, *offline, true},
      {"Ann", std::nullopt, false, true, StatusLine::Kind::busy, "Registering\u2026", false},
  };
  for (const Case& c : cases) {
    const StatusLine line = usernamePanel::statusLine(c.typed, c.error, c.canDefer, c.busy);
    EXPECT_EQ(line.kind, c.kind) << c.text;
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.offersDefer, c.offersDefer) << c.text;
    EXPECT_EQ(line.tone, c.kind == StatusLine::Kind::problem ? Tone::amber : Tone::muted) << c.text;
  }
}

TEST(UsernamePanelRulesTest, RestoreNeedsACodeThatIsNotBlankOnceSpacesAndTabsAreTrimmed) {
  EXPECT_FALSE(usernamePanel::canRestore(false, ""));
  EXPECT_FALSE(usernamePanel::canRestore(false, " \t "));
  // Line breaks are not trimmed for this test: the model answers them.
  EXPECT_TRUE(usernamePanel::canRestore(false, "\n"));
  EXPECT_TRUE(usernamePanel::canRestore(false, "  token-1 "));
  EXPECT_FALSE(usernamePanel::canRestore(true, "token-1"));
}

// ------------------------------------------------------------ settings

TEST(LeaderboardSettingsRulesTest, AnAccountComesFirstThenDeclinedThenAPendingNameElseTheJoinPanel) {
  using leaderboardSettings::State;
  EXPECT_EQ(leaderboardSettings::state(true, true, true), State::account);
  EXPECT_EQ(leaderboardSettings::state(false, true, true), State::declined);
  EXPECT_EQ(leaderboardSettings::state(false, false, true), State::pending);
  EXPECT_EQ(leaderboardSettings::state(false, false, false), State::join);
  EXPECT_EQ(leaderboardSettings::detail("Rowan"), std::optional<std::string>("Rowan"));
  EXPECT_EQ(leaderboardSettings::detail(std::nullopt), std::nullopt);
}

TEST(LeaderboardSettingsRulesTest, TheRecoveryCodeBlockMovesBetweenHiddenShownAndConfirming) {
  using leaderboardSettings::CodeView;
  using leaderboardSettings::RecoveryCode;
  RecoveryCode code;
  EXPECT_EQ(codeView(code), CodeView::hidden);
  // Show without a stored token changes nothing.
  EXPECT_EQ(code.shown(std::nullopt), code);

  code = code.shown("old-code");
  EXPECT_EQ(codeView(code), CodeView::shown);
  EXPECT_EQ(codeView(code.hidden()), CodeView::hidden);
  EXPECT_EQ(code.hidden().shown("old-code"), code);

  RecoveryCode asking = code.askingToReplace();
  EXPECT_EQ(codeView(asking), CodeView::confirming);
  EXPECT_EQ(asking.cancelled(), code);

  // Replace closes the confirmation at once; the answer then decides the code.
  RecoveryCode replacing = asking.replacing();
  EXPECT_EQ(codeView(replacing), CodeView::shown);
  EXPECT_EQ(replacing.replaced("new-code").shownCode, std::optional<std::string>("new-code"));
  EXPECT_EQ(replacing.replaced(std::nullopt).shownCode, std::optional<std::string>("old-code"));
  EXPECT_EQ(codeView(replacing.replaced(std::nullopt)), CodeView::shown);
}

// --------------------------------------------------------------- server

TEST(ServerChoiceTest, TheChoicesKeepTheirOrderRawValuesAndLabels) {
  using serverChoice::Choice;
  std::vector<std::string> raw, labels;
  for (Choice c : serverChoice::kAllChoices) {
    raw.emplace_back(serverChoice::rawValue(c));
    labels.emplace_back(serverChoice::segmentLabel(c));
    EXPECT_EQ(serverChoice::choiceFromRaw(serverChoice::rawValue(c)), c);
  }
  EXPECT_EQ(raw, (std::vector<std::string>{"production", "beta", "custom"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"Production", "Beta", "Custom"}));
  EXPECT_EQ(serverChoice::choiceFromRaw("Production"), std::nullopt);
  EXPECT_EQ(serverChoice::choiceFromRaw(""), std::nullopt);
}

TEST(ServerChoiceTest, TheSelectedAddressItsWarningAndTheRelaunchButton) {
  using serverChoice::Choice;
  using serverChoice::ServerPick;
  const WebURL local = *WebURL::parse("http://localhost:1337");
  struct Case {
    ServerPick pick;
    std::optional<std::string> selected;  // the URL's text
    bool warns;
    std::string title;
    bool enabledOnProduction;
  };
  const std::vector<Case> cases = {
      {{Choice::production, ""}, productionURL().text, false, "Relaunch on Production", false},
      {{Choice::beta, "ignored"}, betaURL().text, false, "Relaunch on Beta", true},
      {{Choice::custom, ""}, std::nullopt, false, "Relaunch on \u2026", false},
      {{Choice::custom, " http://localhost:1337\n"}, "http://localhost:1337", false, "Relaunch on localhost:1337",
       true},
      {{Choice::custom, "http://192.168.1.20:1337"}, std::nullopt, true, "Relaunch on \u2026", false},
      {{Choice::custom, "ftp://localhost"}, std::nullopt, true, "Relaunch on \u2026", false},
      {{Choice::custom, "not a url"}, std::nullopt, true, "Relaunch on \u2026", false},
  };
  for (const Case& c : cases) {
    const std::optional<WebURL> selected = serverChoice::selectedURL(c.pick);
    EXPECT_EQ(selected ? std::optional(selected->text) : std::nullopt, c.selected) << c.pick.customURL;
    EXPECT_EQ(serverChoice::showsWarning(c.pick), c.warns) << c.pick.customURL;
    EXPECT_EQ(serverChoice::relaunchTitle(selected), c.title);
    EXPECT_EQ(serverChoice::canRelaunch(selected, productionURL()), c.enabledOnProduction) << c.title;
  }
  // The server in use is never offered again.
  EXPECT_FALSE(serverChoice::canRelaunch(local, local));
}

TEST(ServerChoiceTest, TheSectionStartsFromTheConfiguredServer) {
  using serverChoice::Choice;
  using serverChoice::ServerPick;
  EXPECT_EQ(serverChoice::pickFor(productionURL()), (ServerPick{Choice::production, ""}));
  EXPECT_EQ(serverChoice::pickFor(betaURL()), (ServerPick{Choice::beta, ""}));
  EXPECT_EQ(serverChoice::pickFor(*WebURL::parse("http://127.0.0.1:1337")),
            (ServerPick{Choice::custom, "http://127.0.0.1:1337"}));
  EXPECT_EQ(serverChoice::inUseNote(*WebURL::parse("http://127.0.0.1:1337")),
            "In use: http://127.0.0.1:1337. Each server keeps its own account, scores and groups; switching back "
            "finds yours untouched. Applies after a relaunch.");
}

}  // namespace
}  // namespace tarnwick
