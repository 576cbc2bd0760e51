// The settings panel over a model in virtual time: the hidden server block,
// the gameplay rows by mode and run, the keyboard and update lines, the
// section controls, the reset rows with their one shared confirmation, and
// Quit. With TARNWICK_SHOTS naming a folder it also writes pictures of the
// panel in both modes:
//
//   TARNWICK_SHOTS=/tmp/shots QT_QPA_PLATFORM=xcb build/tarnwick_tests_mainwindow_qt --gtest_filter='Settings*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "bugreport/BugReportDraft.h"
#include "bugreport/views/BugReportWindow.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "leaderboard/views/LeaderboardServerSection.h"
#include "leaderboard/views/LeaderboardSettingsSection.h"
#include "mainwindow/views/SettingsPanel.h"
#include "mainwindow/views/WindowParts.h"
#include "model/ModelFixture.h"
#include "model/RaidRuns.h"
#include "model/SavedGame.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "services/AppUpdateManager.h"
#include "services/LaunchAtLogin.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::mainwindow {
namespace {

using settings::ProgressResetAction;

class FakeLoginItem final : public LoginItemService {
 public:
  LoginItemStatus status() const override { return current; }
  Status<LoginItemError> registerItem() override {
    if (failure) return fail(LoginItemError{*failure});
    current = LoginItemStatus::enabled;
    return {};
  }
  Status<LoginItemError> unregisterItem() override {
    current = LoginItemStatus::notRegistered;
    return {};
  }
  LoginItemStatus current = LoginItemStatus::notRegistered;
  std::optional<std::string> failure;
};

class SettingsPanelTest : public testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto item = std::make_unique<FakeLoginItem>();
    loginItem = item.get();
    login = std::make_unique<LaunchAtLogin>(std::move(item));
    installer = std::make_unique<AppUpdateManager>(AppUpdateManager::Environment{
        .preferences = &store, .scheduler = &clock, .bundleValue = [](BuildInfoKey) { return nlohmann::json(); }});
  }
  void TearDown() override {
    panel.reset();
    installer.reset();
    login.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return panel.get(); }
  CombatFeedbackSettingsView::Services services() {
    return {.installer = installer.get(),
            .launchAtLogin = login.get(),
            .releaseChannel = [this] { return channel; },
            .versionLabel = [] { return std::string("Version 2.3 \u00B7 Build 418"); },
            .altHeld = [this] { return alt; },
            .terminate = [this] { steps.push_back("terminate"); }};
  }
  CombatFeedbackSettingsView& open(GameViewModel& m) {
    panel = std::make_unique<CombatFeedbackSettingsView>(m, services());
    panel->show();
    settle();
    return *panel;
  }
  template <class T = QWidget>
  T* find(const char* name) const {
    return panel->findChild<T*>(name);
  }
  void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    button->click();
    settle();
  }
  void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    panel->activateWindow();
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : panel.get();
    QKeyEvent press(QEvent::KeyPress, keyCode, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, keyCode, modifiers);
    QApplication::sendEvent(target, &release);
    settle();
  }
  void shot(const std::string& name, QWidget* showing = nullptr) { ScreenTest::shot("46-" + name, showing); }

  FakeLoginItem* loginItem = nullptr;
  std::unique_ptr<LaunchAtLogin> login;
  std::unique_ptr<AppUpdateManager> installer;
  std::unique_ptr<CombatFeedbackSettingsView> panel;
  std::optional<std::string> channel = "beta";
  bool alt = false;
  std::vector<std::string> steps;
};

