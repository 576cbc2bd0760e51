#include "raid/views/RunPackViews.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/layers/ModelFeed.h"
#include "heroes/HeroClassKit.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RunInventoryViews.h"
#include "raid/views/StatRowView.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/views/HeroAppearanceView.h"
#include "wardrobe/views/RunPetCard.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick::ui {

using screens::LootPalette;
using Section = screens::RunPackContent::Section;

namespace {

constexpr int kInset = 14;
constexpr double kTabPoints = 11;
constexpr double kTabSymbol = 12;
constexpr int kTabGap = 5;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A label that wraps over as many lines as its width needs, taking the
// height for the width it gets.
QLabel* wrapped(QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  label->setSizePolicy(policy);
  return label;
}

// A panel of the pack: card navy in the pixel border, outlined in panel
// blue 2 points wide inside its edge, 10 points of inset.
class PackPanel final : public QWidget {
 public:
  PackPanel(int spacing, QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(10, 10, 10, 10);
    column_->setSpacing(spacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  QVBoxLayout* column() const { return column_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::cardNavy()),
                    qColor(LootPalette::panelBlue()), 2);
  }

 private:
  QVBoxLayout* column_;
};

// The bar behind the tabs: black at 20 % in a rounded rectangle.
class PackSectionBar final : public QWidget {
 public:
  explicit PackSectionBar(QWidget* parent) : QWidget(parent) { setObjectName("packSections"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(shape, QColor(0, 0, 0, 51));
  }
};

// The scrolled sections' column: 12 points between items, 14 of inset,
// aligned to the top left.
QWidget* sectionColumn(QVBoxLayout*& column) {
  auto* box = new QWidget;
  box->setObjectName("packSectionColumn");
  column = new QVBoxLayout(box);
  column->setContentsMargins(kInset, kInset, kInset, kInset);
  column->setSpacing(12);
  return box;
}

}  // namespace

// ---- the tab

PackSectionTab::PackSectionTab(Section section, QWidget* parent) : QAbstractButton(parent), section_(section) {
  setObjectName(QString("packTab-") + qs(screens::RunPackContent::rawValue(section)));
  setText(qs(screens::RunPackContent::rawValue(section)));
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFont(plainText(kTabPoints, QFont::DemiBold));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PackSectionTab::sizeHint() const {
  const double width = kTabSymbol + kTabGap + QFontMetricsF(font()).horizontalAdvance(text()) + 12;
  return {static_cast<int>(std::ceil(width)), 34};
}

QSize PackSectionTab::minimumSizeHint() const { return {34, 34}; }

void PackSectionTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const bool selected = isChecked();
  const QColor ink = qColor(selected ? LootPalette::gold() : LootPalette::mutedGrey());
  if (selected) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, qColor(LootPalette::gold(), 0.12));
  }
  const QFontMetricsF metrics(font());
  const double textWidth = metrics.horizontalAdvance(text());
  const double total = std::min<double>(width() - 4, kTabSymbol + kTabGap + textWidth);
  const double left = (width() - total) / 2;
  drawSymbol(p, screens::RunPackContent::symbol(section_),
             QRectF(left, (height() - kTabSymbol) / 2, kTabSymbol, kTabSymbol), ink);
  p.setPen(ink);
  const QRectF textBox(left + kTabSymbol + kTabGap, 0, std::max(0.0, width() - left - kTabSymbol - kTabGap), height());
  p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text(), Qt::ElideRight, textBox.width()));
}

// ---- a bonus row

PackBonusRow::PackBonusRow(const screens::BonusRow& row, QWidget* parent) : QWidget(parent), row_(row) {
  setObjectName("packBonus");
  render::installAccessibleElements();
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  auto* title = mainwindow::textLabel(row_.title, plainText(10, QFont::DemiBold), qColor(LootPalette::mutedGrey()), this);
  title->setObjectName("bonusSource");
  title->setFixedWidth(98);
  title->setWordWrap(true);
  title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* effects = wrapped(mainwindow::textLabel(row_.summary, plainText(11), Qt::white, this));
  effects->setObjectName("bonusEffects");
  effects->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  line->addWidget(title, 0, Qt::AlignTop);
  line->addWidget(effects, 1, Qt::AlignTop);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

std::optional<std::string> PackBonusRow::accessibleLabel() const { return row_.title + ": " + row_.summary; }

// ---- the stats sheet

PackStatsPanel::PackStatsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("packStats");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(6);
  column->addWidget(mainwindow::textLabel("STATS", heavyMono(10), qColor(LootPalette::mutedGrey()), this));
  list_ = new QVBoxLayout;
  list_->setContentsMargins(0, 0, 0, 0);
  list_->setSpacing(6);
  column->addLayout(list_);
  footer_ = wrapped(mainwindow::textLabel("", plainText(9), qColor(LootPalette::mutedGrey()), this));
  footer_->setObjectName("statsFooter");
  column->addWidget(footer_);
}

