#include "onboarding/views/SetupSteps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "onboarding/PermissionGuide.h"
#include "onboarding/views/OnboardingControls.h"
#include "onboarding/views/PermissionGuidePanel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/FullRowDisclosure.h"
#include "ui/main/PixelPanel.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

bool operator!=(const KeyboardSetup& a, const KeyboardSetup& b) {
  return a.hasKeyboardAccess != b.hasKeyboardAccess || a.keyboardMonitorRunning != b.keyboardMonitorRunning ||
         a.hasVerifiedBackgroundInput != b.hasVerifiedBackgroundInput ||
         a.keyboardTestState != b.keyboardTestState || a.setupAccessAsked != b.setupAccessAsked;
}

QLabel* wrappingText(std::string_view text, const QColor& color, double points, QWidget* parent) {
  auto* label = new QLabel(q(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(ui::plainText(points));
  label->setStyleSheet(QString("color: %1;").arg(color.name(QColor::HexArgb)));
  return label;
}

// Two capsules, 4 high, sharing the width: gold when done.
class ProgressCapsules final : public QWidget {
 public:
  ProgressCapsules(bool permission, bool typing, QWidget* parent) : QWidget(parent), done_{permission, typing} {
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  bool done(int i) const { return done_[i]; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double gap = 6;
    const double w = (width() - gap) / 2;
    for (int i = 0; i < 2; ++i) {
      QPainterPath capsule;
      capsule.addRoundedRect(QRectF(i * (w + gap), 0, w, height()), 2, 2);
      p.fillPath(capsule, ui::qColor(done_[i] ? ScreenPalette::gold() : ScreenPalette::hairline()));
    }
  }

 private:
  bool done_[2];
};

// A step's line with its symbol: done (mint) or still to come (muted).
QWidget* stepLine(std::string_view symbol, std::string_view text, const QColor& color, QWidget* parent) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  IconTextRow parts = iconTextRow(symbol, text, line);
  parts.setFont(ui::plainText(12));
  parts.setColor(color);
  row->addWidget(parts.icon, 0, Qt::AlignTop);
  row->addWidget(parts.text, 1);
  return line;
}

}  // namespace

SetupSteps::SetupSteps(GameViewModel& vm, bool compact, QWidget* parent)
    : QWidget(parent), vm_(vm), compact_(compact), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("SetupSteps");
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(compact ? 10 : 12);
  feed_->set(
      [this] {
        const KeyboardSetup setup = KeyboardSetup::of(vm_);
        if (!shown_ || *shown_ != setup) rebuild(setup);
      },
      false);
}

SetupSteps::~SetupSteps() { feed_.reset(); }

void SetupSteps::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A permission granted while the steps were away is picked up at once.
  vm_.refreshKeyboardMonitoring();
}

void SetupSteps::requestAccess() {
  if (!vm_.setupAccessAsked.peek()) vm_.setupAccessAsked.set(true);
  PermissionGuide& guide = PermissionGuide::shared();
  installGuidePanel(guide, window());
  guide.start(vm_.keyboardAccessProbe());
  vm_.refreshKeyboardMonitoring();
}

void SetupSteps::rebuild(const KeyboardSetup& setup) {
  shown_ = setup;
  for (QWidget* old : {header_, entries_}) {
    if (!old) continue;
    old->hide();
    old->deleteLater();
  }

  header_ = new QWidget(this);
  header_->setObjectName("setupHeader");
  auto* headerRow = new QHBoxLayout(header_);
  headerRow->setContentsMargins(0, 0, 0, 0);
  headerRow->setSpacing(6);
  auto* capsules =
      new ProgressCapsules(isDone(SetupStep::permission, setup), isDone(SetupStep::typing, setup), header_);
  capsules->setObjectName("setupCapsules");
  headerRow->addWidget(capsules, 1, Qt::AlignVCenter);
  auto* count = new QLabel(QString::fromStdString(headerText(setup)), header_);
  count->setObjectName("setupCount");
  count->setFont(ui::heavyMono(10));
  count->setStyleSheet(QString("color: %1;").arg(ui::qColor(ScreenPalette::muted()).name()));
  headerRow->addWidget(count, 0, Qt::AlignVCenter);
  header_->setAccessibleName(QString::fromStdString(headerAccessibleLabel(setup)));
  column_->addWidget(header_);

  entries_ = new QWidget(this);
  auto* list = new QVBoxLayout(entries_);
  // The frames' outlines are centred on their edges: room for the outer half.
  list->setContentsMargins(1, 1, 1, 1);
  list->setSpacing(compact_ ? 10 : 12);
  for (SetupStep step : {SetupStep::permission, SetupStep::typing}) {
    if (QWidget* entry = stepEntry(step, setup)) list->addWidget(entry);
  }
  column_->addWidget(entries_);
}

