#include "mainwindow/views/SettingsPanel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "bugreport/views/BugReportWindow.h"
#include "leaderboard/views/LeaderboardServerSection.h"
#include "leaderboard/views/LeaderboardSettingsSection.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "server/LeaderboardService.h"
#include "server/ServerAddress.h"
#include "services/AppUpdateManager.h"
#include "services/LaunchAtLogin.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::mainwindow {

using layers::Palette;
using layers::SystemColor;
using settings::Block;
using settings::ProgressResetAction;
using settings::Tint;

namespace {

QColor tintColor(Tint tint) {
  switch (tint) {
    case Tint::primary: return Qt::white;
    case Tint::secondary: return QColor(255, 255, 255, 140);
    case Tint::gold: return qColor(Palette::gold());
    case Tint::green: return qColor(Palette::green());
    case Tint::mutedGrey: return qColor(Palette::mutedGrey());
    case Tint::orange: return qColor(layers::systemColor(SystemColor::orange));
    case Tint::red: return qColor(layers::systemColor(SystemColor::red));
    case Tint::coral: return qColor(Palette::coral());
  }
  return Qt::white;
}

QString css(const QColor& c) {
  return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

QLabel* plainLabel(const std::string& text, QWidget* parent, double points = 12, QColor colour = Qt::white,
                   bool wraps = false) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromStdString(text));
  QFont f = label->font();
  f.setPixelSize(int(points));
  label->setFont(f);
  label->setStyleSheet(QString("color: %1;").arg(css(colour)));
  label->setWordWrap(wraps);
  return label;
}

// A button's text as shown: "&" is a plain character, not a mnemonic.
QString buttonText(const std::string& label) { return QString::fromStdString(label).replace("&", "&&"); }

QPushButton* borderedButton(const std::string& label, const std::string& help, QWidget* parent) {
  auto* button = new QPushButton(buttonText(label), parent);
  styleBorderedButton(button);
  if (!help.empty()) button->setToolTip(QString::fromStdString(help));
  return button;
}

// A symbol in front of a wrapping text.
class SymbolLine final : public QWidget {
 public:
  SymbolLine(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    icon_ = new SymbolView("", Qt::white, QSize(14, 14), 12, this);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    QFont f = text_->font();
    f.setPixelSize(11);
    f.setWeight(QFont::Medium);
    text_->setFont(f);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
  }
  void set(std::string_view text, std::string_view symbol, QColor colour) {
    text_->setText(QString::fromUtf8(text.data(), int(text.size())));
    text_->setStyleSheet(QString("color: %1;").arg(css(colour)));
    icon_->setSymbol(std::string(symbol), colour);
  }
  QLabel* label() const { return text_; }

 private:
  SymbolView* icon_;
  QLabel* text_;
};

