#include "raid/views/PetShelf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/views/AppearanceButtons.h"

namespace tarnwick::ui {

namespace {

using screens::paletteBark;
using screens::paletteDeep;
using screens::paletteGold;
using screens::paletteMuted;
using screens::paletteSteel;

constexpr int kChipSide = 28;

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont monoText(double points, QFont::Weight weight, double tracking = 0) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  if (tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

}  // namespace

// ------------------------------------------------------------------- chip

PetShelfChip::PetShelfChip(screens::PetShelfChip chip, ArtworkStore& store, QWidget* parent)
    : QAbstractButton(parent), chip_(std::move(chip)), store_(store) {
  setObjectName(qs(chip_.pet ? "petChip-" + std::string(rawValue(*chip_.pet)) : std::string("petChip-alone")));
  setFixedSize(kChipSide, kChipSide);
  setCursor(Qt::PointingHandCursor);
  setToolTip(plainToolTip(chip_.help));
  setAccessibleName(qs(chip_.accessibilityLabel));
  setAccessibleDescription(chip_.selected ? "selected" : "");
  refreshGlyph();
}

bool PetShelfChip::refreshGlyph() {
  if (!chip_.pet || !glyph_.isNull()) return !glyph_.isNull();
  const auto sheet = RaidPetSheetCache::shared().load(*chip_.pet, std::nullopt, store_);
  if (!sheet || sheet->frames.empty() || !sheet->frames.front()) return false;
  glyph_ = render::LayerRenderer::toImage(*sheet->frames.front());
  update();
  return true;
}

void PetShelfChip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool on = chip_.selected;
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(on ? paletteBark() : paletteDeep()),
                  on ? qColor(paletteGold()) : qColor(paletteSteel(), 0.6), 2);
  if (!glyph_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double s = std::min(double(width()) / glyph_.width(), double(height()) / glyph_.height());
    QRectF box(0, 0, glyph_.width() * s, glyph_.height() * s);
    box.moveCenter(QRectF(rect()).center());
    p.drawImage(box, glyph_);
    return;
  }
  QRectF box(0, 0, 12, 12);
  box.moveCenter(QRectF(rect()).center());
  drawSymbol(p, chip_.symbol, box, qColor(on ? paletteGold() : paletteMuted()));
}

// ------------------------------------------------------------------ shelf

PetShelf::PetShelf(GameViewModel& vm, QWidget* parent) : PetShelf(vm, ArtworkStore::shared(), parent) {}

PetShelf::PetShelf(GameViewModel& vm, ArtworkStore& store, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      store_(store),
      loader_(new render::ArtTask(this, store)),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("PetShelf");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);

  count_ = mainwindow::textLabel("", monoText(10, QFont::Bold, 1.2), qColor(paletteMuted()), this);
  count_->setObjectName("petCount");
  count_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(count_);

  hint_ = new mainwindow::FittedLabel("", monoText(9, QFont::Normal), qColor(paletteMuted()), 0.7, this);
  hint_->setObjectName("petHint");
  row->addWidget(hint_, 1);

  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("petChips");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setWidgetResizable(true);
  scroller_->setFixedHeight(kChipSide + 6);
  scroller_->setStyleSheet("background: transparent;");
  row_ = new QWidget;
  row_->setStyleSheet("background: transparent;");
  rowLayout_ = new QHBoxLayout(row_);
  rowLayout_->setContentsMargins(3, 3, 3, 3);
  rowLayout_->setSpacing(5);
  scroller_->setWidget(row_);
  row->addWidget(scroller_, 1);

  captionBox_ = new QWidget(this);
  auto* captionColumn = new QVBoxLayout(captionBox_);
  captionColumn->setContentsMargins(0, 0, 0, 0);
  captionColumn->setSpacing(1);
  caption_ = mainwindow::textLabel("", plainText(10, QFont::DemiBold), qColor(paletteMuted()), captionBox_);
  caption_->setObjectName("petCaption");
  caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  captionColumn->addWidget(caption_, 0, Qt::AlignRight);
  row->addWidget(captionBox_);

  loader_->setOnArtworkChange([this] { refreshGlyphs(); });
  feed_->set([this] { refresh(); }, false);
}

PetShelf::~PetShelf() { feed_.reset(); }

void PetShelf::refresh() {
  screens::PetShelfScreen next = screens::petShelfScreen(vm_.legacy.get());
  ReadTracker quiet;
  if (built_ && next == shown_) return;
  const bool samePets = built_ && [&] {
    if (next.chips.size() != shown_.chips.size()) return false;
    for (std::size_t i = 0; i < next.chips.size(); ++i)
      if (next.chips[i].pet != shown_.chips[i].pet) return false;
    return true;
  }();
  shown_ = std::move(next);
  built_ = true;
  rebuild();
  if (samePets) return;
  // The found pets' art, so the chips can show their first frames.
  std::string key;
  std::vector<std::string> names;
  for (const screens::PetShelfChip& chip : shown_.chips)
    if (chip.pet) {
      names.push_back(RaidPetSheet::artName(*chip.pet, std::nullopt));
      key += names.back() + ";";
    }
  if (names.empty()) {
    loader_->setKey(std::nullopt, {});
    return;
  }
  loader_->setKey(key, [this, names] { return store_.load(names); });
}

void PetShelf::rebuild() {
  count_->setText(qs(shown_.count));
  hint_->setVisible(shown_.hint.has_value());
  if (shown_.hint) static_cast<mainwindow::FittedLabel*>(hint_)->setFittedText(qs(*shown_.hint));
  scroller_->setVisible(!shown_.chips.empty());
  captionBox_->setVisible(shown_.caption.has_value());

  for (PetShelfChip* chip : chips_) delete chip;
  chips_.clear();
  while (QLayoutItem* item = rowLayout_->takeAt(0)) delete item;
  for (const screens::PetShelfChip& value : shown_.chips) {
    auto* chip = new PetShelfChip(value, store_, row_);
    connect(chip, &QAbstractButton::clicked, this, [this, pet = value.pet] { vm_.choosePet(pet); });
    chips_.push_back(chip);
    rowLayout_->addWidget(chip);
  }
  rowLayout_->addStretch(1);

  if (shown_.caption) {
    caption_->setText(qs(*shown_.caption));
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, qColor(shown_.chosenPet ? paletteGold() : paletteMuted()));
    caption_->setPalette(palette);
  }
  const std::optional<RaidPet> shownPet = appearance_ ? std::optional(appearance_->pet()) : std::nullopt;
  if (shownPet != shown_.chosenPet) {
    delete appearance_;
    appearance_ = nullptr;
    if (shown_.chosenPet) {
      appearance_ = new PetAppearanceButton(*shown_.chosenPet, /*compact=*/true, captionBox_);
      appearance_->setObjectName("petAppearance");
      captionBox_->layout()->addWidget(appearance_);
      static_cast<QVBoxLayout*>(captionBox_->layout())->setAlignment(appearance_, Qt::AlignRight);
    }
  }
}

void PetShelf::refreshGlyphs() {
  for (PetShelfChip* chip : chips_) chip->refreshGlyph();
}

}  // namespace tarnwick::ui
