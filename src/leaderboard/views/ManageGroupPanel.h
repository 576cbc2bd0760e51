// ManageGroupPanel: one guild run from the Ranks tab. Its frame carries the
// guild's name and subtitle and closes on "Done"; under it the invite code
// with "Copy" (and "New code" for the owner), the new-code confirmation,
// the owner's rename row, the clans section, the members with their remove
// confirmation, the privacy note, the error line, a divider and the footer
// (rename, delete, leave, or the leave or delete confirmation in its place).
//
//   auto* panel = new ManageGroupPanel(vm, guild, onClose, onPickTeam, onNewTeam);
//   panel->setGroup(cachedRecord);   // a new code, name or member count, state kept
//
// What it shows and allows comes from leaderboard/ManageGroupRules.h; its
// state and every request live in a ManageGroupSession, whose requests run
// in the model's screen requests and so finish after the panel is gone.
// Guild, member and clan names and server reasons are plain text. Main
// thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "leaderboard/GroupRecords.h"
#include "leaderboard/ManageGroupRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tarnwick {
class GameViewModel;
class ManageGroupSession;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class ErrorLine;
class FieldLabel;
class GroupPanelFrame;

// The block every confirmation of the panel is: the title (12 pt semibold,
// wrapping), the detail (a muted note) and "Cancel" beside the action word
// in the danger colour, both disabled while an action runs.
class ConfirmBlock final : public QWidget {
 public:
  ConfirmBlock(const char* name, std::function<void()> onCancel, std::function<void()> onConfirm,
               QWidget* parent = nullptr);
  void present(const manageGroup::ConfirmText& text, bool working);

  QLabel* title() const { return title_; }
  QLabel* detail() const { return detail_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* actionButton() const { return action_; }

 private:
  QLabel* title_;
  QLabel* detail_;
  QPushButton* cancel_;
  QPushButton* action_;
};

class ManageGroupPanel final : public QWidget {
 public:
  ManageGroupPanel(GameViewModel& vm, const LeaderboardGroup& group, std::function<void()> onClose,
                   std::function<void()> onPickTeam, std::function<void()> onNewTeam, QWidget* parent = nullptr);
  ~ManageGroupPanel() override;

  // The guild's cached record, looked up again by the presenter.
  void setGroup(const LeaderboardGroup& group);

  const manageGroup::ViewState& state() const;
  const LeaderboardGroup& group() const;

  // For tests.
  GroupPanelFrame* frame() const { return frame_; }
  QLabel* codeLabel() const { return code_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* newCodeButton() const { return newCode_; }
  ConfirmBlock* newCodeConfirm() const { return newCodeConfirm_; }
  QWidget* renameRow() const { return renameRow_; }
  QLineEdit* nameField() const { return nameField_; }
  QPushButton* saveButton() const { return save_; }
  ErrorLine* renameRule() const { return renameRule_; }
  QWidget* clansSection() const { return clans_; }
  FieldLabel* membersCaption() const { return caption_; }
  // The spinner, the bare list or the scroll area, whichever shows.
  QWidget* memberList() const { return list_; }
  ConfirmBlock* removeConfirm() const { return removeConfirm_; }
  ErrorLine* errorLine() const { return errorLine_; }
  QWidget* buttonRow() const { return footerRow_; }
  QPushButton* renameButton() const { return rename_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* leaveButton() const { return leave_; }
  ConfirmBlock* footerConfirm() const { return footerConfirm_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* codeSection();
  QWidget* renameSection();
  QWidget* membersSection();
  QWidget* footerSection();
  bool clansOn() const;
  void apply();
  void applyClans();
  void applyMembers();

  GameViewModel& vm_;
  std::shared_ptr<ManageGroupSession> session_;
  std::function<void()> onPickTeam_;
  std::function<void()> onNewTeam_;
  GroupPanelFrame* frame_;
  QLabel* code_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* newCode_ = nullptr;
  ConfirmBlock* newCodeConfirm_ = nullptr;
  QWidget* renameRow_ = nullptr;
  QLineEdit* nameField_ = nullptr;
  QPushButton* save_ = nullptr;
  ErrorLine* renameRule_ = nullptr;
  QWidget* clans_ = nullptr;
  FieldLabel* caption_ = nullptr;
  QWidget* listHost_ = nullptr;
  QWidget* list_ = nullptr;
  ConfirmBlock* removeConfirm_ = nullptr;
  ErrorLine* errorLine_ = nullptr;
  QWidget* footerRow_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* delete_ = nullptr;
  QWidget* memberSpacer_ = nullptr;
  QPushButton* leave_ = nullptr;
  ConfirmBlock* footerConfirm_ = nullptr;
  // What the clans section and the member list were last made from.
  std::optional<manageGroup::ClansSection> shownClans_;
  struct ShownList {
    std::optional<std::vector<LeaderboardGroupMember>> members;
    LeaderboardGroup::Role viewer;
    friend bool operator==(const ShownList&, const ShownList&) = default;
  };
  std::optional<ShownList> shownList_;
  std::unique_ptr<layers::ModelFeed> flagsFeed_;
};

}  // namespace tarnwick::leaderboard
