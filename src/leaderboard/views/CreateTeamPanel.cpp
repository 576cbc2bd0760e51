#include "leaderboard/views/CreateTeamPanel.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/TeamPanelRules.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::leaderboard {

namespace {

using mainwindow::qstr;

}  // namespace

CreateTeamPanel::CreateTeamPanel(GameViewModel& vm, LeaderboardGroup group, std::function<void()> onCreated,
                                 std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), vm_(vm), group_(std::move(group)), onCreated_(std::move(onCreated)) {
  setObjectName("CreateTeamPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(teamPanel::createTitle(group_.name), std::string(teamPanel::kCreateTeamSubtitle),
                               std::string(groupPanel::kCancel), std::move(onCancel), this);
  outer->addWidget(frame_);
  outer->addStretch(1);

  auto* fieldStack = new QVBoxLayout;
  fieldStack->setSpacing(6);
  auto* label = new FieldLabel(std::string(teamPanel::kTeamNameLabel));
  fieldStack->addWidget(label);
  field_ = new QLineEdit;
  field_->setObjectName("teamName");
  field_->setPlaceholderText(qstr(teamPanel::kTeamNamePlaceholder));
  styleTextField(field_);
  fieldStack->addWidget(field_);
  errorLine_ = new ErrorLine({});
  fieldStack->addWidget(errorLine_);
  note_ = new mainwindow::SettingsNote(std::string());
  note_->setObjectName("teamNote");
  fieldStack->addWidget(note_);
  frame_->addContent(fieldStack);
  button_ = new ui::GoldButton(qstr(teamPanel::createButtonTitle(false)));
  button_->setObjectName("createTeam");
  frame_->addContent(button_);

  connect(field_, &QLineEdit::textChanged, this, [this] { apply(); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { create(); });
  connect(button_, &QPushButton::clicked, this, [this] { create(); });
  apply();
}

void CreateTeamPanel::apply() {
  const std::string name = field_->text().toStdString();
  const groupPanel::FieldLine line = teamPanel::createLine(name, error_, group_);
  const bool isError = line.kind == groupPanel::FieldLine::Kind::error;
  (isError ? static_cast<QLabel*>(errorLine_) : static_cast<QLabel*>(note_))->setText(qstr(line.text));
  errorLine_->setVisible(isError);
  note_->setVisible(!isError);
  field_->setEnabled(!working_);
  button_->setText(qstr(teamPanel::createButtonTitle(working_)));
  button_->setEnabled(teamPanel::canCreate(name, working_));
}

void CreateTeamPanel::create() {
  const std::string name = field_->text().toStdString();
  if (!teamPanel::canCreate(name, working_)) return;
  working_ = true;
  error_.reset();
  apply();
  vm_.screenRequests().spawn(request(vm_, group_.id, name, QPointer<CreateTeamPanel>(this), onCreated_));
}

Async<void> CreateTeamPanel::request(GameViewModel& vm, std::string groupID, std::string name,
                                     QPointer<CreateTeamPanel> panel, std::function<void()> onCreated) {
  Result<LeaderboardGroup, LeaderboardGroupError> made =
      co_await vm.leaderboardGroups->service()->createTeam(std::move(groupID), std::move(name));
  if (!made) {
    if (panel) panel->finished(groupPanel::failureText(made.error()));
    co_return;
  }
  vm.leaderboardGroups->upsert(*made);
  if (onCreated) onCreated();
  if (panel) panel->finished(std::nullopt);
}

void CreateTeamPanel::finished(std::optional<std::string> error) {
  working_ = false;
  error_ = std::move(error);
  apply();
}

}  // namespace tarnwick::leaderboard
