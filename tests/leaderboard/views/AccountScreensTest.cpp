// The account screens on a model whose game server is a fake in virtual
// time: the registration panel's states and form, the recovery-code restore,
// the join screen, the settings' leaderboard section with the recovery code
// and the game-server choice. With TARNWICK_SHOTS naming a folder it also
// writes pictures of each panel state, the join screen, both settings
// sections and the replacement's confirmation:
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "common/ScopedEnv.h"
#include "common/SymbolChecks.h"
#include "leaderboard/views/LeaderboardJoinView.h"
#include "leaderboard/views/LeaderboardServerSection.h"
#include "leaderboard/views/LeaderboardSettingsSection.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/OnlineFixture.h"
#include "model/SavedGame.h"
#include "server/ServerAddress.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::leaderboard {
namespace {

using usernamePanel::State;

constexpr const char* kOffline = "Could not reach the Tarnwick server. Check your connection and retry.";

class AccountScreensTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    host.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return host.get(); }

  // A model whose one game-server client talks to `server`.
  GameViewModel& online(std::optional<std::string> channel = std::nullopt) {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, tokens);
    args.releaseChannel = std::move(channel);
    args.relaunchApp = [this] { ++relaunches; };
    return build(std::move(args));
  }
  std::string key(GameViewModel& m, std::string_view name) { return std::string(name) + m.leaderboard->storageSuffix(); }

  template <class W>
  W& show(W* widget, QSize size = {440, 560}) {
    host.reset(widget);
    present(*widget, size);
    return *widget;
  }
  LeaderboardUsernamePanel& panel(GameViewModel& m, bool framed = true) {
    return show(new LeaderboardUsernamePanel(m, "Join the leaderboard", framed));
  }
  // Token reads run on the service's worker: posted work is run as it comes.
  void waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    settle();
  }
  void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    settle();
  }
  void pressReturn(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    settle();
  }
  void shot(const std::string& name) { ScreenTest::shot("76-" + name); }

  testing_model::FakeGameServer server{clock};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::unique_ptr<QWidget> host;
  int relaunches = 0;
};

// ------------------------------------------------------------- the panel

TEST_F(AccountScreensTest, EverySymbolTheAccountScreensNameIsDrawn) {
  std::vector<std::string> names = {std::string(usernamePanel::kHeadingSymbol), "clock", "checkmark.circle.fill",
                                    std::string(leaderboardSettings::kSymbol), std::string(serverChoice::kSymbol)};
  for (const auto& line : usernamePanel::kExplanations) names.emplace_back(line.symbol);
  testing::expectSymbolsDrawn(names);
  if (const char* folder = std::getenv("TARNWICK_SHOTS")) {
    QImage sheet(int(names.size()) * 56, 56, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 22, 28));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < names.size(); ++i) ui::drawSymbol(painter, names[i], QRectF(i * 56 + 4, 4, 48, 48), Qt::white);
    painter.end();
    sheet.save(QString(folder) + "/76-symbols.png");
  }
}

TEST_F(AccountScreensTest, ThePanelShowsTheFirstMatchingStateUnderItsHeading) {
  struct Case {
    const char* name;
    std::function<void(GameViewModel&)> arrange;
    State state;
    QString text;
  };
  const std::vector<Case> cases = {
      {"declined", [this](GameViewModel& m) { store.setBool(key(m, kLeaderboardDeclinedKey), true); },
       State::declined, "You deleted your leaderboard data. You can rejoin from Settings."},
      {"pending", [this](GameViewModel& m) { store.setString(key(m, kLeaderboardPendingNameKey), "Ann Lee"); },
       State::pending, "Ann Lee will be registered when the server is reachable"},
      {"registered",
       [this](GameViewModel& m) {
         store.setString(key(m, kLeaderboardPendingNameKey), "Ann Lee");  // an account wins
         m.leaderboardAccount.set(LeaderboardAccount{"p-7", "Rowan"});
       },
       State::registered, "Registered as Rowan"},
      {"form", [](GameViewModel&) {}, State::form, ""},
  };
  for (const Case& c : cases) {
    GameViewModel& m = online();
    c.arrange(m);
    LeaderboardUsernamePanel& p = panel(m);
    EXPECT_EQ(p.state(), c.state) << c.name;
    EXPECT_EQ(text("panelHeading"), "Join the leaderboard");
    EXPECT_EQ(shown("usernameForm"), c.state == State::form) << c.name;
    if (c.state != State::form) {
      EXPECT_EQ(p.stateLabel()->text(), c.text) << c.name;
    }
    shot(std::string("panel-") + c.name);
    host.reset();
    store.remove(key(m, kLeaderboardDeclinedKey));
    store.remove(key(m, kLeaderboardPendingNameKey));
  }

  // Without a store nothing can be registered.
  GameViewModel& off = build(arguments(nullptr));
  LeaderboardUsernamePanel& p = panel(off);
  EXPECT_EQ(p.state(), State::off);
  EXPECT_EQ(p.stateLabel()->text(), "The leaderboard is off in this build.");
  EXPECT_FALSE(shown("usernameForm"));
  shot("panel-off");
}

