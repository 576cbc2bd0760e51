#include "leaderboard/views/JoinGroupPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/InviteCodes.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "leaderboard/views/NeedsAccount.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "onboarding/views/IconTextRow.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

// The guild a code belongs to: "person.3.fill" and the line in gold on the
// dark gold rounded fill, padded 10 by 6, the full width.
class PreviewBox final : public QWidget {
 public:
  explicit PreviewBox(QWidget* parent) : QWidget(parent) {
    setObjectName("guildPreview");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(6);
    onboarding::IconTextRow parts = onboarding::iconTextRow("person.3.fill", "", this);
    parts.setFont(battle::systemFont(12, QFont::Normal));
    parts.setColor(qColor(Palette::gold()));
    parts.text->setObjectName("guildPreviewText");
    row->addWidget(parts.icon, 0, Qt::AlignTop);
    row->addWidget(parts.text, 1, Qt::AlignTop);
    text_ = parts.text;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  }
  QLabel* text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, qColor(Palette::bronze()));
  }

 private:
  QLabel* text_;
};

}  // namespace

JoinGroupPanel::JoinGroupPanel(GameViewModel& vm, const std::string& initialCode, OnJoined onJoined,
                               std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), vm_(vm), onJoined_(std::move(onJoined)), previews_(vm.scheduler()) {
  setObjectName("JoinGroupPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(std::string(groupPanel::kJoinTitle), std::string(groupPanel::kJoinSubtitle),
                               std::string(groupPanel::kCancel), std::move(onCancel), this);
  outer->addWidget(frame_);
  outer->addStretch(1);

  form_ = new QWidget;
  form_->setObjectName("joinForm");
  auto* column = new QVBoxLayout(form_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* fieldStack = new QVBoxLayout;
  fieldStack->setSpacing(6);
  fieldStack->addWidget(new FieldLabel(std::string(groupPanel::kCodeLabel), form_));
  field_ = new QLineEdit(form_);
  field_->setObjectName("inviteCode");
  field_->setPlaceholderText(qstr(groupPanel::kCodePlaceholder));
  field_->setFont(battle::monoFont(13, QFont::DemiBold));
  styleTextField(field_);
  fieldStack->addWidget(field_);
  auto* preview = new PreviewBox(form_);
  previewBox_ = preview;
  previewText_ = preview->text();
  fieldStack->addWidget(previewBox_);
  errorLine_ = new ErrorLine({}, form_);
  fieldStack->addWidget(errorLine_);
  hint_ = new mainwindow::SettingsNote(std::string(groupPanel::kCodeHint), form_);
  hint_->setObjectName("codeHint");
  fieldStack->addWidget(hint_);
  column->addLayout(fieldStack);
  button_ = new ui::GoldButton(qstr(groupPanel::joinButtonTitle(false, std::nullopt)), form_);
  button_->setObjectName("joinGuild");
  column->addWidget(button_);
  column->addWidget(new PrivacyNote(form_));

  gate_ = new NeedsAccount(vm_, form_, frame_);
  frame_->addContent(gate_);

  field_->setText(qstr(groupPanel::prefilledCode(field_->text().toStdString(), initialCode)));
  key_ = groupPanel::previewKey(field_->text().toStdString());
  connect(field_, &QLineEdit::textChanged, this, [this] { textChanged(); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { join(); });
  connect(button_, &QPushButton::clicked, this, [this] { join(); });
  // The preview loads when the form first shows: with the panel, or once
  // the gate lets it through.
  form_->installEventFilter(this);
  apply();
}

JoinGroupPanel::~JoinGroupPanel() { form_->removeEventFilter(this); }

bool JoinGroupPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_ && event->type() == QEvent::Show) startPreview();
  return QWidget::eventFilter(watched, event);
}

void JoinGroupPanel::textChanged() {
  const std::string key = groupPanel::previewKey(field_->text().toStdString());
  if (key == key_) return;
  key_ = key;
  startPreview();
}

void JoinGroupPanel::startPreview() {
  previewRun_.cancel();
  preview_.reset();
  error_.reset();
  apply();
  const std::optional<std::string> code = codeFromText(field_->text().toStdString());
  if (!code || !vm_.leaderboardAccount.peek()) return;
  previewRun_ = previews_.spawn(loadPreview(*code));
}

Async<void> JoinGroupPanel::loadPreview(std::string code) {
  // A cancelled run never comes back from the request: it writes nothing.
  Result<LeaderboardGroupPreview, LeaderboardGroupError> found =
      co_await vm_.leaderboardGroups->service()->previewGroup(code);
  if (found) preview_ = *found;
  else error_ = groupPanel::failureText(found.error());
  apply();
}

void JoinGroupPanel::join() {
  const std::string text = field_->text().toStdString();
  if (!groupPanel::canJoin(text, working_, preview_)) return;
  working_ = true;
  apply();
  vm_.screenRequests().spawn(request(vm_, *codeFromText(text), QPointer<JoinGroupPanel>(this), onJoined_));
}

Async<void> JoinGroupPanel::request(GameViewModel& vm, std::string code, QPointer<JoinGroupPanel> panel,
                                    OnJoined onJoined) {
  Result<LeaderboardGroup, LeaderboardGroupError> joined = co_await vm.leaderboardGroups->join(code);
  if (!joined) {
    if (panel) panel->finished(groupPanel::failureText(joined.error()));
    co_return;
  }
  if (onJoined) onJoined(*joined);
  if (panel) panel->finished(std::nullopt);
}

void JoinGroupPanel::finished(std::optional<std::string> error) {
  working_ = false;
  if (error) {
    // The button stays off until another code brings a new preview.
    error_ = std::move(error);
    preview_.reset();
  }
  apply();
}

void JoinGroupPanel::apply() {
  if (preview_) previewText_->setText(qstr(groupPanel::previewLine(*preview_)));
  previewBox_->setVisible(preview_.has_value());
  if (error_) errorLine_->setText(qstr(*error_));
  errorLine_->setVisible(!preview_ && error_);
  hint_->setVisible(!preview_ && !error_);
  field_->setEnabled(!working_);
  const QString title = qstr(groupPanel::joinButtonTitle(working_, preview_));
  button_->setText(title);
  button_->setAccessibleName(title);
  button_->setEnabled(groupPanel::joinEnabled(working_, preview_));
}

}  // namespace tarnwick::leaderboard