// The version text: a click may reveal the game-server choice.
class VersionText final : public QLabel {
 public:
  VersionText(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// The row look of a reset action.
class ProgressRowButton final : public QAbstractButton {
 public:
  ProgressRowButton(ProgressResetAction action, QWidget* parent) : QAbstractButton(parent), action_(action) {
    const auto& t = settings::resetTexts(action);
    setText(QString::fromStdString(settings::resetRowText(action)));
    setToolTip(QString::fromUtf8(t.description.data(), int(t.description.size())));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
  }
  QSize sizeHint() const override { return {200, QFontMetrics(font()).height() + 14}; }

 protected:
  void enterEvent(QEnterEvent*) override {
    hovered_ = true;
    update();
  }
  void leaveEvent(QEvent*) override {
    hovered_ = false;
    update();
  }
  void paintEvent(QPaintEvent*) override {
    const auto& t = settings::resetTexts(action_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor base = t.destructive ? tintColor(Tint::red) : QColor(Qt::white);
    QColor fill = base;
    fill.setAlphaF(isDown() ? 0.12 : hovered_ ? 0.07 : 0.025);
    QColor border = base;
    border.setAlphaF(t.destructive ? 0.35 : 0.14);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    const double mid = height() / 2.0;
    ui::drawSymbol(p, t.symbol, QRectF(9, mid - 6, 14, 12), tintColor(t.symbolTint));
    p.setPen(t.destructive ? tintColor(Tint::red) : QColor(Qt::white));
    p.setFont(font());
    p.drawText(QRectF(9 + 14 + 8, 0, width() - 31 - 20, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    ui::drawSymbol(p, "chevron.right", QRectF(width() - 9 - 6, mid - 4, 6, 8), tintColor(Tint::secondary));
  }

 private:
  ProgressResetAction action_;
  bool hovered_ = false;
};

// The confirmation box's two buttons.
class ConfirmationButton final : public QAbstractButton {
 public:
  ConfirmationButton(const QString& label, bool destructive, QWidget* parent)
      : QAbstractButton(parent), destructive_(destructive) {
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::Medium);
    setFont(f);
  }
  QSize sizeHint() const override { return {80, std::max(24, QFontMetrics(font()).height() + 8)}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = destructive_ ? tintColor(Tint::red) : QColor(Qt::white);
    fill.setAlphaF(destructive_ ? (isDown() ? 0.75 : 1.0) : (isDown() ? 0.2 : 0.12));
    p.setBrush(fill);
    p.setPen(destructive_ ? QPen(Qt::NoPen) : QPen(QColor(255, 255, 255, int(255 * 0.14)), 1));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter, text());
  }

 private:
  bool destructive_;
};

QColor withAlpha(QColor colour, double alpha) {
  colour.setAlphaF(alpha);
  return colour;
}

class Divider final : public QWidget {
 public:
  explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), qColor(Palette::borderGrey())); }
};

}  // namespace

// ---------------------------------------------------------- reset controls

ProgressResetControls::ProgressResetControls(settings::ResetScope scope, settings::ProgressConfirmation& confirmation,
                                             Actions actions, QWidget* parent)
    : QWidget(parent), scope_(scope), confirmation_(confirmation), actions_(std::move(actions)) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  rebuild();
}

void ProgressResetControls::setInputs(const Inputs& inputs) {
  if (inputs == inputs_) return;
  inputs_ = inputs;
  rebuild();
}

const std::function<void()>& ProgressResetControls::closure(ProgressResetAction action) const {
  switch (action) {
    case ProgressResetAction::restartClassic: return actions_.restartClassic;
    case ProgressResetAction::endClassicTest: return actions_.endClassicTest;
    case ProgressResetAction::abandonRun: return actions_.abandonRun;
    case ProgressResetAction::resetAll: return actions_.resetAll;
  }
  return actions_.resetAll;
}

void ProgressResetControls::rebuild() {
  // The old rows go later: this may run inside one of their own clicks.
  if (body_) {
    body_->hide();
    layout_->removeWidget(body_);
    body_->deleteLater();
  }
  body_ = new QWidget(this);
  auto* stack = new QVBoxLayout(body_);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(8);
  const settings::ResetRows rows =
      settings::progressResetRows(scope_, inputs_.isClassic, inputs_.hasRun, inputs_.classicTest);
  for (std::size_t i = 0; i < rows.actions.size(); ++i) {
    const ProgressResetAction action = rows.actions[i];
    stack->addWidget(confirmation_.isPending(action) ? confirmationBox(action) : row(action));
    if (i == 0 && rows.dividerAfterFirst) {
      stack->addSpacing(2);
      stack->addWidget(new Divider(body_));
      stack->addSpacing(2);
    }
  }
  if (rows.note) {
    auto* note = plainLabel(std::string(settings::kResetKeepsSettingsNote), body_, 10, tintColor(Tint::secondary));
    note->setObjectName("resetNote");
    stack->addWidget(note);
  }
  setVisible(!rows.actions.empty());
  layout_->addWidget(body_);
}

QWidget* ProgressResetControls::row(ProgressResetAction action) {
  auto* button = new ProgressRowButton(action, body_);
  button->setObjectName(QString("row%1").arg(int(action)));
  connect(button, &QAbstractButton::clicked, this, [this, action] { confirmation_.open(action); });
  return button;
}

