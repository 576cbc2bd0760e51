#include "raid/views/JourneyMapViews.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "art/sprites/views/SpriteViews.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "raid/screens/JourneyMap.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using screens::ScreenPalette;

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont mono(double points, double tracking = 0) {
  QFont font = heavyMono(points);
  if (tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

QFont serif(double points, QFont::Weight weight, bool italic = false) {
  QFont font = boldSerif(points);
  font.setWeight(weight);
  font.setItalic(italic);
  return font;
}

QLabel* label(std::string_view text, const QFont& font, const QColor& color, QWidget* parent) {
  return mainwindow::textLabel(text, font, color, parent);
}

QWidget* symbol(std::string_view name, const QColor& tint, double points, QWidget* parent) {
  const int side = static_cast<int>(std::ceil(points));
  return new mainwindow::SymbolView(std::string(name), tint, {side, side}, points, parent);
}

QHBoxLayout* row(QWidget* owner, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// ---- header

// A 5-point capsule: hairline, with the run's share in gold from the left.
class ProgressCapsule final : public QWidget {
 public:
  ProgressCapsule(double& progress, QWidget* parent) : QWidget(parent), progress_(progress) {
    setFixedHeight(5);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qColor(ScreenPalette::hairline()));
    p.drawRoundedRect(QRectF(rect()), 2.5, 2.5);
    const double w = width() * std::clamp(progress_, 0.0, 1.0);
    if (w <= 0) return;
    p.setBrush(qColor(ScreenPalette::gold()));
    p.drawRoundedRect(QRectF(0, 0, w, height()), 2.5, 2.5);
  }

 private:
  double& progress_;
};

// ---- goal card

class GoalCard final : public QWidget {
 public:
  explicit GoalCard(QWidget* parent) : QWidget(parent) {
    setObjectName("journeyGoal");
    auto* layout = row(this, 10);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(symbol("crown.fill", qColor(ScreenPalette::crimson()), 18, this));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(label(screens::kJourneyGoalHeading, mono(9, 1.5), qColor(ScreenPalette::crimson()), this));
    name_ = label("", serif(14, QFont::Bold), Qt::white, this);
    name_->setObjectName("goalName");
    lines->addWidget(name_);
    detail_ = label("", mono(9), qColor(ScreenPalette::muted()), this);
    detail_->setObjectName("goalDetail");
    lines->addWidget(detail_);
    layout->addLayout(lines);
    layout->addStretch(1);
    left_ = label("", mono(9), qColor(ScreenPalette::muted()), this);
    left_->setObjectName("goalFightsLeft");
    layout->addWidget(left_);
  }

  void set(const screens::JourneyGoal& goal) {
    name_->setText(QString::fromStdString(goal.name));
    name_->setFont(goal.named ? serif(14, QFont::Bold) : serif(14, QFont::Bold, true));
    QPalette palette = name_->palette();
    palette.setColor(QPalette::WindowText, goal.named ? QColor(Qt::white) : qColor(ScreenPalette::muted()));
    name_->setPalette(palette);
    detail_->setText(QString::fromStdString(goal.detail));
    left_->setText(QString::fromStdString(goal.fightsLeft));
    setAccessibleName(qs(screens::kJourneyGoalHeading) + ", " + QString::fromStdString(goal.name) + ", " +
                      QString::fromStdString(goal.detail) + ", " + QString::fromStdString(goal.fightsLeft));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(qColor(ScreenPalette::crimson(), 0.45), 1));
    p.setBrush(qColor(ScreenPalette::crimson(), 0.10));
    p.drawRoundedRect(box, 8, 8);
  }

 private:
  QLabel* name_;
  QLabel* detail_;
  QLabel* left_;
};

// ---- a realm row

// The rail: the marker on top and, unless last, the connector below it.
class Rail final : public QWidget {
 public:
  Rail(screens::JourneyMarker marker, std::optional<layers::Color> connector, QWidget* parent)
      : QWidget(parent), marker_(marker), connector_(connector) {
    setFixedWidth(18);
    setMinimumHeight(18);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  bool hasConnector() const { return connector_.has_value(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (connector_) p.fillRect(QRectF(8, 18, 2, height() - 18), qColor(*connector_));
    const QRectF circle(0, 0, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(qColor(marker_.fill));
    p.drawEllipse(circle);
    const double w = marker_.lineWidth;
    p.setPen(QPen(qColor(marker_.border), w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    const QColor glyph = qColor(marker_.glyphColor);
    switch (marker_.glyph) {
      case screens::JourneyMarkerGlyph::checkmark: drawSymbol(p, "checkmark", QRectF(5, 5, 8, 8), glyph); break;
      case screens::JourneyMarkerGlyph::crown: drawSymbol(p, "crown.fill", QRectF(5.5, 5.5, 7, 7), glyph); break;
      case screens::JourneyMarkerGlyph::dot:
        p.setPen(Qt::NoPen);
        p.setBrush(glyph);
        p.drawEllipse(QRectF(6, 6, 6, 6));
        break;
    }
  }

 private:
  screens::JourneyMarker marker_;
  std::optional<layers::Color> connector_;
};

// "RELIC HIDES HERE" in a relic-coloured capsule outline.
class RelicTag final : public QWidget {
 public:
  explicit RelicTag(QWidget* parent) : QWidget(parent) {
    setObjectName("relicTag");
    auto* layout = row(this, 3);
    layout->setContentsMargins(5, 2, 5, 2);
    const QColor relic = qColor(ScreenPalette::relic());
    layout->addWidget(symbol("sparkles", relic, 8, this));
    layout->addWidget(label(screens::kRelicTag, mono(8, 0.8), relic, this));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(qColor(ScreenPalette::relic(), 0.6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  }
};

// One fight: the state symbol, its level, "NOW" for the current one, and
// the foe's name or its placeholder.
class StepChip final : public QWidget {
 public:
  StepChip(const screens::JourneyChip& chip, QWidget* parent) : QWidget(parent), chip_(chip) {
    setObjectName("journeyChip");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 5, 6, 5);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(3);
    const QColor colour = qColor(chip.color);
    top->addWidget(symbol(chip.symbol, colour, 7, this));
    top->addWidget(label(chip.level, mono(8), colour, this));
    top->addStretch(1);
    if (chip.now) {
      auto* now = label(screens::kNowBadge, mono(8), qColor(ScreenPalette::umber()), this);
      now->setObjectName("nowBadge");
      now->setContentsMargins(3, 0, 3, 0);
      now->setAutoFillBackground(false);
      now->setStyleSheet(QString("background: %1; border-radius: 2px;").arg(qColor(ScreenPalette::gold()).name()));
      top->addWidget(now);
    }
    column->addLayout(top);
    auto* name = new mainwindow::FittedLabel(chip.name,
                                             chip.named ? serif(10, QFont::DemiBold) : serif(10, QFont::Normal, true),
                                             qColor(chip.nameColor), 0.75, this);
    name->setObjectName("chipName");
    name->setMinimumWidth(20);
    column->addWidget(name);
  }
  const screens::JourneyChip& chip() const { return chip_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = chip_.borderWidth;
    const QRectF box = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(QPen(qColor(chip_.border), w));
    p.setBrush(qColor(chip_.fill));
    p.drawRoundedRect(box, 6, 6);
  }

 private:
  screens::JourneyChip chip_;
};

QWidget* realmRow(const JourneyRealm& realm, const RoguelikeRun& run, bool last,
                  const std::function<bool()>& reduceMotion, QWidget* parent) {
  const screens::JourneyRowTexts texts = screens::journeyRowTexts(realm, run.hasPrologue());
  auto* w = new QWidget(parent);
  w->setObjectName(QString("journeyRow-%1").arg(realm.number));
  w->setAccessibleName(QString::fromStdString(texts.accessibilityLabel));
  auto* layout = row(w, 10);
  layout->setAlignment(Qt::AlignTop);
  auto* rail = new Rail(screens::journeyMarker(realm),
                        last ? std::nullopt : std::optional(screens::journeyConnector(realm)), w);
  rail->setObjectName("journeyRail");
  layout->addWidget(rail);

  auto* content = new QVBoxLayout;
  content->setSpacing(6);
  content->setContentsMargins(0, 0, 0, last ? 0 : 14);
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  const bool current = screens::holdsCurrentStep(realm);
  auto* tag = label(texts.label, mono(9, 1), qColor(current ? ScreenPalette::gold() : ScreenPalette::muted()), w);
  tag->setObjectName("rowLabel");
  line->addWidget(tag);
  auto* title = new mainwindow::FittedLabel(texts.title,
                                            texts.titled ? serif(13, QFont::Bold) : serif(13, QFont::Bold, true),
                                            texts.titled ? QColor(Qt::white) : qColor(ScreenPalette::muted()), 0.8, w);
  title->setObjectName("rowTitle");
  title->setMinimumWidth(40);
  line->addWidget(title, 1);
  line->addSpacing(4);
  auto* levels = label(texts.levels, mono(9), qColor(ScreenPalette::muted()), w);
  levels->setObjectName("rowLevels");
  line->addWidget(levels);
  content->addLayout(line);
  if (realm.holdsRelic) content->addWidget(new RelicTag(w), 0, Qt::AlignLeft);

  auto* strip = new QHBoxLayout;
  strip->setSpacing(6);
  for (const JourneyStep& step : realm.steps) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(1);
    if (step.state == JourneyStep::State::current) {
      auto* hero = new render::HeroSpriteView(reduceMotion, w);
      hero->setObjectName("journeyHero");
      hero->set({.pose = HeroPose::idle(),
                 .heroID = run.hero().id,
                 .centeredInFrame = false,
                 .portraitSize = layers::Size{100, 100},
                 .skinID = std::nullopt,
                 .animates = true});
      hero->setDisplayScale(3.0 / 11.0, QSize(34, 30));
      column->addWidget(hero, 0, Qt::AlignHCenter);
    }
    column->addWidget(new StepChip(screens::journeyChip(step, step.isBoss && realm.isFinal), w));
    strip->addLayout(column, 1);
  }
  content->addLayout(strip);
  layout->addLayout(content, 1);

  const double opacity = screens::journeyRowOpacity(realm);
  if (opacity < 1) {
    auto* effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(opacity);
    w->setGraphicsEffect(effect);
  }
  return w;
}

}  // namespace

// ---------------------------------------------------------------- the map

JourneyMapView::JourneyMapView(RoguelikeRun run, std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent), run_(std::move(run)), reduceMotion_(std::move(reduceMotion)) {
  setObjectName("JourneyMapView");
  setFixedWidth(static_cast<int>(screens::kJourneyMapWidth));
  setMaximumHeight(static_cast<int>(screens::kJourneyMapMaxHeight));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);

  auto* header = new QWidget(this);
  header->setObjectName("journeyHeader");
  auto* headerColumn = new QVBoxLayout(header);
  headerColumn->setContentsMargins(0, 0, 0, 0);
  headerColumn->setSpacing(6);
  auto* top = new QHBoxLayout;
  top->setSpacing(5);
  const QColor gold = qColor(ScreenPalette::gold());
  top->addWidget(symbol("map.fill", gold, 11, header));
  top->addWidget(label(screens::kJourneyMapHeading, mono(11, 2), gold, header));
  top->addStretch(1);
  difficulty_ = label("", mono(9, 1), qColor(ScreenPalette::muted()), header);
  difficulty_->setObjectName("journeyDifficulty");
  top->addWidget(difficulty_);
  headerColumn->addLayout(top);
  heroLine_ = label("", serif(15, QFont::Bold), Qt::white, header);
  heroLine_->setObjectName("journeyHeroLine");
  headerColumn->addWidget(heroLine_);
  bar_ = new ProgressCapsule(progress_, header);
  headerColumn->addWidget(bar_);
  column->addWidget(header);

  goal_ = new GoalCard(this);
  column->addWidget(goal_);

  list_ = mainwindow::screenScrollArea(this);
  list_->setObjectName("journeyRealms");
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  column->addWidget(list_, 1);
  rebuild();
}

void JourneyMapView::setRun(RoguelikeRun run) {
  if (run == run_) return;
  run_ = std::move(run);
  const int scroll = list_->verticalScrollBar()->value();
  rebuild();
  list_->widget()->adjustSize();
  list_->verticalScrollBar()->setValue(scroll);
}

void JourneyMapView::rebuild() {
  const screens::JourneyMapHeader header = screens::journeyMapHeader(run_);
  difficulty_->setText(QString::fromStdString(header.difficulty));
  heroLine_->setText(QString::fromStdString(header.heroLine));
  progress_ = header.progress;
  bar_->update();
  bar_->parentWidget()->setAccessibleName(qs(screens::kJourneyMapHeading) + ", " +
                                          QString::fromStdString(header.difficulty) + ", " +
                                          QString::fromStdString(header.heroLine));
  const std::vector<JourneyRealm> journey = run_.journey();
  static_cast<GoalCard*>(goal_)->set(screens::journeyGoal(run_, journey));

  auto* body = new QWidget;
  body->setObjectName("journeyRealmBody");
  body->setAutoFillBackground(false);
  body->setStyleSheet("background: transparent;");
  auto* rows = new QVBoxLayout(body);
  rows->setContentsMargins(2, 4, 2, 4);
  rows->setSpacing(0);
  rows_.clear();
  for (const JourneyRealm& realm : journey) {
    const bool last = realm.number == static_cast<int64_t>(journey.size());
    QWidget* w = realmRow(realm, run_, last, reduceMotion_, body);
    rows->addWidget(w);
    rows_.push_back(w);
  }
  rows->addStretch(1);
  list_->setWidget(body);  // the old body goes with it
  listBody_ = body;
}

void JourneyMapView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Once laid out: each time the map comes on screen, never on updates.
  QTimer::singleShot(0, this, [self = QPointer<JourneyMapView>(this)] {
    if (self) self->scrollToCurrent();
  });
}

void JourneyMapView::scrollToCurrent() {
  scrolledRow_ = screens::currentRowIndex(run_.journey());
  if (!scrolledRow_ || *scrolledRow_ >= rows_.size()) return;
  if (listBody_) listBody_->adjustSize();
  QWidget* target = rows_[*scrolledRow_];
  const int centre = target->y() + target->height() / 2;
  list_->verticalScrollBar()->setValue(centre - list_->viewport()->height() / 2);
}

void JourneyMapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), qColor(ScreenPalette::backdrop()));
}