TEST_F(AccountScreensTest, TheFormChecksTheNameAsTypedAndOnlyAPassingNameRegisters) {
  GameViewModel& m = online();
  LeaderboardUsernamePanel& p = panel(m);
  QLineEdit* field = p.usernameField();
  // Empty: the hint, Register disabled, Return does nothing.
  EXPECT_EQ(text("status"), "3 to 20 characters: letters, numbers, spaces, dots, dashes, underscores.");
  EXPECT_FALSE(p.submitButton()->isEnabled());
  pressReturn(field);
  EXPECT_EQ(server.count("POST v1/players"), 0u);

  struct Case {
    QString typed;
    QString status;  // empty: the hint
  };
  const std::vector<Case> cases = {
      {"    ", "Use at least 3 characters."},
      {"_ann", "Start with a letter or number."},
      {"Ann!", "Use letters, numbers, spaces, dots, dashes and underscores."},
      {QString(21, 'a'), "Use at most 20 characters."},
      {QString(20, 'a'), ""},
      {"Ann   Lee", ""},
  };
  for (const Case& c : cases) {
    type(field, c.typed);
    const bool passes = c.status.isEmpty();
    EXPECT_EQ(text("status"), passes ? QString::fromUtf8(usernamePanel::kHint.data()) : c.status) << c.typed.toStdString();
    EXPECT_EQ(p.submitButton()->isEnabled(), passes) << c.typed.toStdString();
    if (!passes) pressReturn(field);
  }
  EXPECT_EQ(server.count("POST v1/players"), 0u);

  // The name goes out as typed; the service cleans it.
  pressReturn(field);
  waitFor([&] { return m.leaderboardAccount.peek().has_value(); });
  EXPECT_EQ(server.count("POST v1/players"), 1u);
  ASSERT_TRUE(m.leaderboardAccount.peek());
  EXPECT_EQ(m.leaderboardAccount.peek()->name, "Ann Lee");
  EXPECT_EQ(p.state(), State::registered);
  EXPECT_EQ(p.stateLabel()->text(), "Registered as Ann Lee");
}

TEST_F(AccountScreensTest, AConnectionFailureOffersRetryAndDeferringWhileAnInvalidNameHidesThem) {
  server.answer("POST v1/players", {.delay = 2, .unreachable = true});
  GameViewModel& m = online();
  LeaderboardUsernamePanel& p = panel(m);
  type(p.usernameField(), "Ann Lee");
  p.submitButton()->click();
  settle();
  // Busy: the field and the buttons wait.
  ASSERT_TRUE(m.isRegisteringLeaderboard.peek());
  EXPECT_EQ(text("status"), "Registering\u2026");
  EXPECT_FALSE(p.usernameField()->isEnabled());
  EXPECT_FALSE(p.submitButton()->isEnabled());
  EXPECT_FALSE(p.restoreForm()->restoreButton()->isEnabled());
  shot("panel-busy");

  clock.advance(3);
  waitFor([&] { return m.canDeferLeaderboard.peek(); });
  EXPECT_EQ(text("status"), kOffline);
  EXPECT_EQ(p.submitButton()->text(), "Retry");
  EXPECT_TRUE(p.deferButton()->isVisibleTo(&p));
  EXPECT_EQ(p.usernameField()->text(), "Ann Lee");
  shot("panel-offline");

  // An invalid name takes the error's place, and the defer button goes.
  type(p.usernameField(), "Ann!");
  EXPECT_EQ(text("status"), "Use letters, numbers, spaces, dots, dashes and underscores.");
  EXPECT_FALSE(p.deferButton()->isVisibleTo(&p));
  type(p.usernameField(), "Ann Lee");
  ASSERT_TRUE(p.deferButton()->isVisibleTo(&p));

  p.deferButton()->click();
  settle();
  EXPECT_EQ(p.state(), State::pending);
  EXPECT_EQ(p.stateLabel()->text(), "Ann Lee will be registered when the server is reachable");
}