void PackStatsPanel::show(const screens::PackStatsSheet& sheet) {
  const bool sameRows = sheet.rows.size() == rows_.size();
  sheet_ = sheet;
  if (sameRows) {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setRow(sheet_.rows[i]);
  } else {
    for (StatRowView* row : rows_) delete row;
    rows_.clear();
    for (const screens::StatRow& row : sheet_.rows) {
      rows_.push_back(new StatRowView(row, this));
      list_->addWidget(rows_.back());
    }
  }
  footer_->setText(QString::fromStdString(sheet_.footer));
}

void PackStatsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::cardNavy()),
                  qColor(LootPalette::panelBlue()), 2);
}

// ---- the pack

RunPackContent::RunPackContent(GameViewModel& vm, RoguelikeRun run, Section section,
                               std::optional<std::string> appearancePreviewID, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      run_(std::move(run)),
      section_(section),
      appearancePreviewID_(std::move(appearancePreviewID)),
      calendar_(LocalCalendar::system()) {
  setObjectName("RunPackContent");
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);

  auto* bar = new PackSectionBar(this);
  auto* tabs = new QHBoxLayout(bar);
  tabs->setContentsMargins(4, 4, 4, 4);
  tabs->setSpacing(4);
  for (Section s : screens::RunPackContent::allSections) {
    auto* tab = new PackSectionTab(s, bar);
    connect(tab, &QAbstractButton::clicked, this, [this, s] { selectSection(s); });
    tabs->addWidget(tab);
    tabs_.push_back(tab);
  }
  auto* barRow = new QHBoxLayout;
  barRow->setContentsMargins(kInset, 12, kInset, 4);
  barRow->addWidget(bar);
  layout_->addLayout(barRow);
  buildSection();
}

RunPackContent::~RunPackContent() { stopStatsRefresh(); }

void RunPackContent::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), qColor(LootPalette::deepNavy()));
}

void RunPackContent::selectSection(Section section) {
  if (section == section_) {
    for (PackSectionTab* tab : tabs_) tab->setChecked(tab->section() == section_);
    return;
  }
  section_ = section;
  buildSection();
}

void RunPackContent::buildSection() {
  for (PackSectionTab* tab : tabs_) tab->setChecked(tab->section() == section_);
  stopStatsRefresh();
  if (body_) {
    layout_->removeWidget(body_);
    body_->hide();
    body_->deleteLater();
  }
  body_ = nullptr;
  scroll_ = nullptr;
  inventory_ = nullptr;
  petCard_ = nullptr;
  stats_ = nullptr;
  classBox_ = nullptr;
  bonusRows_.clear();
  hint_ = nullptr;
  appearance_ = nullptr;

  if (section_ == Section::appearance) {
    auto* box = new QWidget(this);
    box->setObjectName("packAppearance");
    auto* inset = new QVBoxLayout(box);
    inset->setContentsMargins(kInset, kInset, kInset, kInset);
    appearance_ = new HeroAppearanceView(heroDefinition(run_.heroID).id, appearancePreviewID_, box);
    inset->addWidget(appearance_);
    body_ = box;
  } else {
    // A new scroll area for each section, so each one opens at its top.
    scroll_ = mainwindow::screenScrollArea(this);
    scroll_->setObjectName("packScroll");
    QWidget* content = nullptr;
    switch (section_) {
      case Section::equipment: content = buildEquipment(); break;
      case Section::stats: content = buildStats(); break;
      default: content = buildClass(); break;
    }
    // Top-aligned at the pack's full width: the panels' wrapped texts take
    // their heights for that width.
    static_cast<QVBoxLayout*>(content->layout())->addStretch(1);
    scroll_->setWidget(content);
    content->setAutoFillBackground(false);  // the scroll area turns it on; the card shows through
    body_ = scroll_;
  }
  layout_->addWidget(body_, 1);
  body_->show();
}

std::size_t RunPackContent::petsFound() const { return vm_.legacy.peek().pets().size(); }

QWidget* RunPackContent::buildEquipment() {
  QVBoxLayout* column = nullptr;
  QWidget* box = sectionColumn(column);
  inventory_ = new RunInventoryView(vm_.reduceMotion, box);
  inventory_->setRun(run_);
  column->addWidget(inventory_);
  petCard_ = new RunPetCard(screens::petOfRun(run_), petsFound(), box);
  column->addWidget(petCard_);
  return box;
}

QWidget* RunPackContent::buildStats() {
  QVBoxLayout* column = nullptr;
  QWidget* box = sectionColumn(column);
  stats_ = new PackStatsPanel(box);
  stats_->installEventFilter(this);
  column->addWidget(stats_);
  redrawStats();
  return box;
}

QWidget* RunPackContent::buildClass() {
  QVBoxLayout* column = nullptr;
  QWidget* box = sectionColumn(column);
  classBox_ = box;
  fillClass(column);
  return box;
}