// ------------------------------------------------------------- the button

namespace {

constexpr int kArrow = 7;  // the popup's arrow, on its top edge

// The popup hung under the button: the map below an arrow pointing at it.
class MapPopup final : public QWidget {
 public:
  MapPopup(int arrowX, QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), arrowX_(arrowX) {
    setObjectName("journeyMapPopup");
    // The click that closes the popup is not handed on: a click on the
    // button closes the map, it does not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kArrow, 0, 0);
  }
  void setArrowX(int x) {
    arrowX_ = x;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(arrowX_ - kArrow, kArrow);
    arrow.lineTo(arrowX_, 0);
    arrow.lineTo(arrowX_ + kArrow, kArrow);
    arrow.closeSubpath();
    p.fillPath(arrow, qColor(ScreenPalette::backdrop()));
  }

 private:
  int arrowX_;
};

}  // namespace

JourneyMapButton::JourneyMapButton(RoguelikeRun run, std::function<bool()> reduceMotion, QWidget* parent)
    : QAbstractButton(parent), run_(std::move(run)), reduceMotion_(std::move(reduceMotion)) {
  setObjectName("JourneyMapButton");
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(qs(screens::kJourneyButtonTooltip));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, [this] { toggle(); });
  setRun(run_);
}

JourneyMapButton::~JourneyMapButton() {
  if (popup_) {
    popup_->removeEventFilter(this);
    delete popup_.data();
  }
}

