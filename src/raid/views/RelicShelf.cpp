#include "raid/views/RelicShelf.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidTierViews.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::paletteBark;
using screens::paletteDeep;
using screens::paletteGold;
using screens::paletteMuted;
using screens::paletteRelic;
using screens::paletteSteel;

constexpr int kCell = 36;
constexpr int kColumns = 11;
constexpr int kSpacing = 5;

QFont mono(double points, QFont::Weight weight, double tracking = 0) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  if (tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

QLabel* wrapped(const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = mainwindow::textLabel("", font, color, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// ------------------------------------------------------------------- cells

RelicShelfCell::RelicShelfCell(Kind kind, std::optional<RelicItem> relic, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), relic_(std::move(relic)) {
  setFixedSize(kCell, kCell);
  if (kind_ != Kind::none) {
    icon_ = new LootItemIcon(this);
    icon_->move(0, 0);
  }
  switch (kind_) {
    case Kind::none:
      setObjectName("noRelic");
      setToolTip(screens::kNoRelicHelp);
      setAccessibleName("No relic");
      setCursor(Qt::PointingHandCursor);
      break;
    case Kind::found:
      setObjectName(qs("wearRelic-" + relic_->id));
      setToolTip(plainToolTip(relic_->name));
      setAccessibleName(qs(relic_->name));
      setCursor(Qt::PointingHandCursor);
      break;
    case Kind::missing:
      setObjectName(qs("missingRelic-" + relic_->id));
      setToolTip(screens::kMissingRelicHelp);
      setAccessibleName("Relic not found yet");
      // Not a button to the player: a click does nothing, the tooltip still shows.
      setFocusPolicy(Qt::NoFocus);
      icon_->set(*relic_, kCell, paletteSteel(), /*silhouette=*/true);
      break;
  }
  setLook(false, 1);
}

void RelicShelfCell::setLook(bool selected, double opacity) {
  selected_ = selected;
  opacity_ = opacity;
  setAccessibleDescription(selected ? "selected" : "");
  if (kind_ == Kind::found)
    icon_->set(*relic_, kCell, selected ? paletteGold() : paletteRelic().withAlpha(0.7), false);
  if (icon_) {
    // Only a found cell dims; an opacity effect at 1 would cost a redirect for nothing.
    if (opacity < 1) {
      auto* effect = new QGraphicsOpacityEffect(icon_);
      effect->setOpacity(opacity);
      icon_->setGraphicsEffect(effect);
    } else {
      icon_->setGraphicsEffect(nullptr);
    }
  }
  update();
}

void RelicShelfCell::paintEvent(QPaintEvent*) {
  if (kind_ != Kind::none) return;  // the icon draws itself
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (selected_)
    paintPixelPanel(p, box, qColor(paletteBark()), qColor(paletteGold()), 2);
  else
    paintPixelPanel(p, box, qColor(paletteDeep()), qColor(paletteSteel(), 0.6), 2);
  drawSymbol(p, "circle.slash", QRectF(rect()).adjusted(10, 10, -10, -10),
             qColor(selected_ ? paletteGold() : paletteMuted()));
}

// ------------------------------------------------------------ worn panel

class RelicShelf::Panel final : public QWidget {
 public:
  explicit Panel(QWidget* parent) : QWidget(parent) {
    setObjectName("wornRelicPanel");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    iconBox_ = new QWidget(this);
    iconBox_->setFixedSize(48, 48);
    icon_ = new LootItemIcon(iconBox_);
    row->addWidget(iconBox_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    title_ = mainwindow::textLabel("", mono(12, QFont::Bold), Qt::white, this);
    title_->setObjectName("wornRelicTitle");
    titleRow->addWidget(title_);
    family_ = mainwindow::textLabel("", heavyMono(8), qColor(paletteRelic()), this);
    family_->setObjectName("wornRelicFamily");
    titleRow->addWidget(family_);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    body_ = wrapped(plainText(10), qColor(paletteMuted()), this);
    body_->setObjectName("wornRelicBody");
    texts->addWidget(body_);
    effects_ = wrapped(plainText(10), qColor(paletteGold()), this);
    effects_->setObjectName("wornRelicEffects");
    texts->addWidget(effects_);
    row->addLayout(texts, 1);
  }

  void show(const screens::WornRelicPanel& face, const std::optional<RelicItem>& worn) {
    worn_ = worn.has_value();
    symbol_ = face.symbol;
    icon_->setVisible(worn_);
    if (worn) icon_->set(*worn, 48, paletteRelic(), false);
    title_->setText(qs(face.title));
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, worn_ ? QColor(Qt::white) : qColor(paletteMuted()));
    title_->setPalette(palette);
    family_->setVisible(face.family.has_value());
    family_->setText(face.family ? qs(*face.family) : QString());
    body_->setVisible(!worn_);
    body_->setText(qs(face.body));
    QStringList lines;
    for (const std::string& line : face.effects) lines << qs(line);
    effects_->setVisible(worn_);
    effects_->setText(lines.join('\n'));
    setToolTip(face.tooltip.empty() ? QString() : plainToolTip(face.tooltip));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(paletteDeep()),
                    qColor(worn_ ? paletteRelic() : paletteSteel(), 0.55), 2);
    if (!worn_) {
      const QRectF box = QRectF(iconBox_->geometry()).adjusted(1, 1, -1, -1);
      paintPixelPanel(p, box, qColor(paletteDeep()), qColor(paletteSteel(), 0.6), 2);
      drawSymbol(p, symbol_, box.adjusted(14, 14, -14, -14), qColor(paletteMuted()));
    }
  }

 private:
  bool worn_ = false;
  std::string symbol_;
  QWidget* iconBox_;
  LootItemIcon* icon_;
  QLabel* title_;
  QLabel* family_;
  QLabel* body_;
  QLabel* effects_;
};

// ------------------------------------------------------------------- shelf

RelicShelf::RelicShelf(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("RelicShelf");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  count_ = mainwindow::textLabel("", mono(10, QFont::Bold, 1.2), qColor(paletteMuted()), this);
  count_->setObjectName("relicCount");
  header->addWidget(count_);
  header->addStretch(1);
  hint_ = mainwindow::textLabel("", plainText(9), qColor(paletteMuted()), this);
  hint_->setFont([] {
    QFont f = heavyMono(9);
    f.setWeight(QFont::Normal);
    return f;
  }());
  hint_->setObjectName("relicHint");
  header->addWidget(hint_);
  column->addLayout(header);

  grid_ = new QWidget(this);
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  gridLayout_->setHorizontalSpacing(kSpacing);
  gridLayout_->setVerticalSpacing(kSpacing);
  for (int c = 0; c < kColumns; ++c) {
    gridLayout_->setColumnMinimumWidth(c, 10);
    gridLayout_->setColumnStretch(c, 1);
  }
  column->addWidget(grid_);

  panel_ = new Panel(this);
  column->addWidget(panel_);
}

void RelicShelf::set(const RoguelikeLegacy& legacy) {
  state_ = screens::relicShelf(legacy);
  std::vector<std::string> key;
  for (const RelicItem& relic : state_.found) key.push_back(relic.id + "+" + std::to_string(relic.rank));
  if (cells_.empty() || key != builtFor_) {
    builtFor_ = key;
    rebuildCells();
  }
  count_->setText(qs(state_.count));
  hint_->setText(qs(state_.hint));
  for (RelicShelfCell* cell : cells_) {
    switch (cell->kind()) {
      case RelicShelfCell::Kind::none: cell->setLook(!state_.worn, 1); break;
      case RelicShelfCell::Kind::found:
        cell->setLook(state_.worn && state_.worn->id == cell->relic()->id,
                      screens::relicCellOpacity(state_, *cell->relic()));
        break;
      case RelicShelfCell::Kind::missing: break;
    }
  }
  showPanel();
  grid_->update();
  update();
}

void RelicShelf::rebuildCells() {
  for (RelicShelfCell* cell : cells_) delete cell;
  cells_.clear();
  auto add = [this](RelicShelfCell* cell) {
    const int i = static_cast<int>(cells_.size());
    gridLayout_->addWidget(cell, i / kColumns, i % kColumns, Qt::AlignCenter);
    cells_.push_back(cell);
  };
  auto* none = new RelicShelfCell(RelicShelfCell::Kind::none, std::nullopt, grid_);
  connect(none, &QAbstractButton::clicked, this, [this] { vm_.equipLegacyRelic(std::nullopt, ItemSlot::relic); });
  add(none);
  for (const RelicItem& relic : state_.found) {
    auto* cell = new RelicShelfCell(RelicShelfCell::Kind::found, relic, grid_);
    connect(cell, &QAbstractButton::clicked, this,
            [this, id = relic.id] { vm_.equipLegacyRelic(id, ItemSlot::relic); });
    add(cell);
  }
  for (const RelicItem& relic : state_.missing) add(new RelicShelfCell(RelicShelfCell::Kind::missing, relic, grid_));
  for (RelicShelfCell* cell : cells_) cell->show();
}

QWidget* RelicShelf::wornPanel() const { return panel_; }

void RelicShelf::showPanel() {
  face_ = screens::wornRelicPanel(state_);
  panel_->show(face_, state_.worn);
}

void RelicShelf::paintEvent(QPaintEvent*) {
  // The worn relic's gold frame, 3 points outside its cell.
  for (RelicShelfCell* cell : cells_) {
    if (cell->kind() != RelicShelfCell::Kind::found || !cell->isSelected()) continue;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect at(cell->mapTo(this, QPoint(0, 0)), cell->size());
    p.setPen(QPen(qColor(paletteGold()), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pixelBorderPath(QRectF(at).adjusted(-3, -3, 3, 3)));
  }
}

// ------------------------------------------------------------------- vault

namespace {

// A vault row: the relic's card, clicked as one.
class VaultRow final : public QAbstractButton {
 public:
  VaultRow(InventoryItemCard* card, QWidget* parent) : QAbstractButton(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    card->setParent(this);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(card);
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace

RelicVault::RelicVault(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("RelicVault");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(6);
  titleRow->addWidget(new mainwindow::SymbolView("lock.open.fill", qColor(paletteGold()), {14, 14}, 12, content));
  title_ = mainwindow::textLabel("", boldSerif(13), qColor(paletteGold()), content);
  title_->setObjectName("vaultTitle");
  titleRow->addWidget(title_, 1);
  column->addLayout(titleRow);
  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setSpacing(8);
  column->addLayout(rowsLayout_);
  keep_ = new GoldButton("Choose a relic", content);
  keep_->setObjectName("keepVaultRelic");
  connect(keep_, &QPushButton::clicked, this, [this] {
    if (selected_) vm_.keepVaultRelic(*selected_);
  });
  column->addWidget(keep_);
  outer->addWidget(cardBorder(content, this));
}

void RelicVault::set(const RoguelikeLegacy& legacy, const RoguelikeHero& hero) {
  const bool newOffer = legacy.offeredIDs != offer_;
  if (newOffer) selected_.reset();
  if (!newOffer && heroID_ == hero.id && !rows_.empty()) return;
  offer_ = legacy.offeredIDs;
  heroID_ = hero.id;
  state_ = screens::relicVault(legacy);
  for (QAbstractButton* row : rows_) delete row;
  rows_.clear();
  cards_.clear();
  if (state_) {
    title_->setText(qs(state_->title));
    for (const RelicItem& relic : state_->relics) {
      auto* card = new InventoryItemCard;
      auto* row = new VaultRow(card, this);
      row->setObjectName(qs("vaultRelic-" + relic.id));
      connect(row, &QAbstractButton::clicked, this, [this, id = relic.id] {
        selected_ = id;
        refresh();
      });
      rowsLayout_->addWidget(row);
      rows_.push_back(row);
      cards_.push_back(card);
    }
  }
  refresh();
}

void RelicVault::refresh() {
  const RoguelikeHero& hero = RoguelikeHero::lookup(heroID_);
  if (state_)
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      const RelicItem& relic = state_->relics[i];
      cards_[i]->set(relic.slot, relic, hero, selected_ == relic.id, std::nullopt);
      rows_[i]->setAccessibleDescription(selected_ == relic.id ? "selected" : "");
    }
  const screens::VaultKeep keep = screens::vaultKeep(selected_);
  keep_->setText(qs(keep.title));
  keep_->setEnabled(keep.enabled);
}

}  // namespace tarnwick::ui
