#include "leaderboard/views/LeaderboardSettingsSection.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "leaderboard/UsernamePanelRules.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "onboarding/views/IconTextRow.h"
#include "raid/views/PixelControls.h"
#include "server/LeaderboardService.h"
#include "support/Task.h"

namespace tarnwick::leaderboard {

using layers::Palette;
using leaderboardSettings::CodeView;
using leaderboardSettings::RecoveryCode;
using leaderboardSettings::State;
using mainwindow::SettingsNote;

namespace {

std::string str(std::string_view text) { return std::string(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

QString colorRule(const QColor& c) {
  return QString("color: rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

QLabel* plain(std::string_view text, const QFont& font, const QColor& color, QWidget* parent, bool wraps = true) {
  auto* label = new QLabel(qs(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setStyleSheet(colorRule(color));
  label->setWordWrap(wraps);
  return label;
}

QVBoxLayout* column(QWidget* box, int spacing) {
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// A one-point line in the outline grey.
QWidget* divider(QWidget* parent) {
  auto* line = new QWidget(parent);
  line->setFixedHeight(1);
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, ui::qColor(Palette::borderGrey()));
  line->setPalette(p);
  return line;
}

Async<void> readCode(GameViewModel& vm, QPointer<LeaderboardSettingsSection> section,
                     std::function<void(LeaderboardSettingsSection&, std::optional<std::string>)> done) {
  std::optional<std::string> token = co_await vm.leaderboard->installToken();
  if (section) done(*section, std::move(token));
}

Async<void> rotateCode(GameViewModel& vm, QPointer<LeaderboardSettingsSection> section,
                       std::function<void(LeaderboardSettingsSection&, std::optional<std::string>)> done) {
  std::optional<std::string> code = co_await vm.rotateLeaderboardCode();
  // Gone meanwhile: the model has stored the new code, nothing else to do.
  if (section) done(*section, std::move(code));
}

}  // namespace

LeaderboardSettingsSection::LeaderboardSettingsSection(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm) {
  setObjectName("LeaderboardSettingsSection");
  auto* content = new QWidget;
  auto* stack = column(content, 10);

  accountBlock_ = makeAccountBlock();
  accountBlock_->setParent(content);
  stack->addWidget(accountBlock_);
  declinedBlock_ = makeDeclinedBlock();
  declinedBlock_->setParent(content);
  stack->addWidget(declinedBlock_);

  auto pending = onboarding::iconTextRow("clock", "", content);
  pending.setFont(ui::plainText(11));
  pending.setColor(ui::qColor(Palette::gold()));
  pendingText_ = pending.text;
  pendingText_->setObjectName("pendingName");
  pendingRow_ = new QWidget(content);
  auto* pendingLayout = new QHBoxLayout(pendingRow_);
  pendingLayout->setContentsMargins(0, 0, 0, 0);
  pendingLayout->setSpacing(6);
  pending.icon->setParent(pendingRow_);
  pendingText_->setParent(pendingRow_);
  pendingLayout->addWidget(pending.icon, 0, Qt::AlignTop);
  pendingLayout->addWidget(pendingText_, 1);
  stack->addWidget(pendingRow_);

  joinPanel_ = new LeaderboardUsernamePanel(vm, str(leaderboardSettings::kJoinStep), /*framed=*/false, content);
  stack->addWidget(joinPanel_);

  error_ = plain("", ui::plainText(11), ui::qColor(Palette::coral()), content);
  error_->setObjectName("leaderboardError");
  stack->addWidget(error_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  section_ = new mainwindow::CollapsibleSettingsSection(str(leaderboardSettings::kTitle),
                                                        str(leaderboardSettings::kSymbol),
                                                        ui::qColor(Palette::gold()), std::nullopt, content,
                                                        vm.reduceMotion, this);
  outer->addWidget(section_);
  // Given more height than it needs, the section keeps its own.
  outer->addStretch(1);

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set([this] { apply(); }, false);
}

LeaderboardSettingsSection::~LeaderboardSettingsSection() { feed_.reset(); }

QWidget* LeaderboardSettingsSection::makeAccountBlock() {
  auto* block = new QWidget;
  block->setObjectName("accountBlock");
  auto* stack = column(block, 10);

  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(8);
  nameRow->addWidget(plain(leaderboardSettings::kNameLabel, ui::plainText(12), ui::qColor(Palette::mutedGrey()), block,
                           false),
                     0, Qt::AlignBaseline);
  name_ = plain("", ui::boldSerif(13), Qt::white, block, /*wraps=*/false);
  name_->setObjectName("accountName");
  name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  nameRow->addWidget(name_, 1, Qt::AlignBaseline);
  stack->addLayout(nameRow);
  stack->addWidget(new SettingsNote(str(leaderboardSettings::kStorageNote), block));
  stack->addWidget(divider(block));

  auto* code = new QWidget(block);
  code->setObjectName("recoveryCodeBlock");
  auto* codeStack = column(code, 8);
  codeStack->addWidget(plain(leaderboardSettings::kCodeHeading, ui::plainText(11, QFont::DemiBold), Qt::white, code));

  hiddenCode_ = new QWidget(code);
  auto* hiddenStack = column(hiddenCode_, 8);
  hiddenStack->addWidget(new SettingsNote(str(leaderboardSettings::kMoveNote), hiddenCode_));
  auto* show = mainwindow::settingsRowLabel(str(leaderboardSettings::kShowLabel), hiddenCode_);
  show->setObjectName("showCode");
  connect(show, &QPushButton::clicked, this, [this] { showCode(); });
  hiddenStack->addWidget(show);
  codeStack->addWidget(hiddenCode_);

  shownCode_ = new QWidget(code);
  auto* shownStack = column(shownCode_, 8);
  codeText_ = new QLabel(shownCode_);
  codeText_->setObjectName("codeText");
  codeText_->setTextFormat(Qt::PlainText);
  codeText_->setWordWrap(true);
  codeText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(10);
  codeText_->setFont(mono);
  const QColor navy = ui::qColor(Palette::night());
  const QColor outline = ui::qColor(Palette::borderGrey());
  codeText_->setStyleSheet(QString("QLabel { color: white; background: rgb(%1,%2,%3); border: 1px solid rgb(%4,%5,%6);"
                                   " border-radius: 6px; padding: 8px 10px; }")
                               .arg(navy.red())
                               .arg(navy.green())
                               .arg(navy.blue())
                               .arg(outline.red())
                               .arg(outline.green())
                               .arg(outline.blue()));
  // A code has no spaces to break at: let it break anywhere.
  codeText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  shownStack->addWidget(codeText_);
  shownStack->addWidget(new SettingsNote(str(leaderboardSettings::kCodeWarning), shownCode_));

  codeButtons_ = new QWidget(shownCode_);
  auto* buttons = new QHBoxLayout(codeButtons_);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(8);
  auto* hide = mainwindow::settingsRowLabel(str(leaderboardSettings::kHideLabel), codeButtons_);
  hide->setObjectName("hideCode");
  auto* replace = mainwindow::settingsRowLabel(str(leaderboardSettings::kReplaceCodeLabel), codeButtons_);
  replace->setObjectName("replaceCode");
  connect(hide, &QPushButton::clicked, this, [this] { hideCode(); });
  connect(replace, &QPushButton::clicked, this, [this] { askToReplace(); });
  buttons->addWidget(hide, 1);
  buttons->addWidget(replace, 1);
  shownStack->addWidget(codeButtons_);

  confirmation_ = new QWidget(shownCode_);
  confirmation_->setObjectName("replaceConfirmation");
  auto* confirmStack = column(confirmation_, 8);
  confirmStack->addWidget(
      plain(leaderboardSettings::kConfirmTitle, ui::plainText(12, QFont::DemiBold), Qt::white, confirmation_));
  confirmStack->addWidget(new SettingsNote(str(leaderboardSettings::kConfirmNote), confirmation_));
  auto* confirmRow = new QHBoxLayout;
  confirmRow->setSpacing(8);
  cancel_ = mainwindow::settingsRowLabel(str(leaderboardSettings::kCancelLabel), confirmation_);
  cancel_->setObjectName("cancelReplace");
  auto* confirm = mainwindow::settingsRowLabel(str(leaderboardSettings::kReplaceLabel), confirmation_);
  confirm->setObjectName("confirmReplace");
  const QColor red = ui::qColor(Palette::coral());
  confirm->setStyleSheet(confirm->styleSheet() + QString("QPushButton { color: rgb(%1,%2,%3); }")
                                                     .arg(red.red())
                                                     .arg(red.green())
                                                     .arg(red.blue()));
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelReplace(); });
  connect(confirm, &QPushButton::clicked, this, [this] { replaceCode(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), confirmation_);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, [this] { cancelReplace(); });
  confirmRow->addWidget(cancel_, 1);
  confirmRow->addWidget(confirm, 1);
  confirmStack->addLayout(confirmRow);
  shownStack->addWidget(confirmation_);
  codeStack->addWidget(shownCode_);

  stack->addWidget(code);
  return block;
}

QWidget* LeaderboardSettingsSection::makeDeclinedBlock() {
  auto* block = new QWidget;
  block->setObjectName("declinedBlock");
  auto* stack = column(block, 10);
  stack->addWidget(new SettingsNote(str(leaderboardSettings::kNotOnBoardNote), block));
  auto* rejoin = mainwindow::settingsRowLabel(str(leaderboardSettings::kRejoinLabel), block);
  rejoin->setObjectName("rejoin");
  connect(rejoin, &QPushButton::clicked, this, [this] {
    vm_.rejoinLeaderboard();
    // The declined flag lives in the store, which nothing observes.
    feed_->refresh();
  });
  stack->addWidget(rejoin);
  return block;
}

void LeaderboardSettingsSection::showCode() {
  vm_.screenRequests().spawn(readCode(vm_, this, [](LeaderboardSettingsSection& s, std::optional<std::string> token) {
    s.setCode(s.code_.shown(token));
  }));
}

void LeaderboardSettingsSection::hideCode() { setCode(code_.hidden()); }
void LeaderboardSettingsSection::askToReplace() {
  setCode(code_.askingToReplace());
  cancel_->setFocus();
}
void LeaderboardSettingsSection::cancelReplace() { setCode(code_.cancelled()); }

void LeaderboardSettingsSection::replaceCode() {
  setCode(code_.replacing());
  vm_.screenRequests().spawn(rotateCode(vm_, this, [](LeaderboardSettingsSection& s, std::optional<std::string> code) {
    s.setCode(s.code_.replaced(code));
  }));
}

void LeaderboardSettingsSection::setCode(RecoveryCode code) {
  code_ = std::move(code);
  layOutCode();
}

void LeaderboardSettingsSection::layOutCode() {
  const CodeView view = leaderboardSettings::codeView(code_);
  hiddenCode_->setVisible(view == CodeView::hidden);
  shownCode_->setVisible(view != CodeView::hidden);
  codeText_->setText(code_.shownCode ? QString::fromStdString(*code_.shownCode) : QString());
  codeButtons_->setVisible(view == CodeView::shown);
  confirmation_->setVisible(view == CodeView::confirming);
}

void LeaderboardSettingsSection::apply() {
  const usernamePanel::Inputs in = usernamePanelInputs(vm_);
  vm_.needsLeaderboardAccount.get();
  state_ = leaderboardSettings::state(in.accountName.has_value(), in.declined, in.pendingName.has_value());
  section_->setDetail(leaderboardSettings::detail(in.accountName));

  accountBlock_->setVisible(state_ == State::account);
  declinedBlock_->setVisible(state_ == State::declined);
  pendingRow_->setVisible(state_ == State::pending);
  joinPanel_->setVisible(state_ == State::join);
  if (in.accountName) name_->setText(QString::fromStdString(*in.accountName));
  if (in.pendingName) pendingText_->setText(QString::fromStdString(*in.pendingName + str(usernamePanel::kPendingSuffix)));
  layOutCode();

  const std::optional<std::string>& error = vm_.leaderboardError.get();
  error_->setText(error ? QString::fromStdString(*error) : QString());
  error_->setVisible(error.has_value());
}

}  // namespace tarnwick::leaderboard
