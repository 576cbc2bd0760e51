#include "cloudsave/views/SaveConflictView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/views/SpriteViews.h"
#include "battle/views/BattleFonts.h"
#include "support/Scheduler.h"
#include "support/Text.h"
#include "ui/main/PixelPanel.h"

namespace tarnwick {

namespace {

using battle::monoFont;
using layers::Palette;
using battle::qs;
using battle::serifFont;
using battle::systemFont;

QColor colour(const layers::Color& c) { return render::toQColor(c); }
const QColor kWhite(255, 255, 255);

QLabel* textLabel(QWidget* parent, const QFont& font, const QColor& colour, const char* name = nullptr) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // names from the server copy are never markup
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  // Inside a card (a button) a label would otherwise take the button's text role.
  label->setForegroundRole(QPalette::WindowText);
  if (name) label->setObjectName(name);
  return label;
}

void showText(QLabel* label, const std::optional<std::string>& text) {
  label->setVisible(text.has_value());
  if (text) label->setText(qs(*text));
}

// The creature's still on its deep navy tile.
class PictureTile final : public QWidget {
 public:
  explicit PictureTile(QWidget* parent) : QWidget(parent) { setFixedSize(56, 56); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(Palette::night()));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
  }
};

// "Retry": plain text in amber, no chrome.
class RetryButton final : public QAbstractButton {
 public:
  explicit RetryButton(QWidget* parent) : QAbstractButton(parent) {
    setText(qs(std::string(kRetryTitle)));
    setFont(monoFont(10, QFont::Black));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setObjectName("retryButton");
  }
  QSize sizeHint() const override { return fontMetrics().size(0, text()) + QSize(8, 6); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setOpacity(isEnabled() ? (isDown() ? 0.75 : 1.0) : 0.4);
    p.setPen(colour(Palette::gold()));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
  }
};

}  // namespace

// ------------------------------------------------------------------ card

