#include "raid/views/ModeSelectView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/sprites/views/SpriteViews.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::paletteEdge;
using screens::paletteGold;
using screens::paletteMuted;

QLabel* label(const QFont& font, const QColor& color, QWidget* parent, bool wraps = false) {
  auto* l = mainwindow::textLabel({}, font, color, parent);
  l->setWordWrap(wraps);
  return l;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ------------------------------------------------------------ progress bar

// The linear bar: the edge-grey track with the gold share of it.
class ModeProgressBar::Bar final : public QWidget {
 public:
  explicit Bar(QWidget* parent) : QWidget(parent) { setFixedHeight(4); }
  void setValue(double value) {
    value_ = value;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(rect());
    p.setBrush(qColor(paletteEdge()));
    p.drawRoundedRect(track, 2, 2);
    if (value_ <= 0) return;
    p.setBrush(qColor(paletteGold()));
    p.drawRoundedRect(QRectF(track.x(), track.y(), track.width() * value_, track.height()), 2, 2);
  }

 private:
  double value_ = 0;
};

ModeProgressBar::ModeProgressBar(QWidget* parent) : QWidget(parent) {
  setObjectName("ModeProgressBar");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  label_ = label(heavyMono(10), Qt::white, this);
  label_->setObjectName("progressLabel");
  percent_ = label(heavyMono(10), Qt::white, this);
  percent_->setObjectName("progressPercent");
  row->addWidget(label_);
  row->addSpacing(4);
  row->addStretch(1);
  row->addWidget(percent_);
  column->addLayout(row);
  bar_ = new Bar(this);
  column->addWidget(bar_);
}

void ModeProgressBar::setProgress(const screens::ModeProgress& progress) {
  progress_ = progress;
  label_->setText(qs(progress.label));
  percent_->setText(qs(progress.percentText()));
  bar_->setValue(progress.shownValue());
  setAccessibleName(qs(progress.label));
  setAccessibleDescription(qs(progress.percentText()));
}

// ------------------------------------------------------------ raid summary

// The status text in a capsule outlined in the status colour at 70 %.
class RaidProgressSummary::Badge final : public QWidget {
 public:
  explicit Badge(QWidget* parent) : QWidget(parent) { setObjectName("raidBadge"); }
  void set(const QString& text, const QColor& color) {
    text_ = text;
    color_ = color;
    const QFontMetrics metrics(heavyMono(9));
    setFixedSize(metrics.horizontalAdvance(text_) + 12, metrics.height() + 4);
    update();
  }
  const QString& text() const { return text_; }
  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor edge = color_;
    edge.setAlphaF(0.7f);
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(color_);
    p.setFont(heavyMono(9));
    p.drawText(rect(), Qt::AlignCenter, text_);
  }

 private:
  QString text_;
  QColor color_;
};

RaidProgressSummary::RaidProgressSummary(QWidget* parent) : QWidget(parent) {
  setObjectName("RaidProgressSummary");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  badge_ = new Badge(this);
  column->addWidget(badge_, 0, Qt::AlignLeft);
  hero_ = label(plainText(11, QFont::DemiBold), Qt::white, this, true);
  hero_->setObjectName("raidHeroLine");
  column->addWidget(hero_);
  phase_ = label(plainText(11), qColor(paletteMuted()), this, true);
  phase_->setObjectName("raidPhaseLine");
  column->addWidget(phase_);
  dungeon_ = new ModeProgressBar(this);
  column->addWidget(dungeon_);
}

void RaidProgressSummary::setSummary(const screens::RaidSummary& summary) {
  summary_ = summary;
  badge_->set(qs(summary.badge), qColor(summary.color));
  hero_->setText(qs(summary.heroLine));
  phase_->setText(qs(summary.phaseLine));
  dungeon_->setProgress(summary.dungeon);
  // One element for accessibility: its rows joined.
  setAccessibleName(qs(summary.badge + ", " + summary.heroLine + ", " + summary.phaseLine));
}

// --------------------------------------------------------------- mode card

// The card's mark: the gold filled check when selected, else a muted ring
// drawn on the check's circle.
class ModeCardButton::Mark final : public QWidget {
 public:
  explicit Mark(QWidget* parent) : QWidget(parent) {
    setObjectName("modeMark");
    setFixedSize(18, 18);
  }
  void setSelected(bool selected) {
    selected_ = selected;
    update();
  }
  bool selected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, 16, 16);
    if (selected_) {
      drawSymbol(p, "checkmark.circle.fill", box, qColor(paletteGold()));
      return;
    }
    // The symbols' 24-unit circle of radius 9.5 stroked 2 units wide.
    const double unit = box.width() / 24;
    p.setPen(QPen(qColor(paletteMuted()), 2 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.center(), 9.5 * unit, 9.5 * unit);
  }

 private:
  bool selected_ = false;
};