TEST_F(AccountScreensTest, RestoreTakesOverAnAccountAndKeepsACodeTheServerRefuses) {
  server.addPlayer("p-9", "Rowan", "good-code");
  GameViewModel& m = online();
  m.reduceMotion = [] { return true; };  // the group opens at once
  LeaderboardUsernamePanel& p = panel(m);
  EXPECT_FALSE(p.restoreGroup()->isExpanded());
  p.restoreGroup()->header()->click();
  settle();
  QLineEdit* code = p.restoreForm()->field();
  ASSERT_TRUE(code->isVisibleTo(&p));
  EXPECT_EQ(code->echoMode(), QLineEdit::Password);
  shot("panel-restore");

  // Blank: Restore waits, but Return still asks the model.
  type(code, " \t");
  EXPECT_FALSE(p.restoreForm()->restoreButton()->isEnabled());
  pressReturn(code);
  waitFor([&] { return m.leaderboardError.peek().has_value(); });
  EXPECT_EQ(text("status"), "Paste your recovery code first.");

  type(code, "wrong-code");
  p.restoreForm()->restoreButton()->click();
  waitFor([&] { return m.leaderboardError.peek() == std::optional<std::string>("That recovery code is not valid."); });
  EXPECT_EQ(text("status"), "That recovery code is not valid.");
  EXPECT_EQ(code->text(), "wrong-code");

  type(code, "good-code");
  pressReturn(code);
  waitFor([&] { return m.leaderboardAccount.peek().has_value(); });
  EXPECT_EQ(code->text(), "");
  EXPECT_EQ(p.state(), State::registered);
  EXPECT_EQ(p.stateLabel()->text(), "Registered as Rowan");
  EXPECT_EQ(m.leaderboardAccount.peek()->id, "p-9");
}

// ------------------------------------------------------- the join screen

TEST_F(AccountScreensTest, QuitFromTheJoinScreenSavesAndStopsBeforeItTerminates) {
  GameViewModel& m = online();
  LeaderboardJoinView& join = show(new LeaderboardJoinView(m), {480, 656});
  std::vector<std::string> steps;
  m.gold.set(m.gold.peek() + 3);
  store.resetCounts();
  m.monitoringHooks.stopIdleClock = [&] {
    steps.push_back(store.writesOf(kSavedGameKey) + store.batches > 0 ? "stop after save" : "stop before save");
  };
  join.setTerminate([&] { steps.push_back("terminate"); });
  EXPECT_EQ(text("joinTitle"), "Join the Tarnwick leaderboard");
  EXPECT_EQ(join.panel()->step(), "Choose your username");
  EXPECT_TRUE(join.panel()->isFramed());
  shot("join-screen");
  click("quitGame");
  EXPECT_EQ(steps, (std::vector<std::string>{"stop after save", "terminate"}));
}

TEST_F(AccountScreensTest, ARegistrationStartedOnTheJoinScreenFinishesAfterTheScreenIsGone) {
  server.answer("POST v1/players", {.body = {{"id", "p-1"}, {"name", "Ann Lee"}, {"token", "t-1"}}, .delay = 5});
  GameViewModel& m = online();
  m.needsLeaderboardAccount.set(true);
  LeaderboardJoinView& join = show(new LeaderboardJoinView(m), {480, 656});
  type(join.panel()->usernameField(), "Ann Lee");
  join.panel()->submitButton()->click();
  settle();
  ASSERT_TRUE(m.isRegisteringLeaderboard.peek());
  host.reset();
  clock.advance(6);
  waitFor([&] { return m.leaderboardAccount.peek().has_value(); });
  ASSERT_TRUE(m.leaderboardAccount.peek());
  EXPECT_EQ(m.leaderboardAccount.peek()->name, "Ann Lee");
  EXPECT_FALSE(m.needsLeaderboardAccount.peek());
  EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
}

// ------------------------------------------------ the settings' section

class SettingsSectionTest : public AccountScreensTest {
 protected:
  LeaderboardSettingsSection& open(GameViewModel& m) {
    auto& s = show(new LeaderboardSettingsSection(m), {400, 560});
    s.section()->toggle();
    settle();
    return s;
  }
  // A registered player: the account and its token.
  GameViewModel& registered() {
    server.addPlayer("p-3", "Rowan", "code-1");
    GameViewModel& m = online();
    EXPECT_TRUE(tokens->save("code-1"));
    m.leaderboardAccount.set(LeaderboardAccount{"p-3", "Rowan"});
    return m;
  }
  // A press, then a moment for a token read on the service's worker.
  void press(const char* name) {
    click(name);
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      settle();
    }
  }
  QString code() const { return shown("codeText") ? text("codeText") : QString(); }
};