void RunPackContent::fillClass(QVBoxLayout* column) {
  const screens::ClassSection c = screens::classSection(run_, vm_.missionDate(), calendar_);
  QWidget* box = column->parentWidget();

  auto* traits = new PackPanel(6, box);
  traits->setObjectName("classTraits");
  auto* name = new wardrobe::HeadingLabel(c.heroName, heavyMono(14), traits);
  name->setObjectName("heroName");
  name->setPalette([&] {
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, qColor(LootPalette::gold()));
    return palette;
  }());
  traits->column()->addWidget(name);
  for (std::size_t i = 0; i < c.skillLines.size(); ++i) {
    auto* line = wrapped(mainwindow::textLabel(c.skillLines[i], plainText(11), QColor(255, 255, 255, 217), traits));
    line->setObjectName(QString("skillLine-%1").arg(i));
    traits->column()->addWidget(line);
  }
  if (c.daylightLine) {
    auto* daylight =
        wrapped(mainwindow::textLabel(*c.daylightLine, plainText(11, QFont::DemiBold), qColor(LootPalette::gold()), traits));
    daylight->setObjectName("daylightLine");
    traits->column()->addWidget(daylight);
  }
  column->addWidget(traits);

  auto* bonuses = new PackPanel(6, box);
  bonuses->setObjectName("activeBonuses");
  auto* header = new wardrobe::HeadingLabel(c.bonusesHeader, heavyMono(11), bonuses);
  header->setObjectName("bonusesHeader");
  header->setPalette([&] {
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, qColor(LootPalette::gold()));
    return palette;
  }());
  bonuses->column()->addWidget(header);
  for (const screens::BonusRow& row : c.bonuses) {
    bonusRows_.push_back(new PackBonusRow(row, bonuses));
    bonuses->column()->addWidget(bonusRows_.back());
  }
  if (c.hint) {
    hint_ = wrapped(mainwindow::textLabel(*c.hint, plainText(11), qColor(LootPalette::mutedGrey()), bonuses));
    hint_->setObjectName("bonusHint");
    bonuses->column()->addWidget(hint_);
  }
  column->addWidget(bonuses);
}

void RunPackContent::redrawStats() {
  if (!stats_) return;
  const Date now = vm_.missionDate();
  const screens::PackStats values = screens::packStats(run_, vm_.keyStatistics, now, calendar_);
  stats_->show(screens::packStatsSheet(run_, values, currentNumberMarks()));
  ++statsRedraws_;
}

bool RunPackContent::eventFilter(QObject* watched, QEvent* event) {
  if (stats_ && watched == stats_) {
    if (event->type() == QEvent::Show) startStatsRefresh();
    if (event->type() == QEvent::Hide) stopStatsRefresh();
  }
  return QWidget::eventFilter(watched, event);
}

// Every 2 s while the sheet is on screen; a hidden sheet (another section,
// the window closed) asks for nothing.
void RunPackContent::startStatsRefresh() {
  if (statsTicking_) return;
  statsTicking_ = true;
  redrawStats();
  nextStats_ = vm_.scheduler().postAfter(kStatsRefreshSeconds, [this] {
    statsTicking_ = false;
    if (stats_ && stats_->isVisible()) startStatsRefresh();
  });
}

void RunPackContent::stopStatsRefresh() {
  statsTicking_ = false;
  nextStats_.cancel();
}

void RunPackContent::setRun(RoguelikeRun run) {
  const std::string heroBefore = run_.heroID;
  run_ = std::move(run);
  switch (section_) {
    case Section::equipment:
      if (inventory_) inventory_->setRun(run_);
      if (petCard_) petCard_->set(screens::petOfRun(run_), petsFound());
      break;
    case Section::stats:
      if (stats_ && stats_->isVisible()) redrawStats();
      break;
    case Section::heroClass: {
      if (!classBox_) break;
      auto* column = static_cast<QVBoxLayout*>(classBox_->layout());
      while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
      }
      bonusRows_.clear();
      hint_ = nullptr;
      fillClass(column);
      column->addStretch(1);
      break;
    }
    case Section::appearance:
      if (appearance_ && run_.heroID != heroBefore) appearance_->setHeroID(heroDefinition(run_.heroID).id);
      break;
  }
}

// ---- the tab

RunPackTab::RunPackTab(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("RunPackTab");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  feed_->set([this] { follow(); }, false);
}

RunPackTab::~RunPackTab() { feed_.reset(); }

void RunPackTab::follow() {
  const RoguelikeRun* run = vm_.activeRun();
  (void)vm_.legacy.get();  // the pet card's count follows the legacy
  std::optional<RoguelikeRun> copy;
  if (run) copy = *run;
  ReadTracker quiet;  // the pack's own reads are not this feed's
  if (!copy) {
    if (content_) {
      content_->hide();
      content_->deleteLater();
      content_ = nullptr;
    }
    return;
  }
  if (content_) {
    content_->setRun(std::move(*copy));
    return;
  }
  content_ = new RunPackContent(vm_, std::move(*copy), Section::equipment, std::nullopt, this);
  layout()->addWidget(content_);
  content_->show();
}

}  // namespace tarnwick::ui
