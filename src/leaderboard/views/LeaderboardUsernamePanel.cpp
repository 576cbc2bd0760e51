#include "leaderboard/views/LeaderboardUsernamePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "onboarding/views/IconTextRow.h"
#include "raid/views/PixelControls.h"
#include "server/LeaderboardService.h"
#include "support/Task.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::leaderboard {

using layers::Palette;
using usernamePanel::State;
using usernamePanel::Tone;

namespace {

constexpr int kCaption = 10;  // the caption text style

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

QColor toneColor(Tone tone) {
  switch (tone) {
    case Tone::muted: return ui::qColor(Palette::mutedGrey());
    case Tone::amber: return ui::qColor(Palette::gold());
    case Tone::green: return ui::qColor(layers::systemColor(layers::SystemColor::green));
  }
  return Qt::white;
}

QString colorRule(const QColor& c) {
  return QString("color: rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

QLabel* wrappingLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(qs(text));
  label->setFont(font);
  label->setStyleSheet(colorRule(color));
  label->setWordWrap(true);
  return label;
}

// A symbol row laid out the way every explanation row is: the symbol on the
// text's first line, 8 apart.
QWidget* symbolRow(onboarding::IconTextRow parts, QWidget* parent, int spacing = 8) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  parts.icon->setParent(row);
  parts.text->setParent(row);
  layout->addWidget(parts.icon, 0, Qt::AlignTop);
  layout->addWidget(parts.text, 1, Qt::AlignTop);
  row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  return row;
}

Async<void> registerName(GameViewModel& vm, std::string name) { co_await vm.registerLeaderboard(std::move(name)); }

Async<void> restoreCode(GameViewModel& vm, std::string code, QPointer<QLineEdit> field) {
  const bool restored = co_await vm.restoreLeaderboard(std::move(code));
  // The form may have closed meanwhile: then only the model changed.
  if (restored && field) field->clear();
}

}  // namespace

void styleTextField(QLineEdit* field) {
  const QColor outline = ui::qColor(Palette::borderGrey());
  const QColor muted = ui::qColor(Palette::mutedGrey());
  field->setStyleSheet(QString("QLineEdit { color: white; background: rgba(255,255,255,0.06); border: 1px solid "
                               "rgb(%1,%2,%3); border-radius: 5px; padding: 4px 6px; }"
                               "QLineEdit:focus { border-color: rgb(%4,%5,%6); }"
                               "QLineEdit:disabled { color: rgba(255,255,255,0.4); }")
                           .arg(outline.red())
                           .arg(outline.green())
                           .arg(outline.blue())
                           .arg(muted.red())
                           .arg(muted.green())
                           .arg(muted.blue()));
  QPalette p = field->palette();
  p.setColor(QPalette::PlaceholderText, muted);
  field->setPalette(p);
}

usernamePanel::Inputs usernamePanelInputs(const GameViewModel& vm) {
  usernamePanel::Inputs in;
  in.hasStore = vm.saveDefaults != nullptr;
  if (vm.leaderboard) {
    if (PreferencesStore* store = vm.leaderboard->defaults()) {
      in.declined = store->boolValue(std::string(kLeaderboardDeclinedKey) + vm.leaderboard->storageSuffix())
                        .value_or(false);
    }
    in.pendingName = vm.leaderboard->pendingName();
  }
  const std::optional<LeaderboardAccount>& account = vm.leaderboardAccount.get();
  if (account) in.accountName = account->name;
  return in;
}

// ---------------------------------------------------------------- restore