TEST_F(SettingsSectionTest, ARegisteredPlayerShowsHidesAndReplacesTheRecoveryCode) {
  GameViewModel& m = registered();
  LeaderboardSettingsSection& s = open(m);
  EXPECT_EQ(s.state(), leaderboardSettings::State::account);
  EXPECT_EQ(text("accountName"), "Rowan");
  EXPECT_EQ(s.section()->detailLabel()->text(), "Rowan");
  EXPECT_TRUE(shown("showCode"));
  EXPECT_FALSE(shown("codeText"));
  shot("settings-account");

  press("showCode");
  EXPECT_EQ(code(), "code-1");
  press("hideCode");
  EXPECT_EQ(code(), "");
  press("showCode");
  EXPECT_EQ(code(), "code-1");
  shot("settings-code");

  // Replace code, then Cancel: the same code with Hide and Replace code.
  press("replaceCode");
  EXPECT_TRUE(shown("replaceConfirmation"));
  EXPECT_FALSE(shown("hideCode"));
  shot("settings-confirmation");
  press("cancelReplace");
  EXPECT_FALSE(shown("replaceConfirmation"));
  EXPECT_TRUE(shown("hideCode"));
  EXPECT_EQ(code(), "code-1");

  // Replace with the server up: the new code, and Show gives it again.
  press("replaceCode");
  press("confirmReplace");
  EXPECT_FALSE(shown("replaceConfirmation"));
  const QString replaced = code();
  EXPECT_NE(replaced, "code-1");
  EXPECT_FALSE(replaced.isEmpty());
  press("hideCode");
  press("showCode");
  EXPECT_EQ(code(), replaced);

  // With the server down the old code stays, under the red error line.
  server.answer("POST v1/players/me/rotate", {.unreachable = true});
  press("replaceCode");
  press("confirmReplace");
  EXPECT_EQ(code(), replaced);
  EXPECT_TRUE(shown("leaderboardError"));
  EXPECT_EQ(text("leaderboardError"), kOffline);
  shot("settings-replace-failed");

  // The detail follows the account while the panel is open.
  m.leaderboardAccount.set(std::nullopt);
  settle();
  EXPECT_FALSE(s.section()->detailLabel()->isVisibleTo(&s));
  EXPECT_EQ(s.state(), leaderboardSettings::State::join);
}

TEST_F(SettingsSectionTest, WithoutAnAccountItOffersRejoinThePendingNameOrTheJoinPanel) {
  GameViewModel& m = online();
  store.setBool(key(m, kLeaderboardDeclinedKey), true);
  LeaderboardSettingsSection& s = open(m);
  EXPECT_EQ(s.state(), leaderboardSettings::State::declined);
  EXPECT_TRUE(shown("declinedBlock"));
  EXPECT_FALSE(shown("LeaderboardUsernamePanel"));
  EXPECT_EQ(s.section()->detailLabel(), nullptr);
  shot("settings-declined");
  press("rejoin");
  EXPECT_EQ(store.boolValue(key(m, kLeaderboardDeclinedKey)), std::optional<bool>(false));
  EXPECT_TRUE(m.needsLeaderboardAccount.peek());  // the window shows the join screen
  EXPECT_EQ(s.state(), leaderboardSettings::State::join);
  ASSERT_TRUE(shown("LeaderboardUsernamePanel"));
  EXPECT_EQ(s.joinPanel()->step(), "Join the leaderboard");
  EXPECT_FALSE(s.joinPanel()->isFramed());
  shot("settings-join");
  host.reset();

  store.setString(key(m, kLeaderboardPendingNameKey), "Ann Lee");
  LeaderboardSettingsSection& pending = open(m);
  EXPECT_EQ(pending.state(), leaderboardSettings::State::pending);
  EXPECT_EQ(text("pendingName"), "Ann Lee will be registered when the server is reachable");
  EXPECT_FALSE(shown("LeaderboardUsernamePanel"));
  EXPECT_FALSE(shown("declinedBlock"));
}