QWidget* ProgressResetControls::confirmationBox(ProgressResetAction action) {
  const auto& t = settings::resetTexts(action);
  // Red at 6 % behind, a 1 pt red border at 25 %.
  auto* box = new RoundedBox(withAlpha(tintColor(Tint::red), 0.06), withAlpha(tintColor(Tint::red), 0.25), 6, 1,
                             body_);
  box->setObjectName("confirmation");
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(10, 10, 10, 10);
  stack->setSpacing(8);
  auto* heading = plainLabel(settings::resetHeadingText(action), box, 12);
  QFont f = heading->font();
  f.setWeight(QFont::DemiBold);
  heading->setFont(f);
  stack->addWidget(heading);
  stack->addWidget(plainLabel(std::string(t.description), box, 11, tintColor(Tint::secondary), true));
  if (action == ProgressResetAction::abandonRun && inputs_.foundRelic) {
    auto* warning = new SymbolLine(box);
    warning->setObjectName("relicWarning");
    warning->set(settings::foundRelicWarning(*inputs_.foundRelic), "exclamationmark.triangle.fill",
                 tintColor(Tint::orange));
    QFont wf = warning->label()->font();
    wf.setWeight(QFont::DemiBold);
    warning->label()->setFont(wf);
    stack->addWidget(warning);
  }
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(8);
  auto* cancel = new ConfirmationButton("Cancel", false, box);
  cancel->setObjectName("cancel");
  // Escape cancels at once (a button's own shortcut would click it only
  // after its press animation).
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), box);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] { confirmation_.cancel(); });
  auto* confirm = new ConfirmationButton(QString::fromUtf8(t.confirmLabel.data(), int(t.confirmLabel.size())), true, box);
  confirm->setObjectName("confirm");
  buttons->addWidget(cancel, 1);
  buttons->addWidget(confirm, 1);
  stack->addLayout(buttons);
  connect(cancel, &QAbstractButton::clicked, this, [this] { confirmation_.cancel(); });
  connect(confirm, &QAbstractButton::clicked, this, [this, action] { confirmation_.confirm(closure(action)); });
  return box;
}

QAbstractButton* ProgressResetControls::rowButton(ProgressResetAction action) const {
  if (!body_) return nullptr;
  return body_->findChild<QAbstractButton*>(QString("row%1").arg(int(action)));
}

// ------------------------------------------------------------------ panel

