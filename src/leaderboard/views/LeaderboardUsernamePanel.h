// The registration panel: the player's leaderboard state under a heading,
// and while there is no account a username form with what the leaderboard
// counts, the status line and "Already play on another computer?" with the
// recovery-code restore. The join screen, the Ranks tab, the settings'
// leaderboard section, the guild panels' account gate and the onboarding's
// invitation each make one with their own heading and frame:
//
//   auto* panel = new LeaderboardUsernamePanel(vm, "Join the leaderboard", /*framed=*/true, parent);
//
// It holds no leaderboard logic: it reads the model's account state
// (leaderboard/UsernamePanelRules.h decides what shows) and calls the
// model's register, defer and restore. A registration or restore goes on in
// the model's screen requests after the panel is gone. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

#include "leaderboard/UsernamePanelRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace onboarding {
class IconTextSymbol;
}
namespace ui {
class FullRowDisclosure;
class GoldButton;
}  // namespace ui
}  // namespace tarnwick

namespace tarnwick::leaderboard {

// The panel's reading of the model: the store, the declined preference (in
// the service's store, with its suffix), the pending name and the account.
usernamePanel::Inputs usernamePanelInputs(const GameViewModel& vm);
// The rounded-border look of the account screens' text fields, on the dark
// window.
void styleTextField(QLineEdit* field);

// The masked recovery-code field, Restore and where to find the code.
class RecoveryCodeRestore final : public QWidget {
 public:
  explicit RecoveryCodeRestore(GameViewModel& vm, QWidget* parent = nullptr);
  ~RecoveryCodeRestore() override;

  QLineEdit* field() const { return field_; }
  QPushButton* restoreButton() const { return restore_; }

 private:
  void restore();

  GameViewModel& vm_;
  QLineEdit* field_;
  QPushButton* restore_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

class LeaderboardUsernamePanel final : public QWidget {
 public:
  LeaderboardUsernamePanel(GameViewModel& vm, std::string step, bool framed, QWidget* parent = nullptr);
  ~LeaderboardUsernamePanel() override;

  const std::string& step() const { return step_; }
  bool isFramed() const { return framed_; }
  usernamePanel::State state() const { return state_; }

  // For tests.
  QLineEdit* usernameField() const { return username_; }
  QPushButton* submitButton() const;
  QPushButton* deferButton() const { return defer_; }
  QLabel* statusLabel() const { return status_; }
  QLabel* stateLabel() const { return stateText_; }
  ui::FullRowDisclosure* restoreGroup() const { return restoreGroup_; }
  RecoveryCodeRestore* restoreForm() const { return restoreForm_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* makeForm();
  void apply();
  void submit();

  GameViewModel& vm_;
  std::string step_;
  bool framed_;
  usernamePanel::State state_ = usernamePanel::State::form;

  QWidget* stateRow_ = nullptr;
  onboarding::IconTextSymbol* stateIcon_ = nullptr;
  QLabel* stateText_ = nullptr;
  QWidget* form_ = nullptr;
  QLineEdit* username_ = nullptr;
  ui::GoldButton* submit_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* defer_ = nullptr;
  ui::FullRowDisclosure* restoreGroup_ = nullptr;
  RecoveryCodeRestore* restoreForm_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::leaderboard