TEST_F(SettingsSectionTest, AReplacementOrARestoreFinishesInTheModelAfterItsViewIsGone) {
  GameViewModel& m = registered();
  open(m);
  press("showCode");
  server.answer("POST v1/players/me/rotate", {.body = {{"token", "code-2"}}, .delay = 5});
  press("replaceCode");
  press("confirmReplace");
  ASSERT_TRUE(m.isRotatingLeaderboardCode.peek());
  host.reset();  // the settings closed while the server thinks
  clock.advance(6);
  waitFor([&] { return !m.isRotatingLeaderboardCode.peek(); });
  EXPECT_EQ(tokens->load(), std::optional<std::string>("code-2"));

  // A restore whose form closed: the account still arrives.
  m.leaderboardAccount.set(std::nullopt);
  server.addPlayer("p-4", "Wren", "wren-code");
  server.answer("GET v1/players/me", {.body = {{"id", "p-4"}, {"name", "Wren"}}, .delay = 5});
  LeaderboardUsernamePanel& p = panel(m);
  type(p.restoreForm()->field(), "wren-code");
  pressReturn(p.restoreForm()->field());
  ASSERT_TRUE(m.isRegisteringLeaderboard.peek());
  host.reset();
  clock.advance(6);
  waitFor([&] { return m.leaderboardAccount.peek().has_value(); });
  ASSERT_TRUE(m.leaderboardAccount.peek());
  EXPECT_EQ(m.leaderboardAccount.peek()->name, "Wren");
}

// --------------------------------------------------- the server section

class ServerSectionTest : public AccountScreensTest {
 protected:
  LeaderboardServerSection& open(GameViewModel& m) {
    auto& s = show(new LeaderboardServerSection(m), {400, 360});
    s.section()->toggle();
    settle();
    return s;
  }
  QPushButton* relaunch() const { return host->findChild<QPushButton*>("relaunch"); }
};

TEST_F(ServerSectionTest, TheChoiceTheWarningAndTheRelaunchButton) {
  testing::ScopedEnv unset(std::string(kLeaderboardURLVariable).c_str(), nullptr);
  GameViewModel& m = online("beta");
  LeaderboardServerSection& s = open(m);
  // Production configured: the section starts there.
  EXPECT_EQ(s.pick().choice, serverChoice::Choice::production);
  EXPECT_EQ(text("serverInUse").toStdString(), serverChoice::inUseNote(m.leaderboard->baseURL()));
  EXPECT_NE(text("serverInUse").indexOf("https://game.test/"), -1);
  EXPECT_FALSE(shown("serverEnvironment"));
  EXPECT_TRUE(relaunch()->isEnabled());  // the fake server is in use, not production

  click("server_custom");
  EXPECT_TRUE(shown("customServer"));
  EXPECT_FALSE(shown("serverWarning"));
  EXPECT_EQ(relaunch()->text(), "Relaunch on \u2026");
  EXPECT_FALSE(relaunch()->isEnabled());

  type(host->findChild<QLineEdit*>("customServer"), "http://192.168.1.20:1337");
  EXPECT_TRUE(shown("serverWarning"));
  EXPECT_FALSE(relaunch()->isEnabled());
  shot("server-warning");

  type(host->findChild<QLineEdit*>("customServer"), "http://127.0.0.1:1337");
  EXPECT_FALSE(shown("serverWarning"));
  EXPECT_EQ(relaunch()->text(), "Relaunch on 127.0.0.1:1337");
  click("relaunch");
  EXPECT_EQ(relaunches, 1);
  EXPECT_EQ(store.stringValue(kServerOverrideKey), std::optional<std::string>("http://127.0.0.1:1337"));

  // Reopened, the section takes the configured server again.
  host->hide();
  settle();
  host->show();
  settle();
  EXPECT_EQ(s.pick(), (serverChoice::ServerPick{serverChoice::Choice::custom, "http://127.0.0.1:1337"}));
  click("server_production");
  EXPECT_EQ(relaunch()->text(), "Relaunch on Production");
  shot("server");
}

TEST_F(ServerSectionTest, OnProductionTheProductionChoiceIsDisabledAndTheEnvironmentNoteShows) {
  testing::ScopedEnv variable(std::string(kLeaderboardURLVariable).c_str(), "not a url");
  GameViewModel::Arguments args = arguments(&store);
  args.releaseChannel = "beta";
  args.leaderboard = std::make_shared<LeaderboardService>(
      clock, LeaderboardService::Setup{.baseURL = productionURL(), .tokens = tokens, .defaults = &store,
                                       .transport = server.transport()});
  GameViewModel& m = build(std::move(args));
  LeaderboardServerSection& s = open(m);
  EXPECT_EQ(s.pick().choice, serverChoice::Choice::production);
  EXPECT_TRUE(shown("serverEnvironment"));
  EXPECT_EQ(relaunch()->text(), "Relaunch on Production");
  EXPECT_FALSE(relaunch()->isEnabled());
  click("server_beta");
  EXPECT_TRUE(relaunch()->isEnabled());
}

}  // namespace
}  // namespace tarnwick::leaderboard
