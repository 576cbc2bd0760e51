#include "leaderboard/views/CreateGroupPanel.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "leaderboard/views/NeedsAccount.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"
#include "support/Task.h"

namespace tarnwick::leaderboard {

namespace {

using mainwindow::qstr;

}  // namespace

CreateGroupPanel::CreateGroupPanel(GameViewModel& vm, OnCreated onCreated, std::function<void()> onCancel,
                                   QWidget* parent)
    : QWidget(parent), vm_(vm), onCreated_(std::move(onCreated)) {
  setObjectName("CreateGroupPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(std::string(groupPanel::kCreateTitle), std::string(groupPanel::kCreateSubtitle),
                               std::string(groupPanel::kCancel), std::move(onCancel), this);
  outer->addWidget(frame_);
  outer->addStretch(1);

  auto* form = new QWidget;
  form->setObjectName("createForm");
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* fieldStack = new QVBoxLayout;
  fieldStack->setSpacing(6);
  fieldStack->addWidget(new FieldLabel(std::string(groupPanel::kNameLabel), form));
  field_ = new QLineEdit(form);
  field_->setObjectName("guildName");
  field_->setPlaceholderText(qstr(groupPanel::kNamePlaceholder));
  styleTextField(field_);
  fieldStack->addWidget(field_);
  errorLine_ = new ErrorLine({}, form);
  fieldStack->addWidget(errorLine_);
  hint_ = new mainwindow::SettingsNote(std::string(groupPanel::kNameHint), form);
  hint_->setObjectName("nameHint");
  fieldStack->addWidget(hint_);
  column->addLayout(fieldStack);
  button_ = new ui::GoldButton(qstr(groupPanel::createButtonTitle(false)), form);
  button_->setObjectName("createGuild");
  column->addWidget(button_);
  column->addWidget(new PrivacyNote(form));

  gate_ = new NeedsAccount(vm_, form, frame_);
  frame_->addContent(gate_);

  connect(field_, &QLineEdit::textChanged, this, [this] { apply(); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { create(); });
  connect(button_, &QPushButton::clicked, this, [this] { create(); });
  apply();
}

void CreateGroupPanel::apply() {
  const std::string name = field_->text().toStdString();
  const groupPanel::FieldLine line = groupPanel::createLine(name, error_);
  const bool isError = line.kind == groupPanel::FieldLine::Kind::error;
  if (isError) errorLine_->setText(qstr(line.text));
  errorLine_->setVisible(isError);
  hint_->setVisible(!isError);
  field_->setEnabled(!working_);
  button_->setText(qstr(groupPanel::createButtonTitle(working_)));
  button_->setEnabled(groupPanel::canCreate(name, working_));
}

void CreateGroupPanel::create() {
  const std::string name = field_->text().toStdString();
  if (!groupPanel::canCreate(name, working_)) return;
  working_ = true;
  error_.reset();
  apply();
  vm_.screenRequests().spawn(request(vm_, name, QPointer<CreateGroupPanel>(this), onCreated_));
}

Async<void> CreateGroupPanel::request(GameViewModel& vm, std::string name, QPointer<CreateGroupPanel> panel,
                                      OnCreated onCreated) {
  Result<LeaderboardGroup, LeaderboardGroupError> made = co_await vm.leaderboardGroups->service()->createGroup(name);
  if (!made) {
    if (panel) panel->finished(groupPanel::failureText(made.error()));
    co_return;
  }
  vm.leaderboardGroups->upsert(*made);
  if (onCreated) onCreated(*made);
  if (panel) panel->finished(std::nullopt);
}

void CreateGroupPanel::finished(std::optional<std::string> error) {
  working_ = false;
  error_ = std::move(error);
  apply();
}

}  // namespace tarnwick::leaderboard