TEST_F(SettingsPanelTest, OnlyAnAltClickOnABetaBuildTogglesTheServerBlock) {
  GameViewModel& m = build();
  CombatFeedbackSettingsView& p = open(m);
  EXPECT_EQ(p.versionText()->text(), "Version 2.3 \u00B7 Build 418");
  EXPECT_EQ(p.versionText()->toolTip(), p.versionText()->text());
  EXPECT_FALSE(shown("LeaderboardServerSection"));
  EXPECT_TRUE(shown("LeaderboardSettingsSection"));
  EXPECT_TRUE(shown("BugReportSection"));

  QMouseEvent plain(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(p.versionText(), &plain);
  settle();
  EXPECT_FALSE(shown("LeaderboardServerSection"));

  alt = true;
  QApplication::sendEvent(p.versionText(), &plain);
  settle();
  EXPECT_TRUE(shown("LeaderboardServerSection"));
  QApplication::sendEvent(p.versionText(), &plain);
  settle();
  EXPECT_FALSE(shown("LeaderboardServerSection"));

  for (std::optional<std::string> other : {std::optional<std::string>("stable"), std::optional<std::string>()}) {
    channel = other;
    p.versionClicked();
    settle();
    EXPECT_FALSE(p.showsServerSwitch());
    EXPECT_FALSE(shown("LeaderboardServerSection"));
  }
}

TEST_F(SettingsPanelTest, TheBugReportSectionNeedsAStoreAndOpensTheReportWindow) {
  open(build(arguments(nullptr)));
  EXPECT_FALSE(shown("BugReportSection"));

  GameViewModel& m = build();
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
  open(m);
  ASSERT_TRUE(shown("BugReportSection"));
  auto* section = find<bugreport::BugReportSection>("BugReportSection");
  ASSERT_NE(section, nullptr);
  section->section()->toggle();
  settle();
  click(find<QAbstractButton>("reportABug"));
  ASSERT_NE(bugreport::BugReportWindow::shared().window(), nullptr);
  EXPECT_EQ(bugreport::BugReportWindow::shared().window()->windowTitle(), "Report a bug");
  bugreport::BugReportWindow::shared().close();
  settle();
  BugReportDraft::resetSharedForTesting();
}

TEST_F(SettingsPanelTest, GameplayRowsFollowModeAndRun) {
  GameViewModel& m = build();
  open(m);
  EXPECT_EQ(find<QLabel>("modeName")->text(), "Classic");
  EXPECT_TRUE(shown("autoBuy"));
  EXPECT_FALSE(panel->gameplayReset()->isVisibleTo(panel.get()));

  panel.reset();
  GameViewModel& r = raid();
  open(r);
  EXPECT_EQ(find<QLabel>("modeName")->text(), "Raid");
  EXPECT_FALSE(shown("autoBuy"));
  EXPECT_TRUE(panel->gameplayReset()->isVisibleTo(panel.get()));
  EXPECT_NE(panel->gameplayReset()->rowButton(ProgressResetAction::abandonRun), nullptr);
  EXPECT_EQ(panel->gameplayReset()->rowButton(ProgressResetAction::restartClassic), nullptr);
}

TEST_F(SettingsPanelTest, KeyboardLinesSetupHelpAndSwitchesFollowTheModel) {
  GameViewModel& m = build();
  m.isFirstRun.set(true);
  m.keyboardMonitorRunning.set(true);
  open(m);
  auto* status = find<QLabel>("keyboardStatus");
  EXPECT_EQ(status->text(), "Listening for background typing");
  m.keyboardMonitorRunning.set(false);
  m.hasKeyboardAccess.set(true);
  settle();
  EXPECT_EQ(status->text(), "Listener stopped \u00B7 resync to restart");
  m.hasKeyboardAccess.set(false);
  settle();
  EXPECT_EQ(status->text(), "Keyboard permission needed");

  auto* setup = find<QPushButton>("setup");
  EXPECT_FALSE(setup->isEnabled());
  EXPECT_EQ(setup->toolTip(), "Finish the first boss and setup appears there.");
  m.isFirstRun.set(false);
  settle();
  EXPECT_TRUE(setup->isEnabled());
  click(setup);
  EXPECT_TRUE(m.showOnboarding.peek());

  // A switch writes its setting, and a change elsewhere shows in the switch.
  SettingsSwitch* chimes = nullptr;
  for (auto* s : panel->findChildren<SettingsSwitch*>())
    if (s->accessibleName() == "Kill & death chimes") chimes = s;
  ASSERT_NE(chimes, nullptr);
  EXPECT_TRUE(chimes->isChecked());
  click(chimes);
  EXPECT_FALSE(m.chimesEnabled.peek());
  m.chimesEnabled.set(true);
  settle();
  EXPECT_TRUE(chimes->isChecked());
}

TEST_F(SettingsPanelTest, LaunchAtLoginShowsItsErrorAndUpdatesTheirTexts) {
  GameViewModel& m = build();
  loginItem->failure = "The autostart folder is read-only.";
  open(m);
  EXPECT_FALSE(shown("loginError"));
  SettingsSwitch* loginSwitch = nullptr;
  for (auto* s : panel->findChildren<SettingsSwitch*>())
    if (s->accessibleName() == "Launch at login") loginSwitch = s;
  click(loginSwitch);
  EXPECT_EQ(login->errorMessage.peek(), std::optional<std::string>("The autostart folder is read-only."));
  EXPECT_TRUE(shown("loginError"));
  EXPECT_EQ(find<QLabel>("loginError")->text(), "The autostart folder is read-only.");
  EXPECT_FALSE(loginSwitch->isChecked());

  // A development build: the status and the release note, no controls.
  panel->updatesSection()->toggle();
  installer->status.set("");
  settle();
  EXPECT_EQ(find<QLabel>("updateStatus")->text(), "Not checked yet.");
  EXPECT_TRUE(shown("developmentNote"));
  EXPECT_FALSE(shown("checkNow"));

  installer->installerEnabled.set(true);
  settle();
  EXPECT_TRUE(shown("checkNow"));
  EXPECT_FALSE(find<QPushButton>("checkNow")->isEnabled());
  EXPECT_EQ(find<QLabel>("channelNote")->text(), "Stable releases only.");
  click(find<QPushButton>("channelBeta"));
  EXPECT_EQ(installer->updateChannel.peek(), UpdateChannel::beta);
  EXPECT_TRUE(find<QLabel>("channelNote")->text().startsWith("Beta builds arrive first"));
}

TEST_F(SettingsPanelTest, SectionsStartCollapsedToggleFromTheWholeHeadingAndTintTheirSwitches) {
  GameViewModel& m = build();
  m.reduceMotion = [] { return true; };
  open(m);
  CollapsibleSettingsSection* reset = panel->resetSection();
  EXPECT_FALSE(reset->isExpanded());
  EXPECT_EQ(reset->heading()->toolTip(), "Show Progress & reset");
  EXPECT_EQ(reset->detailLabel(), nullptr);
  // No detail: the chevron sits at the heading's trailing edge.
  EXPECT_NEAR(reset->chevron()->geometry().right(), reset->heading()->width() - 12, 1);

  // A click in the empty middle of the heading toggles it, at once.
  const QPoint middle((reset->heading()->width()) * 2 / 3, reset->heading()->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, middle, reset->heading()->mapToGlobal(middle), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, reset->heading()->mapToGlobal(middle), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(reset->heading(), &press);
  QApplication::sendEvent(reset->heading(), &release);
  EXPECT_TRUE(reset->isExpanded());
  EXPECT_FALSE(reset->isAnimating());
  EXPECT_EQ(reset->chevronAngle(), 90);
  EXPECT_EQ(reset->heading()->toolTip(), "Hide Progress & reset");
  EXPECT_EQ(reset->heading()->accessibleDescription(), "Expanded");

  // With motion, the chevron turns over the 0.15 s.
  m.reduceMotion = [] { return false; };
  panel.reset();
  open(m);
  panel->updatesSection()->toggle();
  EXPECT_TRUE(panel->updatesSection()->isAnimating());

  installer->installerEnabled.set(true);
  settle();
  SettingsSwitch* hourly = nullptr;
  SettingsSwitch* sounds = nullptr;
  for (auto* s : panel->findChildren<SettingsSwitch*>()) {
    if (s->accessibleName() == "Check automatically every hour") hourly = s;
    if (s->accessibleName() == "Combat sounds") sounds = s;
  }
  EXPECT_EQ(hourly->palette().color(QPalette::Highlight), qColor(layers::Palette::gold()));
  EXPECT_EQ(sounds->palette().color(QPalette::Highlight), QApplication::palette().color(QPalette::Highlight));
}

TEST_F(SettingsPanelTest, LongDetailIsCutWhileALongNoteWraps) {
  testing_app::qtApp();
  auto* content = new QWidget;
  CollapsibleSettingsSection section("Updates", "arrow.down.circle", Qt::yellow,
                                     std::string(200, 'x'), content, [] { return true; });
  section.resize(320, 60);
  section.show();
  QCoreApplication::processEvents();
  EXPECT_LT(section.detailLabel()->width(), section.detailLabel()->fontMetrics().horizontalAdvance(QString(200, 'x')));
  EXPECT_LE(section.detailLabel()->height(), section.detailLabel()->fontMetrics().height() + 2);

  SettingsNote note(std::string(60, 'w').append(" ").append(std::string(60, 'w')));
  note.setFixedWidth(200);
  EXPECT_GT(note.heightForWidth(200), note.fontMetrics().height() * 1.5);
}

TEST_F(SettingsPanelTest, ResetRowsShareOneConfirmationThatStateChangesClose) {
  GameViewModel& r = raid();
  const RelicItem& relic = RelicCatalog::allItems().front();
  r.runStorage->heirloomFoundID = relic.id;
  r.runChanged();
  open(r);
  ProgressResetControls* gameplay = panel->gameplayReset();
  ProgressResetControls* reset = panel->resetControls();
  click(gameplay->rowButton(ProgressResetAction::abandonRun));
  EXPECT_TRUE(panel->confirmation().isPending(ProgressResetAction::abandonRun));
  auto* warning = gameplay->findChild<QWidget*>("relicWarning");
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->findChild<QLabel*>()->text().contains(QString::fromStdString(relic.name)));

  // Reset-all in the other section replaces it.
  panel->resetSection()->toggle();
  click(reset->rowButton(ProgressResetAction::resetAll));
  EXPECT_TRUE(panel->confirmation().isPending(ProgressResetAction::resetAll));
  EXPECT_NE(gameplay->rowButton(ProgressResetAction::abandonRun), nullptr);
  EXPECT_EQ(reset->rowButton(ProgressResetAction::resetAll), nullptr);
  EXPECT_NE(reset->findChild<QWidget*>("confirmation"), nullptr);

  // Escape cancels.
  key(Qt::Key_Escape);
  EXPECT_EQ(panel->confirmation().pending(), std::nullopt);

  // The run ending closes a pending confirmation without running it.
  click(gameplay->rowButton(ProgressResetAction::abandonRun));
  r.runStorage.reset();
  r.hasRun.set(false);
  r.runChanged();
  settle();
  EXPECT_EQ(panel->confirmation().pending(), std::nullopt);
}

TEST_F(SettingsPanelTest, ConfirmingClearsFirstAndAModeSwitchRunsNothing) {
  GameViewModel& m = build();
  m.gold.set(4321);
  open(m);
  ProgressResetControls* reset = panel->resetControls();
  click(reset->rowButton(ProgressResetAction::restartClassic));
  m.mode.set(GameMode::roguelike);
  settle();
  EXPECT_EQ(panel->confirmation().pending(), std::nullopt);
  EXPECT_EQ(m.gold.peek(), 4321);

  m.mode.set(GameMode::free);
  settle();
  click(reset->rowButton(ProgressResetAction::restartClassic));
  click(reset->findChild<QAbstractButton*>("confirm"));
  EXPECT_EQ(panel->confirmation().pending(), std::nullopt);
  EXPECT_NE(m.gold.peek(), 4321);
  EXPECT_EQ(reset->findChild<QWidget*>("confirmation"), nullptr);
}

TEST_F(SettingsPanelTest, CtrlQSavesStopsFlushesAndQuits) {
  GameViewModel& m = build();
  open(m);
  m.gold.set(m.gold.peek() + 3);
  store.resetCounts();
  m.monitoringHooks.stopIdleClock = [&] {
    steps.push_back(store.writesOf(kSavedGameKey) + store.batches > 0 ? "stop after save" : "stop before save");
  };
  analytics->clear();
  key(Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(steps, (std::vector<std::string>{"stop after save", "terminate"}));
  EXPECT_EQ(analytics->calls().back().kind, RecordingAnalyticsClient::Call::Kind::flush);

  steps.clear();
  click(find<QPushButton>("quit"));
  EXPECT_EQ(steps.back(), "terminate");
}

TEST_F(SettingsPanelTest, TheGearShowsANewPanelEachTime) {
  GameViewModel& m = build();
  SettingsGearButton gear(m);
  gear.setPanelServices(services());
  gear.show();
  gear.click();
  settle();
  ASSERT_NE(gear.panel(), nullptr);
  gear.panel()->confirmation().open(ProgressResetAction::resetAll);
  gear.popup()->close();
  QCoreApplication::processEvents();
  gear.panel()->deleteLater();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  gear.click();
  settle();
  ASSERT_NE(gear.panel(), nullptr);
  EXPECT_EQ(gear.panel()->confirmation().pending(), std::nullopt);
  gear.popup()->close();
}

TEST_F(SettingsPanelTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = build();
  m.reduceMotion = [] { return true; };  // the pictures show the sections' end state
  m.hasKeyboardAccess.set(true);
  m.keyboardMonitorRunning.set(true);
  open(m);
  shot("classic");
  installer->installerEnabled.set(true);
  installer->status.set("");
  panel->updatesSection()->toggle();
  shot("classic-updates", panel->updatesSection());
  panel->updatesSection()->toggle();
  panel->resetSection()->toggle();
  click(panel->resetControls()->rowButton(ProgressResetAction::restartClassic));
  shot("classic-reset", panel->resetSection());
  panel->resetSection()->toggle();
  auto* board = static_cast<leaderboard::LeaderboardSettingsSection*>(panel->findChild<QWidget*>("LeaderboardSettingsSection"));
  board->section()->toggle();
  shot("classic-leaderboard", board);
  board->section()->toggle();
  alt = true;
  panel->versionClicked();
  auto* server = static_cast<leaderboard::LeaderboardServerSection*>(panel->findChild<QWidget*>("LeaderboardServerSection"));
  server->section()->toggle();
  shot("classic-server", server);
  alt = false;
  panel.reset();

  GameViewModel& r = raid();
  r.reduceMotion = [] { return true; };
  r.runStorage->heirloomFoundID = RelicCatalog::allItems().front().id;
  r.runChanged();
  open(r);
  shot("raid");
  click(panel->gameplayReset()->rowButton(ProgressResetAction::abandonRun));
  shot("raid-abandon");
  panel->resetSection()->toggle();
  click(panel->resetControls()->rowButton(ProgressResetAction::resetAll));
  shot("raid-reset", panel->resetSection());
}

// A name the symbol registry lacks leaves a blank gap in the panel.
TEST(SettingsPanelSymbols, EverySymbolThePanelNamesIsDrawn) {
  std::vector<std::string> names{"checkmark.circle", "exclamationmark.triangle.fill", "chevron.right"};
  for (settings::Block block : settings::visibleBlocks(true, true))
    if (const auto heading = settings::blockHeading(block)) names.emplace_back(heading->symbol);
  for (bool running : {false, true})
    for (bool access : {false, true}) names.emplace_back(settings::keyboardStatus(running, access).symbol);
  for (ProgressResetAction action : {ProgressResetAction::restartClassic, ProgressResetAction::endClassicTest,
                                     ProgressResetAction::abandonRun, ProgressResetAction::resetAll})
    names.emplace_back(settings::resetTexts(action).symbol);
  testing::expectSymbolsDrawn(names);
  EXPECT_TRUE(std::is_sorted(ui::symbolNames().begin(), ui::symbolNames().end()));
}

}  // namespace
}  // namespace tarnwick::mainwindow