SaveCopyCard::SaveCopyCard(SaveConflictChoice choice, QWidget* parent) : QAbstractButton(parent), choice_(choice) {
  setObjectName(choice == SaveConflictChoice::keepThisMac ? "thisComputerCard" : "otherComputerCard");
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleDescription(qs(std::string(kSelectsCopyHint)));
  const QColor muted = colour(Palette::mutedGrey());

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(12, 12, 12, 12);
  stack->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->setSpacing(4);
  auto* title = textLabel(this, monoFont(9, QFont::Black, 1.5), muted, "cardHeader");
  title->setText(qs(cardHeader(choice)));
  badge_ = textLabel(this, monoFont(8, QFont::Black, 1.5), colour(Palette::gold()), "furtherBadge");
  badge_->setText(qs(std::string(kFurtherBadge)));
  const QColor amber = colour(Palette::gold());
  badge_->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,36); border-radius: 4px; padding: 2px 5px;")
                            .arg(amber.red())
                            .arg(amber.green())
                            .arg(amber.blue()));
  header->addWidget(title, 0, Qt::AlignVCenter);
  header->addStretch(1);
  header->addWidget(badge_, 0, Qt::AlignVCenter);
  auto* headerBox = new QWidget(this);
  headerBox->setFixedHeight(18);
  headerBox->setLayout(header);
  header->setContentsMargins(0, 0, 0, 0);
  title->setParent(headerBox);
  badge_->setParent(headerBox);
  stack->addWidget(headerBox);

  auto* deviceBlock = new QVBoxLayout;
  deviceBlock->setSpacing(1);
  device_ = textLabel(this, systemFont(12, QFont::DemiBold), kWhite, "deviceName");
  // One line: a long name is cut at the card's edge, never widens the card.
  device_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  updated_ = textLabel(this, systemFont(10, QFont::Normal), muted, "updatedText");
  deviceBlock->addWidget(device_);
  deviceBlock->addWidget(updated_);
  stack->addLayout(deviceBlock);

  auto* classic = new QHBoxLayout;
  classic->setSpacing(10);
  auto* tile = new PictureTile(this);
  picture_ = new render::CreatureStillView(tile);
  picture_->setObjectName("creaturePicture");
  picture_->setGeometry(0, 0, 56, 56);
  classic->addWidget(tile, 0, Qt::AlignVCenter);
  auto* classicLines = new QVBoxLayout;
  classicLines->setSpacing(3);
  boss_ = textLabel(this, serifFont(13, QFont::Bold), kWhite, "bossName");
  boss_->setWordWrap(true);
  boss_->setMaximumHeight(2 * boss_->fontMetrics().lineSpacing() + 2);
  level_ = textLabel(this, monoFont(11, QFont::Bold), kWhite, "bossLevel");
  gold_ = textLabel(this, monoFont(11, QFont::Bold), amber, "gold");
  hero_ = textLabel(this, serifFont(11, QFont::DemiBold), muted, "heroName");
  for (QLabel* line : {boss_, level_, gold_, hero_}) classicLines->addWidget(line);
  classic->addLayout(classicLines, 1);
  stack->addLayout(classic);

  auto* raid = new QVBoxLayout;
  raid->setSpacing(2);
  auto* raidHeader = textLabel(this, monoFont(8, QFont::Black, 1.5), muted, "raidHeader");
  raidHeader->setText(qs(std::string(kRaidHeader)));
  raidHero_ = textLabel(this, serifFont(11, QFont::DemiBold), kWhite, "raidHero");
  raidFoe_ = textLabel(this, serifFont(11, QFont::DemiBold), muted, "raidFoe");
  raidHeirlooms_ = textLabel(this, monoFont(10, QFont::Bold), muted, "heirlooms");
  noRun_ = textLabel(this, systemFont(11, QFont::Normal), muted, "noRun");
  noRun_->setText(qs(std::string(kNoRunText)));
  for (QLabel* line : {raidHeader, raidHero_, raidFoe_, raidHeirlooms_, noRun_}) raid->addWidget(line);
  stack->addLayout(raid);

  unopenable_ = textLabel(this, systemFont(10, QFont::Normal), colour(Palette::coral()), "unopenableNote");
  unopenable_->setWordWrap(true);
  unopenable_->setText(qs(std::string(kUnopenableCopyNote)));
  stack->addWidget(unopenable_);
  stack->addStretch(1);
}

void SaveCopyCard::set(const SaveCopy& copy, bool selected, Date now, const std::string& localeId) {
  selected_ = selected;
  const SaveSnapshotSummary::Classic& classic = copy.summary.classic;
  badge_->setVisible(copy.isFurther);
  device_->setText(qs(deviceText(copy)));
  updated_->setText(qs(updatedText(copy, now, localeId)));
  picture_->set(pictureName(classic), 56, false);
  boss_->setText(qs(classic.bossName));
  level_->setText(qs(levelText(classic)));
  gold_->setText(qs(goldText(classic, localeId)));
  showText(hero_, heroText(classic));
  const std::optional<RaidLines> raid = raidLines(copy.summary);
  raidHero_->setVisible(raid.has_value());
  raidHeirlooms_->setVisible(raid.has_value());
  showText(raidFoe_, raid ? raid->foeName : std::nullopt);
  if (raid) {
    raidHero_->setText(qs(raid->heroInRealm));
    raidHeirlooms_->setText(qs(raid->heirlooms));
  }
  noRun_->setVisible(!raid);
  unopenable_->setVisible(!copy.opensHere);
  setEnabled(copy.opensHere);
  setAccessibleName(qs(accessibilityDescription(copy, choice_, now, localeId)));
  update();
}

QColor SaveCopyCard::outlineColor() const {
  return selected_ ? colour(Palette::gold()) : colour(Palette::steelBlue());
}

void SaveCopyCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Inset by half the outline, so the whole stroke lies inside the card.
  const double inset = outlineWidth() / 2;
  ui::paintPixelPanel(p, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                      selected_ ? colour(Palette::bronze()) : colour(Palette::midnight()), outlineColor(),
                      outlineWidth());
}

// ----------------------------------------------------------- keep button

