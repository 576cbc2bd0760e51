#include "raid/views/RunInventoryViews.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/sprites/views/SpriteViews.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::LootPalette;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* textLabel(const QFont& font, const QColor& color, bool wraps, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  label->setWordWrap(wraps);
  return label;
}

void setTextColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

QFont bold(double points) { return plainText(points, QFont::Bold); }

// The relic panels' frame: relic colour at 8 % in a rounded rectangle of
// radius 7, outlined 1 point at 35 %.
void paintRelicFrame(QWidget* widget) {
  QPainter p(widget);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(qColor(screens::relicColor(), 0.35), 1));
  p.setBrush(qColor(screens::relicColor(), 0.08));
  p.drawRoundedRect(box, 7, 7);
}

}  // namespace

// A symbol drawn in a fixed box.
class RelicSymbolBox final : public QWidget {
 public:
  RelicSymbolBox(QSize box, QWidget* parent) : QWidget(parent) {
    setFixedSize(box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void set(std::string symbol, QColor tint) {
    symbol_ = std::move(symbol);
    tint_ = tint;
    update();
  }
  const std::string& symbol() const { return symbol_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawSymbol(p, symbol_, QRectF(rect()), tint_);
  }

 private:
  std::string symbol_;
  QColor tint_;
};

// ------------------------------------------------------------ relic status

RunRelicStatusView::RunRelicStatusView(QWidget* parent) : QWidget(parent) {
  setObjectName("runRelicStatus");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 8, 8, 8);
  row->setSpacing(8);
  symbol_ = new RelicSymbolBox({14, 14}, this);
  row->addWidget(symbol_, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  headline_ = textLabel(bold(11), Qt::white, true, this);
  detail_ = textLabel(plainText(10), qColor(LootPalette::mutedGrey()), true, this);
  column->addWidget(headline_);
  column->addWidget(detail_);
  row->addLayout(column, 1);
}

void RunRelicStatusView::setRun(const RoguelikeRun& run) {
  status_ = run.relicStatus();
  symbol_->set(std::string(screens::relicStatusSymbol(status_)), qColor(screens::relicColor()));
  headline_->setText(qs(status_.headline));
  setTextColor(headline_, status_.found ? qColor(screens::relicColor()) : QColor(Qt::white));
  detail_->setText(qs(status_.text));
  setAccessibleName(qs(status_.headline + ", " + status_.text));
}

void RunRelicStatusView::paintEvent(QPaintEvent*) { paintRelicFrame(this); }

// ------------------------------------------------------------ relic rule

RelicRuleCallout::RelicRuleCallout(QWidget* parent) : QWidget(parent) {
  setObjectName("relicRuleCallout");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(4);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(5);
  auto* crown = new RelicSymbolBox({13, 13}, this);
  crown->set("crown.fill", qColor(screens::relicColor()));
  title_ = textLabel(bold(11), qColor(screens::relicColor()), false, this);
  titleRow->addWidget(crown);
  titleRow->addWidget(title_, 1);
  column->addLayout(titleRow);
  rule_ = textLabel(plainText(11), QColor(255, 255, 255, 217), true, this);
  note_ = textLabel(plainText(10), qColor(LootPalette::mutedGrey()), true, this);
  column->addWidget(rule_);
  column->addWidget(note_);
}

void RelicRuleCallout::setRun(const RoguelikeRun& run) {
  const screens::RelicRule rule = screens::relicRule(run.length);
  title_->setText(qs(rule.title));
  rule_->setText(qs(rule.rule));
  note_->setText(qs(rule.note));
  setAccessibleName(qs(std::string(rule.title) + ", " + std::string(rule.rule) + " " + std::string(rule.note)));
}

void RelicRuleCallout::paintEvent(QPaintEvent*) { paintRelicFrame(this); }

// ------------------------------------------------------------ inventory

// The hero's idle figure, scaled down and clipped to 42 × 36.
class InventoryPortrait final : public QWidget {
 public:
  InventoryPortrait(std::function<bool()> reduceMotion, QWidget* parent)
      : QWidget(parent), figure_(new render::HeroSpriteView(std::move(reduceMotion), this)) {
    setFixedSize(42, 36);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    figure_->setDisplayScale(36.0 / 110, QSize(42, 36));
    figure_->move(0, 0);
  }
  void setHero(const std::string& heroID) {
    if (heroID == heroID_) return;
    heroID_ = heroID;
    figure_->set({.pose = HeroPose::idle(), .heroID = heroID, .centeredInFrame = false,
                  .portraitSize = layers::Size{100, 100}, .skinID = std::nullopt, .animates = true});
  }

 private:
  render::HeroSpriteView* figure_;
  std::string heroID_;
};

RunInventoryView::RunInventoryView(std::function<bool()> reduceMotion, QWidget* parent) : QWidget(parent) {
  setObjectName("RunInventoryView");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  portrait_ = new InventoryPortrait(std::move(reduceMotion), this);
  title_ = textLabel(heavyMono(16), qColor(LootPalette::gold()), false, this);
  title_->setObjectName("inventoryTitle");
  count_ = textLabel(heavyMono(11), qColor(LootPalette::mutedGrey()), false, this);
  count_->setObjectName("inventoryCount");
  header->addWidget(portrait_);
  header->addWidget(title_);
  header->addStretch(1);
  header->addWidget(count_);
  column->addLayout(header);

  // Two columns, 8 points apart: the relic alone in the last row.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  for (std::size_t i = 0; i < allItemSlots.size(); ++i) {
    auto* card = new InventoryItemCard(this);
    card->setMinimumWidth(10);
    cards_.push_back(card);
    grid->addWidget(card, static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignTop);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);

  status_ = new RunRelicStatusView(this);
  column->addWidget(status_);
  survival_ = textLabel(plainText(10), qColor(LootPalette::mutedGrey()), true, this);
  survival_->setObjectName("survivalRule");
  column->addWidget(survival_);

  boons_ = new QWidget(this);
  boonList_ = new QVBoxLayout(boons_);
  boonList_->setContentsMargins(0, 2, 0, 0);
  boonList_->setSpacing(4);
  auto* boonsTitle = textLabel(heavyMono(9), qColor(LootPalette::mutedGrey()), false, boons_);
  boonsTitle->setText("BOONS");
  boonList_->addWidget(boonsTitle);
  column->addWidget(boons_);
  column->addStretch(1);
}

void RunInventoryView::setRun(const RoguelikeRun& run) {
  inventory_ = screens::runInventory(run);
  portrait_->setHero(run.hero().id);
  title_->setText(qs(inventory_.title));
  count_->setText(qs(inventory_.fillCount));
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const auto& card = inventory_.cards[i];
    cards_[i]->set(card.slot, card.item, run.hero(), false, card.mark);
  }
  status_->setVisible(inventory_.relicStatus.has_value());
  if (inventory_.relicStatus) status_->setRun(run);
  survival_->setVisible(inventory_.survivalRule.has_value());
  survival_->setText(qs(inventory_.survivalRule.value_or("")));

  for (QWidget* row : boonRows_) delete row;
  boonRows_.clear();
  for (const auto& boon : inventory_.boons) {
    auto* row = new QWidget(boons_);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* mark = new PixelPanel(qColor(LootPalette::gold()), qColor(LootPalette::gold()), 1, row);
    mark->setFixedSize(10, 10);
    auto* markBox = new QHBoxLayout;
    markBox->setContentsMargins(3, 0, 3, 0);
    markBox->addWidget(mark);
    line->addLayout(markBox);
    auto* title = textLabel(heavyMono(11), Qt::white, false, row);
    title->setText(qs(boon.title));
    auto* summary = textLabel(plainText(10), qColor(LootPalette::mutedGrey()), false, row);
    summary->setText(qs(boon.summary));
    summary->setMinimumWidth(0);
    summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(title);
    line->addWidget(summary, 1);
    row->setAccessibleName(qs(boon.title + ", " + boon.summary));
    boonList_->addWidget(row);
    boonRows_.push_back(row);
  }
  boons_->setVisible(!inventory_.boons.empty());
}

void RunInventoryView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::deepNavy()),
                  qColor(LootPalette::panelBlue()), 2);
}

}  // namespace tarnwick::ui
