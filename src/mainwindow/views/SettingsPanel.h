// The game's one settings screen, shown in the gear's popup: keyboard,
// gameplay, sound & effects, launch at login, privacy, updates and progress
// reset, and the footer's Quit. Each popup opening builds a new panel, so
// its confirmation starts empty and its sections collapsed.
//
//   auto* panel = new CombatFeedbackSettingsView(vm, {}, popup);
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/SettingsRules.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tarnwick {
class AppUpdateManager;
class GameViewModel;
class LaunchAtLogin;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class CollapsibleSettingsSection;
class SettingsSwitch;

// The four reset rows of one placement, each replaced by its inline
// confirmation while the panel's shared confirmation holds it.
class ProgressResetControls final : public QWidget {
 public:
  struct Inputs {
    bool isClassic = true;
    bool hasRun = false;
    bool classicTest = false;
    std::optional<std::string> foundRelic;
    bool operator==(const Inputs&) const = default;
  };
  struct Actions {
    std::function<void()> restartClassic, endClassicTest, abandonRun, resetAll;
  };

  ProgressResetControls(settings::ResetScope scope, settings::ProgressConfirmation& confirmation, Actions actions,
                        QWidget* parent = nullptr);
  // Lays the rows out again for these inputs and the confirmation now.
  void setInputs(const Inputs& inputs);
  void rebuild();
  // The row button or the confirmation's buttons, for tests: by the row's
  // action, "cancel" or "confirm".
  QAbstractButton* rowButton(settings::ProgressResetAction action) const;

 private:
  QWidget* row(settings::ProgressResetAction action);
  QWidget* confirmationBox(settings::ProgressResetAction action);
  const std::function<void()>& closure(settings::ProgressResetAction action) const;

  settings::ResetScope scope_;
  settings::ProgressConfirmation& confirmation_;
  Actions actions_;
  Inputs inputs_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* body_ = nullptr;
};

class CombatFeedbackSettingsView final : public QWidget {
 public:
  // What the panel talks to besides the model; the game's own by default.
  struct Services {
    AppUpdateManager* installer = nullptr;  // none: AppUpdateManager::shared()
    LaunchAtLogin* launchAtLogin = nullptr;  // none: LaunchAtLogin::shared()
    std::function<std::optional<std::string>()> releaseChannel;  // none: the build's
    std::function<std::string()> versionLabel;                  // none: appVersionLabel
    std::function<bool()> altHeld;     // none: the keyboard state at the moment of asking
    std::function<void()> terminate;   // none: the application's quit
  };

  CombatFeedbackSettingsView(GameViewModel& vm, Services services, QWidget* parent = nullptr);
  ~CombatFeedbackSettingsView() override;

  // The Quit button's work, also run by Ctrl+Q.
  void quit();
  // The version text's click.
  void versionClicked();

  // For tests.
  settings::ProgressConfirmation& confirmation() { return confirmation_; }
  bool showsServerSwitch() const { return showsServerSwitch_; }
  CollapsibleSettingsSection* updatesSection() const { return updates_; }
  CollapsibleSettingsSection* resetSection() const { return reset_; }
  ProgressResetControls* gameplayReset() const { return gameplayReset_; }
  ProgressResetControls* resetControls() const { return resetControls_; }
  QLabel* versionText() const { return version_; }
  void refreshNow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* card(settings::Block block, const std::vector<QWidget*>& rows);
  QWidget* keyboardCard();
  QWidget* gameplayCard();
  QWidget* feedbackCard();
  QWidget* generalCard();
  QWidget* privacyCard();
  QWidget* updatesContent();
  void apply();

  GameViewModel& vm_;
  Services services_;
  AppUpdateManager& installer_;
  LaunchAtLogin& login_;
  settings::ProgressConfirmation confirmation_;
  bool showsServerSwitch_ = false;

  QLabel* version_ = nullptr;
  QLabel* keyboardStatus_ = nullptr;
  QPushButton* setup_ = nullptr;
  QLabel* modeName_ = nullptr;
  QWidget* autoBuyRow_ = nullptr;
  QWidget* autoBuyNote_ = nullptr;
  SettingsSwitch* autoBuy_ = nullptr;
  std::vector<SettingsSwitch*> feedbackSwitches_;
  SettingsSwitch* loginSwitch_ = nullptr;
  QLabel* loginError_ = nullptr;
  SettingsSwitch* analytics_ = nullptr;
  QLabel* updateStatus_ = nullptr;
  QWidget* installerRows_ = nullptr;
  QWidget* developmentNote_ = nullptr;
  QPushButton* checkNow_ = nullptr;
  SettingsSwitch* automaticChecks_ = nullptr;
  std::vector<QPushButton*> channelSegments_;
  QLabel* channelNote_ = nullptr;
  QWidget* leaderboardSettings_ = nullptr;
  QWidget* bugReport_ = nullptr;
  QWidget* serverSection_ = nullptr;
  CollapsibleSettingsSection* updates_ = nullptr;
  CollapsibleSettingsSection* reset_ = nullptr;
  ProgressResetControls* gameplayReset_ = nullptr;
  ProgressResetControls* resetControls_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