CombatFeedbackSettingsView::CombatFeedbackSettingsView(GameViewModel& vm, Services services, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      services_(std::move(services)),
      installer_(services_.installer ? *services_.installer : AppUpdateManager::shared()),
      login_(services_.launchAtLogin ? *services_.launchAtLogin : LaunchAtLogin::shared()) {
  if (!services_.releaseChannel) services_.releaseChannel = [] { return AppUpdateManager::bundleReleaseChannel(); };
  if (!services_.versionLabel) services_.versionLabel = [] { return settings::appVersionLabel(); };
  if (!services_.altHeld)
    services_.altHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); };
  if (!services_.terminate) services_.terminate = [] { QCoreApplication::quit(); };

  setObjectName("CombatFeedbackSettingsView");
  setFixedSize(360, 560);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, qColor(Palette::nearBlack()));
  pal.setColor(QPalette::WindowText, Qt::white);
  pal.setColor(QPalette::Text, Qt::white);
  pal.setColor(QPalette::ToolTipText, Qt::black);
  setPalette(pal);
  QFont base = font();
  base.setPixelSize(12);
  setFont(base);

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);

  // Header.
  auto* header = new QWidget(this);
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(16, 16, 16, 16);
  auto* title = new QLabel("Settings", header);
  QFont serif("serif");
  serif.setStyleHint(QFont::Serif);
  serif.setPixelSize(20);
  serif.setBold(true);
  title->setFont(serif);
  headerRow->addWidget(title, 0, Qt::AlignBaseline);
  headerRow->addStretch(1);
  version_ = new VersionText([this] { versionClicked(); }, header);
  version_->setObjectName("versionText");
  version_->setTextFormat(Qt::PlainText);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(10);
  mono.setWeight(QFont::Medium);
  version_->setFont(mono);
  version_->setStyleSheet(QString("color: %1;").arg(css(qColor(Palette::mutedGrey()))));
  headerRow->addWidget(version_, 0, Qt::AlignBaseline);
  stack->addWidget(header);

  // Scrolling content.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  styleThinScrollBar(scroll->verticalScrollBar());
  auto* column = new QWidget(scroll);
  column->setAutoFillBackground(false);
  auto* blocks = new QVBoxLayout(column);
  blocks->setContentsMargins(16, 0, 16, 12);
  blocks->setSpacing(10);

  blocks->addWidget(keyboardCard());
  blocks->addWidget(gameplayCard());
  blocks->addWidget(feedbackCard());
  blocks->addWidget(generalCard());
  blocks->addWidget(privacyCard());
  leaderboardSettings_ = new leaderboard::LeaderboardSettingsSection(vm, column);
  blocks->addWidget(leaderboardSettings_);
  const auto updatesHeading = *settings::blockHeading(Block::updates);
  updates_ = new CollapsibleSettingsSection(std::string(updatesHeading.title), std::string(updatesHeading.symbol),
                                            tintColor(updatesHeading.tint), std::nullopt, updatesContent(),
                                            vm.reduceMotion, column);
  updates_->setObjectName("Updates");
  blocks->addWidget(updates_);
  bugReport_ = new bugreport::BugReportSection(vm, column);
  blocks->addWidget(bugReport_);
  serverSection_ = new leaderboard::LeaderboardServerSection(vm, column);
  blocks->addWidget(serverSection_);

  ProgressResetControls::Actions actions{
      .restartClassic = [&vm] { vm.startNewGame(false); },
      .endClassicTest = [&vm] { vm.endClassicTest(); },
      .abandonRun = [&vm] { vm.abandonRun(); },
      .resetAll = [&vm] { vm.resetAllProgress(); },
  };
  // Made inside the column: shown without a parent, the controls would open
  // as a window of their own, and a new window closes every open popup, the
  // game's status window with the settings.
  resetControls_ = new ProgressResetControls(settings::ResetScope::reset, confirmation_, actions, column);
  const auto resetHeading = *settings::blockHeading(Block::progressAndReset);
  reset_ = new CollapsibleSettingsSection(std::string(resetHeading.title), std::string(resetHeading.symbol),
                                          tintColor(resetHeading.tint), std::nullopt, resetControls_, vm.reduceMotion,
                                          column);
  reset_->setObjectName("Progress & reset");
  blocks->addWidget(reset_);
  blocks->addStretch(1);
  scroll->setWidget(column);
  scroll->viewport()->setAutoFillBackground(false);
  stack->addWidget(scroll, 1);

  // Divider and footer.
  stack->addWidget(new Divider(this));
  auto* footer = new QWidget(this);
  auto* footerRow = new QHBoxLayout(footer);
  footerRow->setContentsMargins(16, 12, 16, 12);
  footerRow->addStretch(1);
  auto* quitButton = new QPushButton(QString::fromStdString(std::string(settings::kQuitLabel)), footer);
  quitButton->setObjectName("quit");
  quitButton->setFlat(true);
  quitButton->setCursor(Qt::PointingHandCursor);
  quitButton->setStyleSheet(QString("QPushButton { color: %1; border: none; background: transparent; }")
                                .arg(css(qColor(Palette::mutedGrey()))));
  connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
  footerRow->addWidget(quitButton);
  stack->addWidget(footer);

  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this] { quit(); });

  confirmation_.onChange = [this] {
    resetControls_->rebuild();
    gameplayReset_->rebuild();
  };

  login_.refresh();
  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set([this] { apply(); }, false);
}

CombatFeedbackSettingsView::~CombatFeedbackSettingsView() {
  feed_.reset();
  confirmation_.onChange = nullptr;
}

void CombatFeedbackSettingsView::refreshNow() { feed_->refresh(); }

void CombatFeedbackSettingsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // An approval or a change made outside the game shows at once.
  login_.refresh();
}

QWidget* CombatFeedbackSettingsView::card(Block block, const std::vector<QWidget*>& rows) {
  const auto heading = *settings::blockHeading(block);
  auto* card = new SettingsCard();
  auto* stack = new QVBoxLayout(card);
  stack->setContentsMargins(12, 12, 12, 12);
  stack->setSpacing(10);
  stack->addWidget(
      new SettingsSectionTitle(std::string(heading.title), std::string(heading.symbol), tintColor(heading.tint), card));
  for (QWidget* row : rows) {
    row->setParent(card);
    stack->addWidget(row);
  }
  card->setObjectName(QString::fromUtf8(heading.title.data(), int(heading.title.size())));
  return card;
}