ModeCardButton::ModeCardButton(GameViewModel& vm, QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setMinimumHeight(132);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 12, 12, 12);
  row->setSpacing(14);

  portrait_ = new render::HeroSpriteView(vm.reduceMotion, this);
  portrait_->setObjectName("modePortrait");
  portrait_->setDisplayScale(0.72, QSize(90, 80));
  row->addWidget(portrait_, 0, Qt::AlignVCenter);

  // The texts keep their spacing, centred in a card taller than they are.
  auto* column = new QVBoxLayout;
  column->setSpacing(8);
  column->addStretch(1);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(0);
  title_ = label(boldSerif(17), Qt::white, this);
  title_->setObjectName("modeTitle");
  titleRow->addWidget(title_);
  titleRow->addStretch(1);
  mark_ = new Mark(this);
  titleRow->addWidget(mark_);
  column->addLayout(titleRow);
  description_ = label(plainText(11), qColor(paletteMuted()), this, true);
  description_->setObjectName("modeDescription");
  column->addWidget(description_);
  bar_ = new ModeProgressBar(this);
  bar_->hide();
  column->addWidget(bar_);
  summary_ = new RaidProgressSummary(this);
  summary_->hide();
  column->addWidget(summary_);
  tagline_ = label(heavyMono(10), qColor(paletteGold()), this);
  tagline_->setObjectName("modeTagline");
  column->addWidget(tagline_);
  column->addStretch(1);
  row->addLayout(column, 1);

  // The whole card takes the tap.
  for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ModeCardButton::setCard(const screens::ModeCard& card) {
  const bool newHero = card.heroID != card_.heroID;
  card_ = card;
  if (newHero)
    portrait_->set({.pose = HeroPose::idle(), .heroID = card.heroID, .centeredInFrame = false,
                    .portraitSize = std::nullopt, .skinID = std::nullopt, .animates = true});
  title_->setText(qs(card.title));
  mark_->setSelected(card.selected);
  description_->setText(qs(card.description));
  bar_->setVisible(card.bar.has_value());
  if (card.bar) bar_->setProgress(*card.bar);
  summary_->setVisible(card.summary.has_value());
  if (card.summary) summary_->setSummary(*card.summary);
  tagline_->setText(qs(card.tagline));
  setChecked(card.selected);
  setAccessibleName(qs(card.accessibilityLabel()));
  setAccessibleDescription(QString::fromUtf8(screens::kModeCardHint.data(), qsizetype(screens::kModeCardHint.size())));
  update();
}

void ModeCardButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool selected = card_.selected;
  const double line = selected ? 2 : 1;
  const QRectF r = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
  p.setPen(QPen(qColor(selected ? paletteGold() : paletteEdge()), line));
  p.setBrush(QColor::fromRgbF(0, 0, 0, selected ? 0.5f : 0.3f));
  p.drawRoundedRect(r, 8, 8);
}

// ------------------------------------------------------------- mode select

ModeSelectView::ModeSelectView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("ModeSelectView");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);

  auto* header = new QHBoxLayout;
  header->setSpacing(0);
  header->addWidget(new mainwindow::LogoView(QSize(180, 64), this));
  header->addStretch(1);
  gear_ = new mainwindow::SettingsGearButton(vm_, this);
  header->addWidget(gear_, 0, Qt::AlignVCenter);
  column->addLayout(header);

  auto* titles = new QVBoxLayout;
  titles->setSpacing(6);
  auto* title = label(boldSerif(20), Qt::white, this);
  title->setText("Choose your mode");
  titles->addWidget(title);
  auto* subtitle = label(plainText(11), qColor(paletteMuted()), this);
  subtitle->setText("Two ways to turn your workday into a quest.");
  titles->addWidget(subtitle);
  column->addLayout(titles);

  auto* cards = new QVBoxLayout;
  cards->setSpacing(12);
  raid_ = new ModeCardButton(vm_, this);
  raid_->setObjectName("raidModeCard");
  classic_ = new ModeCardButton(vm_, this);
  classic_->setObjectName("classicModeCard");
  cards->addWidget(raid_);
  cards->addWidget(classic_);
  column->addLayout(cards);
  connect(raid_, &QAbstractButton::clicked, this, [this] { pick(GameMode::roguelike); });
  connect(classic_, &QAbstractButton::clicked, this, [this] { pick(GameMode::free); });

  column->addStretch(1);

  auto* footer = new QVBoxLayout;
  footer->setSpacing(12);
  confirm_ = new GoldButton({}, this);
  confirm_->setObjectName("confirmMode");
  confirm_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(confirm_, &QPushButton::clicked, this, [this] {
    // The mode chosen at the moment of the tap.
    vm_.selectMode(screens::chosenMode(vm_.setupDraft.peek().selectedMode, vm_.mode.peek()));
  });
  footer->addWidget(confirm_);
  auto* note = label(plainText(11), qColor(paletteMuted()), this, true);
  note->setText("Switch any time from Settings. Each mode keeps its own progress.");
  note->setAlignment(Qt::AlignCenter);
  footer->addWidget(note);
  column->addLayout(footer);

  feed_->set([this] { refresh(); }, false);
}

ModeSelectView::~ModeSelectView() { feed_.reset(); }

void ModeSelectView::pick(GameMode mode) {
  vm_.setupDraft.modify([mode](AdventureSetupDraft& draft) { draft.selectedMode = mode; });
}

void ModeSelectView::refresh() {
  screens::ModeSelectInputs in;
  in.draftMode = vm_.setupDraft.get().selectedMode;
  in.mode = vm_.mode.get();
  in.storedRun = vm_.storedRun();
  in.isComplete = vm_.isComplete.get();
  in.classicHeroID = vm_.classicHeroID.get();
  in.bossLevel = vm_.bossLevel.get();
  const auto& weapons = vm_.availableWeapons.get();
  if (!weapons.empty()) in.firstWeaponName = weapons.front().name;
  screens::ModeSelectScreen next = screens::modeSelectScreen(in);
  ReadTracker quiet;  // the portraits follow their art themselves
  if (next == shown_ && !confirm_->text().isEmpty()) return;
  shown_ = std::move(next);
  raid_->setCard(shown_.raid);
  classic_->setCard(shown_.classic);
  confirm_->setText(qs(shown_.confirmTitle));
  confirm_->updateGeometry();
}

}  // namespace tarnwick::ui