QWidget* SetupSteps::stepEntry(SetupStep step, const KeyboardSetup& setup) {
  const char* name = step == SetupStep::permission ? "permissionStep" : "typingStep";
  switch (stepForm(step, setup, compact_)) {
    case StepForm::hidden: return nullptr;
    case StepForm::done: {
      auto* panel = new ui::PixelPanel(ui::qColor(ScreenPalette::panel()), ui::qColor(ScreenPalette::hairline()), 1,
                                       entries_);
      panel->setObjectName(name);
      auto* pad = new QVBoxLayout(panel);
      pad->setContentsMargins(12, 12, 12, 12);
      pad->addWidget(stepLine("checkmark.circle.fill", doneText(step), ui::qColor(ScreenPalette::mint()), panel));
      return panel;
    }
    case StepForm::pending: {
      auto* line = stepLine("circle.dashed", pendingText(step), ui::qColor(ScreenPalette::muted()), entries_);
      line->setObjectName(name);
      line->layout()->setContentsMargins(12, 12, 12, 12);
      return line;
    }
    case StepForm::current: break;
  }
  if (compact_) {
    // The card around the one-card form is its host's: the body alone.
    auto* plain = new QWidget(entries_);
    plain->setObjectName(name);
    auto* body = new QVBoxLayout(plain);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(10);
    body->addWidget(step == SetupStep::permission ? permissionBodyView(setup, plain) : typingBodyView(setup, plain));
    return plain;
  }
  QColor stroke = ui::qColor(ScreenPalette::gold());
  stroke.setAlphaF(0.65);
  auto* card = new ui::PixelPanel(ui::qColor(ScreenPalette::bronze()), stroke, 2, entries_);
  card->setObjectName(name);
  auto* body = new QVBoxLayout(card);
  body->setContentsMargins(14, 14, 14, 14);
  body->setSpacing(10);
  auto* title = new QLabel(q(stepTitle(step)), card);
  title->setObjectName("stepTitle");
  title->setFont(ui::boldSerif(13));
  title->setStyleSheet("color: white;");
  body->addWidget(title);
  body->addWidget(step == SetupStep::permission ? permissionBodyView(setup, card) : typingBodyView(setup, card));
  return card;
}

QWidget* SetupSteps::permissionBodyView(const KeyboardSetup& setup, QWidget* parent) {
  const PermissionBody rules = permissionBody(setup, compact_);
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  const QColor muted = ui::qColor(ScreenPalette::muted());
  if (rules.showsExplanation) {
    auto* text = wrappingText(kPermissionExplanation, muted, 11, box);
    text->setObjectName("permissionExplanation");
    column->addWidget(text);
  }
  auto* access = new ui::GoldButton(QString::fromStdString(rules.accessButtonTitle), box);
  access->setObjectName("accessButton");
  connect(access, &QPushButton::clicked, this, [this] { requestAccess(); });
  column->addWidget(access);
  if (!rules.showsTroubleshooting) return box;

  auto* label = new QLabel(q(kTroubleshootingTitle));
  label->setFont(ui::plainText(11));
  label->setStyleSheet(QString("color: %1;").arg(muted.name()));
  auto* content = new QWidget;
  auto* inner = new QVBoxLayout(content);
  inner->setContentsMargins(0, 6, 0, 0);
  inner->setSpacing(8);
  inner->addWidget(wrappingText(kTroubleshootingText, muted, 11, content));
  auto* resync = new OutlineButton(q(kResync), content);
  resync->setObjectName("resyncButton");
  resync->setEnabled(rules.resyncEnabled);
  connect(resync, &QPushButton::clicked, this, [this] { vm_.restartKeyboardMonitoring(); });
  inner->addWidget(resync, 0, Qt::AlignLeft);
  if (rules.showsGrantedNote) {
    auto* note = wrappingText(kGrantedNote, ui::qColor(ScreenPalette::gold()), 11, content);
    note->setObjectName("grantedNote");
    inner->addWidget(note);
  }
  auto* disclosure = new ui::FullRowDisclosure(label, content, showTroubleshooting_, box);
  disclosure->setObjectName("troubleshooting");
  disclosure->setReduceMotion([this] { return vm_.reduceMotion && vm_.reduceMotion(); });
  disclosure->header()->setObjectName("troubleshootingToggle");
  connect(disclosure->header(), &QAbstractButton::clicked, this,
          [this, disclosure] { showTroubleshooting_ = disclosure->isExpanded(); });
  column->addWidget(disclosure);
  return box;
}

QWidget* SetupSteps::typingBodyView(const KeyboardSetup& setup, QWidget* parent) {
  const TypingBody rules = typingBody(setup);
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(wrappingText(kTypingText, ui::qColor(ScreenPalette::muted()), 11, box));
  if (rules.status == TypingStatus::timedOut) {
    auto* line = wrappingText(kTimedOut, ui::qColor(ScreenPalette::coral()), 11, box);
    line->setObjectName("typingStatus");
    column->addWidget(line);
  } else if (rules.status == TypingStatus::listening) {
    auto* line = new QWidget(box);
    line->setObjectName("listening");
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new mainwindow::Spinner(line), 0, Qt::AlignVCenter);
    auto* text = wrappingText(kListening, ui::qColor(ScreenPalette::gold()), 11, line);
    text->setObjectName("typingStatus");
    row->addWidget(text, 1);
    column->addWidget(line);
  }
  auto* check = new ui::GoldButton(QString::fromStdString(rules.checkButtonTitle), box);
  check->setObjectName("checkButton");
  check->setEnabled(rules.checkEnabled);
  connect(check, &QPushButton::clicked, this, [this] { vm_.startKeyboardTest(); });
  column->addWidget(check);
  return box;
}

}  // namespace tarnwick::onboarding