QWidget* CombatFeedbackSettingsView::keyboardCard() {
  auto* status = new SymbolLine(nullptr);
  keyboardStatus_ = status->label();
  keyboardStatus_->setObjectName("keyboardStatus");
  auto* buttons = new QWidget();
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  setup_ = borderedButton(std::string(settings::kSetupButtonLabel), "", buttons);
  setup_->setObjectName("setup");
  auto* resync = borderedButton(std::string(settings::kResyncButtonLabel), std::string(settings::kResyncHelp), buttons);
  resync->setObjectName("resync");
  row->addWidget(setup_);
  row->addWidget(resync);
  row->addStretch(1);
  connect(setup_, &QPushButton::clicked, this, [this] { vm_.showOnboarding.set(true); });
  // The model's resync: the listener, its verification and a finished test
  // start afresh; the run goes on.
  connect(resync, &QPushButton::clicked, this, [this] { vm_.restartKeyboardMonitoring(); });
  return card(Block::keyboard, {status, buttons});
}

QWidget* CombatFeedbackSettingsView::gameplayCard() {
  auto* modeRow = new QWidget();
  auto* row = new QHBoxLayout(modeRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(plainLabel("Mode", modeRow, 12, qColor(Palette::mutedGrey())));
  modeName_ = plainLabel("", modeRow);
  modeName_->setObjectName("modeName");
  QFont f = modeName_->font();
  f.setWeight(QFont::DemiBold);
  modeName_->setFont(f);
  row->addWidget(modeName_);
  row->addStretch(1);
  auto* switchMode = borderedButton("Switch\u2026", std::string(settings::kSwitchModeHelp), modeRow);
  switchMode->setObjectName("switchMode");
  connect(switchMode, &QPushButton::clicked, this, [this] { vm_.requestModePick(); });
  row->addWidget(switchMode);

  autoBuyRow_ = settingsToggleRow("Auto-buy weapons", [this](bool on) { vm_.autoBuyWeaponsEnabled.set(on); }, nullptr,
                                  &autoBuy_);
  autoBuyRow_->setObjectName("autoBuy");
  autoBuyNote_ = new SettingsNote(std::string(settings::kAutoBuyNote));

  gameplayReset_ = new ProgressResetControls(
      settings::ResetScope::gameplay, confirmation_,
      {.restartClassic = [this] { vm_.startNewGame(false); },
       .endClassicTest = [this] { vm_.endClassicTest(); },
       .abandonRun = [this] { vm_.abandonRun(); },
       .resetAll = [this] { vm_.resetAllProgress(); }},
      this);
  return card(Block::gameplay, {modeRow, autoBuyRow_, autoBuyNote_, gameplayReset_});
}

QWidget* CombatFeedbackSettingsView::feedbackCard() {
  std::vector<Observable<bool>*> bound{&vm_.combatSoundsEnabled, &vm_.chimesEnabled, &vm_.damageNumbersEnabled,
                                       &vm_.hitEffectsEnabled};
  std::vector<QWidget*> rows;
  const auto& texts = settings::feedbackSwitches();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SettingsSwitch* made = nullptr;
    Observable<bool>* setting = bound[i];
    QWidget* row = settingsToggleRow(std::string(texts[i].label), [setting](bool on) { setting->set(on); }, nullptr,
                                     &made);
    if (!texts[i].help.empty()) {
      const QString help = QString::fromUtf8(texts[i].help.data(), int(texts[i].help.size()));
      row->setToolTip(help);
      made->setToolTip(help);
    }
    feedbackSwitches_.push_back(made);
    rows.push_back(row);
  }
  return card(Block::soundAndEffects, rows);
}

QWidget* CombatFeedbackSettingsView::generalCard() {
  QWidget* row = settingsToggleRow("Launch at login", [this](bool on) { login_.setEnabled(on); }, nullptr, &loginSwitch_);
  loginError_ = plainLabel("", nullptr, 10, tintColor(Tint::coral), true);
  loginError_->setObjectName("loginError");
  return card(Block::general, {row, loginError_});
}