RecoveryCodeRestore::RecoveryCodeRestore(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("RecoveryCodeRestore");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 6, 0, 0);
  column->setSpacing(6);

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  field_ = new QLineEdit(this);
  field_->setObjectName("recoveryCode");
  field_->setEchoMode(QLineEdit::Password);
  field_->setPlaceholderText(qs(usernamePanel::kCodePlaceholder));
  field_->setMinimumWidth(220);
  styleTextField(field_);
  restore_ = new QPushButton(qs(usernamePanel::kRestoreLabel), this);
  restore_->setObjectName("restore");
  mainwindow::styleBorderedButton(restore_);
  row->addWidget(field_, 1);
  row->addWidget(restore_);
  column->addLayout(row);
  column->addWidget(wrappingLabel(usernamePanel::kRestoreNote, ui::plainText(10), ui::qColor(Palette::mutedGrey()),
                                  this));

  // Return restores even while the button is disabled: the model then says
  // what is missing.
  connect(field_, &QLineEdit::returnPressed, this, [this] { restore(); });
  connect(restore_, &QPushButton::clicked, this, [this] { restore(); });
  connect(field_, &QLineEdit::textChanged, this, [this] { feed_->refresh(); });

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set(
      [this] {
        restore_->setEnabled(usernamePanel::canRestore(vm_.isRegisteringLeaderboard.get(), field_->text().toStdString()));
      },
      false);
}

RecoveryCodeRestore::~RecoveryCodeRestore() { feed_.reset(); }

void RecoveryCodeRestore::restore() {
  vm_.screenRequests().spawn(restoreCode(vm_, field_->text().toStdString(), QPointer<QLineEdit>(field_)));
}

// ------------------------------------------------------------------ panel

LeaderboardUsernamePanel::LeaderboardUsernamePanel(GameViewModel& vm, std::string step, bool framed,
                                                   QWidget* parent)
    : QWidget(parent), vm_(vm), step_(std::move(step)), framed_(framed) {
  setObjectName("LeaderboardUsernamePanel");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto* column = new QVBoxLayout(this);
  const int padding = framed_ ? 14 : 0;
  column->setContentsMargins(padding, padding, padding, padding);
  column->setSpacing(10);

  auto heading = onboarding::iconTextRow(usernamePanel::kHeadingSymbol, step_, this);
  heading.setFont(ui::boldSerif(13));
  heading.setColor(Qt::white);
  heading.text->setObjectName("panelHeading");
  column->addWidget(symbolRow(heading, this, 6));

  auto state = onboarding::iconTextRow("", "", this);
  state.setFont(ui::plainText(kCaption));
  stateIcon_ = state.icon;
  stateText_ = state.text;
  stateText_->setObjectName("panelState");
  stateRow_ = symbolRow(state, this, 6);
  column->addWidget(stateRow_);

  form_ = makeForm();
  column->addWidget(form_);
  // Given more height than it needs, the panel keeps its parts at the top.
  column->addStretch(1);

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set([this] { apply(); }, false);
}

LeaderboardUsernamePanel::~LeaderboardUsernamePanel() { feed_.reset(); }

QPushButton* LeaderboardUsernamePanel::submitButton() const { return submit_; }