SaveConflictKeepButton::SaveConflictKeepButton(QWidget* parent)
    : QAbstractButton(parent), spinner_(new QTimer(this)) {
  setObjectName("keepButton");
  setFocusPolicy(Qt::NoFocus);  // Space must never press it from afar
  setFont(serifFont(13, QFont::Bold));
  setMinimumHeight(36);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  spinner_->setInterval(80);
  connect(spinner_, &QTimer::timeout, this, [this] {
    spin_ = (spin_ + 1) % 12;
    update();
  });
}

QSize SaveConflictKeepButton::sizeHint() const { return {200, 36}; }

void SaveConflictKeepButton::set(const std::string& title, bool enabled, bool activeLook, bool working) {
  setText(qs(title));
  setEnabled(enabled);
  activeLook_ = activeLook;
  working_ = working;
  if (working_ && !spinner_->isActive()) spinner_->start();
  if (!working_) spinner_->stop();
  update();
}

void SaveConflictKeepButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(activeLook_ ? colour(Palette::gold()) : colour(Palette::charcoal()));
  p.drawRoundedRect(QRectF(rect()), 8, 8);
  // Pressed, the label dims; nothing else changes.
  p.setOpacity(isDown() ? 0.75 : 1.0);
  const QColor ink = activeLook_ ? colour(Palette::umber()) : colour(Palette::silver());
  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(text());
  const int spinnerSize = 14;
  const int rowWidth = textWidth + (working_ ? spinnerSize + 8 : 0);
  int x = (width() - rowWidth) / 2;
  if (working_) {
    const QRectF ring(x + 1, (height() - spinnerSize) / 2.0 + 1, spinnerSize - 2, spinnerSize - 2);
    QPen pen(ink, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, -spin_ * 30 * 16, 270 * 16);
    x += spinnerSize + 8;
  }
  p.setPen(ink);
  p.setFont(font());
  p.drawText(QRect(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// ------------------------------------------------------------------ view

SaveConflictView::SaveConflictView(SaveConflictSource source, TaskScope& tasks, QWidget* parent, std::string localeId)
    : QWidget(parent),
      source_(std::move(source)),
      localeId_(localeId.empty() ? currentLocaleId() : std::move(localeId)) {
  setObjectName("SaveConflictView");
  setFixedSize(520, 400);
  // Keys come only after a click: no Tab, no focus on showing.
  setFocusPolicy(Qt::ClickFocus);
  chooser_ = std::make_unique<SaveConflictChooser>(source_, tasks, [this] { refresh(); });

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(24, 8, 24, 20);
  stack->setSpacing(16);

  auto* heading = new QVBoxLayout;
  heading->setSpacing(4);
  auto* title = textLabel(this, serifFont(16, QFont::Bold), kWhite, "conflictTitle");
  title->setText(qs(std::string(kSaveConflictTitle)));
  auto* subtitle = textLabel(this, systemFont(11, QFont::Normal), colour(Palette::mutedGrey()), "conflictSubtitle");
  subtitle->setText(qs(std::string(kSaveConflictSubtitle)));
  subtitle->setWordWrap(true);
  subtitle->setAlignment(Qt::AlignHCenter);
  heading->addWidget(title, 0, Qt::AlignHCenter);
  heading->addWidget(subtitle);
  stack->addLayout(heading);

  cards_ = new QWidget(this);
  cards_->setObjectName("copyCards");
  auto* row = new QHBoxLayout(cards_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  thisCard_ = new SaveCopyCard(SaveConflictChoice::keepThisMac, cards_);
  otherCard_ = new SaveCopyCard(SaveConflictChoice::keepOtherMac, cards_);
  row->addWidget(thisCard_, 1);
  row->addWidget(otherCard_, 1);
  stack->addWidget(cards_, 1);
  connect(thisCard_, &QAbstractButton::clicked, this, [this] {
    setFocus(Qt::MouseFocusReason);
    chooser_->choose(SaveConflictChoice::keepThisMac);
  });
  connect(otherCard_, &QAbstractButton::clicked, this, [this] {
    setFocus(Qt::MouseFocusReason);
    chooser_->choose(SaveConflictChoice::keepOtherMac);
  });

  footer_ = new QWidget(this);
  auto* footer = new QVBoxLayout(footer_);
  footer->setContentsMargins(0, 0, 0, 0);
  footer->setSpacing(8);
  keep_ = new SaveConflictKeepButton(footer_);
  connect(keep_, &QAbstractButton::clicked, this, [this] { chooser_->keep(); });
  footer->addWidget(keep_);
  failureRow_ = new QWidget(footer_);
  failureRow_->setObjectName("failureRow");
  auto* failure = new QHBoxLayout(failureRow_);
  failure->setContentsMargins(0, 0, 0, 0);
  failure->setSpacing(8);
  failure_ = textLabel(failureRow_, systemFont(11, QFont::Normal), colour(Palette::coral()), "failureText");
  failure_->setWordWrap(true);
  retry_ = new RetryButton(failureRow_);
  connect(retry_, &QAbstractButton::clicked, this, [this] { chooser_->keep(); });
  failure->addWidget(failure_, 1);
  failure->addWidget(retry_);
  footer->addWidget(failureRow_);
  note_ = textLabel(footer_, systemFont(11, QFont::Normal), colour(Palette::coral()), "deleteNote");
  note_->setText(qs(std::string(kDeletedForGoodNote)));
  footer->addWidget(note_, 0, Qt::AlignHCenter);
  stack->addWidget(footer_);

  if (source_.conflict) conflictChanges_ = source_.conflict->observe([this] { refresh(); });
  if (source_.online) onlineChanges_ = source_.online->observe([this] { refresh(); });
  refresh();
}

SaveConflictView::~SaveConflictView() = default;

SaveCopyCard* SaveConflictView::card(SaveConflictChoice choice) const {
  return choice == SaveConflictChoice::keepThisMac ? thisCard_ : otherCard_;
}

void SaveConflictView::dropFocus() {
  chooser_->dropFocus();
  clearFocus();
}

void SaveConflictView::refresh() {
  const std::optional<SaveConflict>& conflict = chooser_->conflict();
  const SaveConflictChooserState& state = chooser_->state();
  // Settled while still shown: only the heading stays until the window closes.
  cards_->setVisible(conflict.has_value());
  footer_->setVisible(conflict.has_value());
  if (!conflict) return;
  const Date now = Scheduler::main().now();
  thisCard_->set(conflict->local, state.selection == SaveConflictChoice::keepThisMac, now, localeId_);
  otherCard_->set(conflict->remote, state.selection == SaveConflictChoice::keepOtherMac, now, localeId_);
  const std::optional<SaveConflictChoice> keepable = keepableSelection(state, conflict);
  const bool online = chooser_->online();
  keep_->set(keepButtonTitle(keepable, online), keepButtonEnabled(keepable, online, state.working),
             keepButtonActiveLook(keepable, online, state.working), state.working);
  failureRow_->setVisible(state.failure.has_value());
  if (state.failure) failure_->setText(qs(*state.failure));
  retry_->setEnabled(!state.working);
  note_->setVisible(!state.failure);
}

void SaveConflictView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient backdrop(rect().topLeft(), rect().bottomRight());
  backdrop.setColorAt(0, QColor::fromRgbF(0.075f, 0.085f, 0.10f));
  backdrop.setColorAt(1, QColor::fromRgbF(0.035f, 0.04f, 0.055f));
  p.fillRect(rect(), backdrop);
}

void SaveConflictView::keyPressEvent(QKeyEvent* event) {
  std::optional<ChooserKey> key;
  switch (event->key()) {
    case Qt::Key_Left: key = ChooserKey::left; break;
    case Qt::Key_Right: key = ChooserKey::right; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = ChooserKey::returnKey; break;
    default: break;
  }
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (key && plain && chooser_->handleKey(*key)) {
    event->accept();
    return;
  }
  event->ignore();
}

void SaveConflictView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  chooser_->focusByClick();
  QWidget::mousePressEvent(event);
}

}  // namespace tarnwick