QWidget* CombatFeedbackSettingsView::privacyCard() {
  QWidget* row = settingsToggleRow(std::string(settings::kAnalyticsLabel),
                                   [this](bool on) { vm_.analyticsEnabled.set(on); }, nullptr, &analytics_);
  return card(Block::privacy, {row, new SettingsNote(std::string(settings::kAnalyticsNote))});
}

QWidget* CombatFeedbackSettingsView::updatesContent() {
  auto* content = new QWidget();
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(10);

  auto* box = new RoundedBox(qColor(Palette::night()), qColor(Palette::borderGrey()), 6, 1, content);
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* boxRow = new QHBoxLayout(box);
  boxRow->setContentsMargins(10, 8, 10, 8);
  boxRow->setSpacing(8);
  boxRow->addWidget(new SymbolView("checkmark.circle", qColor(Palette::mutedGrey()), QSize(12, 12), 11, box), 0, Qt::AlignTop);
  updateStatus_ = plainLabel("", box, 11, qColor(Palette::mutedGrey()), true);
  updateStatus_->setObjectName("updateStatus");
  boxRow->addWidget(updateStatus_, 1);
  stack->addWidget(box);

  installerRows_ = new QWidget(content);
  auto* rows = new QVBoxLayout(installerRows_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(10);
  checkNow_ = settingsRowLabel("Check now", installerRows_);
  checkNow_->setObjectName("checkNow");
  connect(checkNow_, &QPushButton::clicked, this, [this] {
    vm_.saveNow();
    installer_.checkForUpdates();
  });
  rows->addWidget(checkNow_);
  QWidget* automatic = settingsToggleRow("Check automatically every hour",
                                         [this](bool on) { installer_.automaticChecks.set(on); }, installerRows_,
                                         &automaticChecks_);
  rows->addWidget(automatic);

  auto* channel = new QWidget(installerRows_);
  auto* channelStack = new QVBoxLayout(channel);
  channelStack->setContentsMargins(0, 0, 0, 0);
  channelStack->setSpacing(6);
  auto* caption = new QLabel("CHANNEL", channel);
  QFont capFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  capFont.setPixelSize(9);
  capFont.setBold(true);
  capFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  caption->setFont(capFont);
  caption->setStyleSheet(QString("color: %1;").arg(css(qColor(Palette::mutedGrey()))));
  channelStack->addWidget(caption);
  auto* segments = new QWidget(channel);
  segments->setAccessibleName("Update channel");
  auto* segmentRow = new QHBoxLayout(segments);
  segmentRow->setContentsMargins(0, 0, 0, 0);
  segmentRow->setSpacing(0);
  for (UpdateChannel option : kAllUpdateChannels) {
    const auto name = settings::channelName(option);
    auto* segment = new QPushButton(QString::fromUtf8(name.data(), int(name.size())), segments);
    segment->setObjectName(QString("channel%1").arg(QString::fromUtf8(name.data(), int(name.size()))));
    segment->setCheckable(true);
    segment->setCursor(Qt::PointingHandCursor);
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(segment, &QPushButton::clicked, this, [this, option] { installer_.updateChannel.set(option); });
    channelSegments_.push_back(segment);
    segmentRow->addWidget(segment);
  }
  channelStack->addWidget(segments);
  channelNote_ = new SettingsNote("", channel);
  channelNote_->setObjectName("channelNote");
  channelStack->addWidget(channelNote_);
  rows->addWidget(channel);
  rows->addWidget(new SettingsNote(std::string(settings::kUpdateReadyNote), installerRows_));
  stack->addWidget(installerRows_);

  developmentNote_ = new SettingsNote(std::string(settings::kDevelopmentUpdatesNote), content);
  developmentNote_->setObjectName("developmentNote");
  stack->addWidget(developmentNote_);
  return content;
}

void CombatFeedbackSettingsView::versionClicked() {
  if (!settings::revealFlipsServerSwitch(services_.releaseChannel(), services_.altHeld())) return;
  showsServerSwitch_ = !showsServerSwitch_;
  feed_->refresh();
}

void CombatFeedbackSettingsView::quit() {
  settings::quitGame(vm_, services_.terminate);
}

void CombatFeedbackSettingsView::apply() {
  const QString version = QString::fromStdString(services_.versionLabel());
  version_->setText(version);
  version_->setToolTip(version);

  // Keyboard.
  const auto status = settings::keyboardStatus(vm_.keyboardMonitorRunning.get(), vm_.hasKeyboardAccess.get());
  static_cast<SymbolLine*>(keyboardStatus_->parentWidget())->set(status.text, status.symbol, tintColor(status.tint));
  const bool firstRun = vm_.isFirstRun.get();
  setup_->setEnabled(!firstRun);
  const auto help = settings::setupButtonHelp(firstRun);
  setup_->setToolTip(QString::fromUtf8(help.data(), int(help.size())));

  // Gameplay.
  const GameMode mode = vm_.mode.get();
  // The run as the screens see it; `hasRun` too, so a run that ends while
  // its publication is held back still closes a pending confirmation.
  const RoguelikeRun* run = vm_.hasRun.get() ? vm_.activeRun() : nullptr;
  const auto name = settings::modeName(mode);
  modeName_->setText(QString::fromUtf8(name.data(), int(name.size())));
  const auto gameplay = settings::gameplayRows(mode, run != nullptr);
  autoBuyRow_->setVisible(gameplay.autoBuy);
  autoBuyNote_->setVisible(gameplay.autoBuy);
  autoBuy_->setChecked(vm_.autoBuyWeaponsEnabled.get());

  const ProgressResetControls::Inputs inputs{.isClassic = mode == GameMode::free,
                                             .hasRun = run != nullptr,
                                             .classicTest = vm_.classicTest.get(),
                                             .foundRelic = settings::foundRelicName(run)};
  confirmation_.noteState(inputs.isClassic, inputs.hasRun);
  gameplayReset_->setInputs(inputs);
  resetControls_->setInputs(inputs);

  // Sound & effects, privacy.
  const bool feedback[] = {vm_.combatSoundsEnabled.get(), vm_.chimesEnabled.get(), vm_.damageNumbersEnabled.get(),
                           vm_.hitEffectsEnabled.get()};
  for (std::size_t i = 0; i < feedbackSwitches_.size(); ++i) feedbackSwitches_[i]->setChecked(feedback[i]);
  analytics_->setChecked(vm_.analyticsEnabled.get());

  // General.
  login_.status.get();
  loginSwitch_->setChecked(login_.isEnabled());
  const std::optional<std::string>& error = login_.errorMessage.get();
  loginError_->setText(error ? QString::fromStdString(*error) : QString());
  loginError_->setVisible(error.has_value());

  // Updates.
  const bool enabled = installer_.installerEnabled.get();
  updateStatus_->setText(QString::fromStdString(settings::updateStatusText(installer_.status.get())));
  installerRows_->setVisible(enabled);
  developmentNote_->setVisible(!enabled);
  checkNow_->setEnabled(installer_.canCheckForUpdates.get());
  automaticChecks_->setChecked(installer_.automaticChecks.get());
  const UpdateChannel channel = installer_.updateChannel.get();
  for (std::size_t i = 0; i < channelSegments_.size(); ++i) {
    const bool on = kAllUpdateChannels[i] == channel;
    channelSegments_[i]->setChecked(on);
    channelSegments_[i]->setStyleSheet(
        on ? QString("QPushButton { color: black; background: %1; border: 1px solid %1; padding: 3px; }")
                 .arg(css(channelSegments_[i]->parentWidget()->palette().color(QPalette::Highlight)))
           : "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid "
             "rgba(255,255,255,0.18); padding: 3px; }");
  }
  const auto note = settings::channelNote(channel);
  channelNote_->setText(QString::fromUtf8(note.data(), int(note.size())));

  // The other subsystems' blocks.
  const bool hasDefaults = vm_.saveDefaults != nullptr;
  const bool otherServer = vm_.leaderboard && !(vm_.leaderboard->baseURL() == productionURL());
  const bool server =
      settings::showsServerSection(services_.releaseChannel(), hasDefaults, showsServerSwitch_, otherServer);
  leaderboardSettings_->setVisible(hasDefaults);
  bugReport_->setVisible(hasDefaults);
  serverSection_->setVisible(server);
}

}  // namespace tarnwick::mainwindow