void JourneyMapButton::setRun(RoguelikeRun run) {
  run_ = std::move(run);
  const screens::JourneyButtonTexts texts = screens::journeyButtonTexts(run_);
  setText(QString::fromStdString(texts.label));
  setAccessibleName(QString::fromStdString(texts.accessibilityLabel));
  if (map_) map_->setRun(run_);
  updateGeometry();
  update();
}

void JourneyMapButton::toggle() {
  if (open_) closeMap();
  else openMap();
}

void JourneyMapButton::openMap() {
  open_ = true;
  auto* popup = new MapPopup(0, this);
  popup_ = popup;
  map_ = new JourneyMapView(run_, reduceMotion_, popup);
  popup->layout()->addWidget(map_);
  popup->installEventFilter(this);
  popup->adjustSize();
  // Hung from the button's bottom edge, arrow at the button's middle, kept
  // on the button's screen.
  QPoint at = mapToGlobal(QPoint(0, height()));
  QSize size = popup->sizeHint().boundedTo(QSize(static_cast<int>(screens::kJourneyMapWidth),
                                                 static_cast<int>(screens::kJourneyMapMaxHeight) + kArrow));
  if (QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    if (at.y() + size.height() > area.bottom()) size.setHeight(std::max(200, area.bottom() - at.y()));
  }
  popup->setGeometry(QRect(at, size));
  popup->setArrowX(std::clamp(mapToGlobal(QPoint(width() / 2, 0)).x() - at.x(), kArrow + 2, size.width() - kArrow - 2));
  popup->show();
  update();
}