QWidget* LeaderboardUsernamePanel::makeForm() {
  auto* form = new QWidget(this);
  form->setObjectName("usernameForm");
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  column->addWidget(wrappingLabel(usernamePanel::kFormTitle, ui::plainText(12, QFont::DemiBold), Qt::white, form));

  auto* explanations = new QWidget(form);
  auto* rows = new QVBoxLayout(explanations);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(6);
  for (const auto& line : usernamePanel::kExplanations) {
    auto parts = onboarding::iconTextRow(line.symbol, line.text, explanations);
    parts.setFont(ui::plainText(11));
    parts.setColor(ui::qColor(Palette::mutedGrey()));
    rows->addWidget(symbolRow(parts, explanations));
  }
  column->addWidget(explanations);

  auto* entry = new QHBoxLayout;
  entry->setSpacing(8);
  username_ = new QLineEdit(form);
  username_->setObjectName("username");
  username_->setPlaceholderText(qs(usernamePanel::kPlaceholder));
  styleTextField(username_);
  submit_ = new ui::GoldButton(qs(usernamePanel::submitTitle(false)), form);
  submit_->setObjectName("register");
  submit_->setFixedWidth(96);
  entry->addWidget(username_, 1, Qt::AlignVCenter);
  entry->addWidget(submit_, 0, Qt::AlignVCenter);
  column->addLayout(entry);

  auto* statusBox = new QWidget(form);
  auto* statusColumn = new QVBoxLayout(statusBox);
  statusColumn->setContentsMargins(0, 0, 0, 0);
  statusColumn->setSpacing(6);
  status_ = wrappingLabel("", ui::plainText(kCaption), ui::qColor(Palette::mutedGrey()), statusBox);
  status_->setObjectName("status");
  defer_ = new QPushButton(qs(usernamePanel::kDeferLabel), statusBox);
  defer_->setObjectName("registerLater");
  mainwindow::styleBorderedButton(defer_);
  statusColumn->addWidget(status_);
  statusColumn->addWidget(defer_, 0, Qt::AlignLeft);
  column->addWidget(statusBox);

  // The caption size, the muted grey and the amber tint reach the restore
  // form inside the group as well.
  auto* groupLabel = new QLabel(qs(usernamePanel::kRestoreTitle));
  groupLabel->setTextFormat(Qt::PlainText);
  groupLabel->setFont(ui::plainText(kCaption));
  groupLabel->setStyleSheet(colorRule(ui::qColor(Palette::mutedGrey())));
  restoreForm_ = new RecoveryCodeRestore(vm_);
  restoreGroup_ = new ui::FullRowDisclosure(groupLabel, restoreForm_, /*expanded=*/false, form);
  restoreGroup_->setObjectName("restoreGroup");
  restoreGroup_->setReduceMotion([this] { return vm_.reduceMotion(); });
  QPalette tinted = restoreGroup_->palette();
  tinted.setColor(QPalette::Highlight, ui::qColor(Palette::gold()));
  restoreGroup_->setPalette(tinted);
  column->addWidget(restoreGroup_);

  connect(username_, &QLineEdit::returnPressed, this, [this] { submit(); });
  connect(submit_, &QPushButton::clicked, this, [this] { submit(); });
  connect(username_, &QLineEdit::textChanged, this, [this] { feed_->refresh(); });
  connect(defer_, &QPushButton::clicked, this, [this] {
    vm_.deferLeaderboard(username_->text().toStdString());
    // The pending name lives in the store, which nothing observes.
    feed_->refresh();
  });
  return form;
}

void LeaderboardUsernamePanel::apply() {
  const usernamePanel::Block block = usernamePanel::stateBlock(usernamePanelInputs(vm_));
  state_ = block.state;
  const bool isForm = block.state == State::form;
  // Read in every state, so a later error or busy change re-runs the feed.
  const std::optional<std::string>& error = vm_.leaderboardError.get();
  const bool busy = vm_.isRegisteringLeaderboard.get();
  const bool canDefer = vm_.canDeferLeaderboard.get();
  vm_.needsLeaderboardAccount.get();

  stateRow_->setVisible(!isForm);
  form_->setVisible(isForm);
  if (!isForm) {
    const QColor color = toneColor(block.tone);
    stateText_->setText(QString::fromStdString(block.text));
    stateText_->setStyleSheet(colorRule(color));
    stateIcon_->setSymbol(std::string(block.symbol));
    stateIcon_->setTint(color);
    return;
  }

  const std::string name = username_->text().toStdString();
  username_->setEnabled(!busy);
  submit_->setText(qs(usernamePanel::submitTitle(error.has_value())));
  submit_->setEnabled(usernamePanel::canSubmit(busy, name));
  const usernamePanel::StatusLine line = usernamePanel::statusLine(name, error, canDefer, busy);
  status_->setText(QString::fromStdString(line.text));
  status_->setStyleSheet(colorRule(toneColor(line.tone)));
  defer_->setVisible(line.offersDefer);
  defer_->setEnabled(!busy);
}

void LeaderboardUsernamePanel::submit() {
  const std::string name = username_->text().toStdString();
  if (usernamePanel::validationMessage(name) || name.empty()) return;
  vm_.screenRequests().spawn(registerName(vm_, name));
}

void LeaderboardUsernamePanel::paintEvent(QPaintEvent*) {
  if (!framed_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(QRectF(rect()), 10, 10);
  p.fillPath(card, ui::qColor(Palette::nearBlack()));
}

}  // namespace tarnwick::leaderboard
