// JoinGroupPanel: "Join a guild", the invite-code field with the guild the
// typed or pasted code belongs to, "Join <guild>" and the privacy note,
// behind the account gate.
//
//   auto* panel = new JoinGroupPanel(vm, "K7M2QX9P", onJoined, onCancel);   // shows "K7M2-QX9P"
//
// The preview belongs to the panel: it is keyed by the code the field holds,
// a new key cancels the run before it, and a cancelled run writes nothing;
// without an account nothing is asked. The join runs in the model's screen
// requests, so it finishes after the panel is gone: the guild is stored and
// `onJoined` is called either way (the caller makes it safe to call after its
// own end); only the panel's own state is left alone once it is closed. The
// rules are those of leaderboard/GroupPanelRules.h. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "leaderboard/GroupRecords.h"
#include "support/Task.h"

class QLabel;
class QLineEdit;

namespace tarnwick {
class GameViewModel;
namespace mainwindow {
class SettingsNote;
}
namespace ui {
class GoldButton;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class ErrorLine;
class GroupPanelFrame;
class NeedsAccount;

class JoinGroupPanel final : public QWidget {
 public:
  using OnJoined = std::function<void(const LeaderboardGroup&)>;
  JoinGroupPanel(GameViewModel& vm, const std::string& initialCode, OnJoined onJoined,
                 std::function<void()> onCancel, QWidget* parent = nullptr);
  ~JoinGroupPanel() override;

  bool isWorking() const { return working_; }
  const std::optional<std::string>& error() const { return error_; }
  const std::optional<LeaderboardGroupPreview>& preview() const { return preview_; }
  // The key of the preview run under way or last run.
  const std::string& previewKey() const { return key_; }

  // For tests.
  GroupPanelFrame* frame() const { return frame_; }
  NeedsAccount* gate() const { return gate_; }
  QLineEdit* codeField() const { return field_; }
  ui::GoldButton* joinButton() const { return button_; }
  QWidget* previewLine() const { return previewBox_; }
  QLabel* previewText() const { return previewText_; }
  ErrorLine* errorLine() const { return errorLine_; }
  mainwindow::SettingsNote* hintLine() const { return hint_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void textChanged();
  void startPreview();
  Async<void> loadPreview(std::string code);
  void join();
  void finished(std::optional<std::string> error);
  void apply();
  // Runs in the model's screen requests: see the header's note.
  static Async<void> request(GameViewModel& vm, std::string code, QPointer<JoinGroupPanel> panel, OnJoined onJoined);

  GameViewModel& vm_;
  OnJoined onJoined_;
  std::string key_;
  std::optional<LeaderboardGroupPreview> preview_;
  std::optional<std::string> error_;
  bool working_ = false;

  GroupPanelFrame* frame_;
  NeedsAccount* gate_;
  QWidget* form_;
  QLineEdit* field_;
  QWidget* previewBox_;
  QLabel* previewText_;
  ErrorLine* errorLine_;
  mainwindow::SettingsNote* hint_;
  ui::GoldButton* button_;

  // Declared last: destroyed first, so no preview run outlives the panel.
  TaskScope previews_;
  TaskHandle previewRun_;
};

}  // namespace tarnwick::leaderboard