void JourneyMapButton::closeMap() {
  open_ = false;
  if (popup_) {
    popup_->removeEventFilter(this);
    popup_->hide();
    popup_->deleteLater();
  }
  popup_ = nullptr;
  map_ = nullptr;
  update();
}

bool JourneyMapButton::eventFilter(QObject* watched, QEvent* event) {
  // The popup closed itself (a click outside, Escape): the button follows.
  if (watched == popup_ && event->type() == QEvent::Hide && open_) {
    QTimer::singleShot(0, this, [this] {
      if (open_ && (!popup_ || !popup_->isVisible())) closeMap();
    });
  }
  return QAbstractButton::eventFilter(watched, event);
}

QSize JourneyMapButton::sizeHint() const {
  const QFontMetrics metrics(plainText(10, QFont::Medium));
  return {10 + 4 + metrics.horizontalAdvance(text()) + 4 + 7, std::max(14, metrics.height())};
}

void JourneyMapButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont font = plainText(10, QFont::Medium);
  const QFontMetrics metrics(font);
  const double mid = height() / 2.0;
  drawSymbol(p, "map.fill", QRectF(0, mid - 5, 10, 10), qColor(ScreenPalette::gold()));
  const int chevron = 7;
  const int textWidth = std::max(0, width() - 10 - 4 - 4 - chevron);
  p.setFont(font);
  p.setPen(qColor(ScreenPalette::muted()));
  const QString shown = metrics.elidedText(text(), Qt::ElideRight, textWidth);
  p.drawText(QRectF(14, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
  const double x = 14 + std::min(textWidth, metrics.horizontalAdvance(shown)) + 4;
  drawSymbol(p, "chevron.up", QRectF(x, mid - 3.5, chevron, chevron), qColor(ScreenPalette::muted()));
}

}  // namespace tarnwick::ui
