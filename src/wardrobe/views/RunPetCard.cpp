#include "wardrobe/views/RunPetCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "art/render/ArtTask.h"
#include "art/render/SpriteHostView.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/PetPowerList.h"

namespace tarnwick {

using screens::LootPalette;

namespace {

constexpr int kTileWidth = 76;
constexpr int kTileHeight = 70;
constexpr int kSpriteSide = 64;
constexpr double kSpriteZoom = 0.95;  // the sprite within its 64-point square, about the feet

Async<void> loadPetArt(std::function<Async<void>(std::string)> load, std::string asset) {
  co_await load(std::move(asset));
}

}  // namespace

// The portrait tile: a rounded near-black plate with the pet's idle sprite,
// or a symbol while there is none to show.
class RunPetPortrait final : public QWidget {
 public:
  explicit RunPetPortrait(QWidget* parent) : QWidget(parent), sprite_(new render::SpriteHostView(this)) {
    setObjectName("petPortrait");
    setFixedSize(kTileWidth, kTileHeight);
    sprite_->setGeometry((kTileWidth - kSpriteSide) / 2, (kTileHeight - kSpriteSide) / 2, kSpriteSide, kSpriteSide);
    sprite_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sprite_->hide();
  }
  void showSymbol(std::string symbol) {
    symbol_ = std::move(symbol);
    sprite_->update(layers::SpriteLayerView{});
    sprite_->hide();
    update();
  }
  void showSprite(const layers::SpriteLayerView& cels) {
    symbol_.clear();
    sprite_->update(cels);
    sprite_->show();
    update();
  }
  const std::string& symbol() const { return symbol_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(plate, ui::qColor(LootPalette::nearBlack(), 0.6));
    if (symbol_.empty()) return;
    QRectF box(0, 0, 24, 24);
    box.moveCenter(QRectF(rect()).center());
    ui::drawSymbol(p, symbol_, box, ui::qColor(LootPalette::mutedGrey()));
  }

 private:
  render::SpriteHostView* sprite_;
  std::string symbol_;
};

RunPetCard::RunPetCard(std::optional<RaidPet> pet, std::size_t found, QWidget* parent, PetPreviewArtwork artwork,
                       WardrobePresenter* presenter)
    : QWidget(parent),
      artwork_(artwork.sheet ? std::move(artwork) : PetPreviewArtwork::of(ArtworkStore::shared())),
      presenter_(presenter) {
  setObjectName("RunPetCard");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);

  header_ = new QHBoxLayout;
  header_->setContentsMargins(0, 0, 0, 0);
  header_->addWidget(mainwindow::textLabel("PET", ui::heavyMono(16), ui::qColor(LootPalette::gold()), this));
  header_->addStretch(1);
  count_ = mainwindow::textLabel("", ui::heavyMono(11), ui::qColor(LootPalette::mutedGrey()), this);
  count_->setObjectName("petsFound");
  header_->addWidget(count_);
  column->addLayout(header_);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  tile_ = new RunPetPortrait(this);
  row->addWidget(tile_, 0, Qt::AlignVCenter);
  auto* text = new QVBoxLayout;
  text->setContentsMargins(0, 0, 0, 0);
  text->setSpacing(4);
  name_ = mainwindow::textLabel("", ui::boldSerif(14), Qt::white, this);
  name_->setObjectName("petName");
  description_ = mainwindow::textLabel("", ui::plainText(11), QColor(255, 255, 255, int(0.72 * 255 + 0.5)), this);
  description_->setObjectName("petLore");
  description_->setWordWrap(true);
  powers_ = new PetPowerList(std::nullopt, Qt::AlignLeft, this);
  // The list's own fixed height is that of its unwrapped lines; in the
  // card's narrower column the wrapped lines need the height for the width.
  QSizePolicy wraps(QSizePolicy::Preferred, QSizePolicy::Minimum);
  wraps.setHeightForWidth(true);
  powers_->setSizePolicy(wraps);
  text->addWidget(name_);
  text->addWidget(description_);
  text->addWidget(powers_);
  row->addLayout(text, 1);
  column->addLayout(row);

  loader_ = new render::ArtTask(this, *artwork_.revision, *artwork_.failures);
  loader_->setOnArtworkChange([this] { refreshPortrait(); });
  pet_ = pet;
  face_ = screens::runPetCardFace(pet_, found);
  count_->setText(QString::fromStdString(face_.count));
  showPet();
}

void RunPetCard::set(std::optional<RaidPet> pet, std::size_t found) {
  const bool newPet = pet != pet_;
  pet_ = pet;
  face_ = screens::runPetCardFace(pet_, found);
  count_->setText(QString::fromStdString(face_.count));
  if (newPet) showPet();
}

void RunPetCard::showPet() {
  if (appearance_) {
    header_->removeWidget(appearance_);
    delete appearance_;
    appearance_ = nullptr;
  }
  if (pet_) {
    appearance_ = new PetAppearanceButton(*pet_, true, this, presenter_);
    header_->insertWidget(1, appearance_);
  }
  name_->setText(QString::fromStdString(face_.name));
  const QColor nameColor = pet_ ? QColor(Qt::white) : ui::qColor(LootPalette::mutedGrey());
  QPalette palette = name_->palette();
  palette.setColor(QPalette::WindowText, nameColor);
  palette.setColor(QPalette::Text, nameColor);
  name_->setPalette(palette);
  description_->setText(QString::fromStdString(face_.description));
  powers_->setPet(pet_);
  powers_->setVisible(pet_.has_value());

  if (pet_)
    loader_->setKey(face_.artworkName,
                    [load = artwork_.load, asset = face_.artworkName] { return loadPetArt(load, asset); });
  else
    loader_->setKey(std::nullopt, {});
  refreshPortrait();
}

void RunPetCard::refreshPortrait() {
  if (!pet_) {
    portrait_ = Portrait::walking;
    tile_->showSymbol("figure.walk");
    return;
  }
  if (auto sheet = artwork_.sheet(*pet_, "default")) {
    portrait_ = Portrait::sprite;
    const bool reduce = artwork_.reduceMotion && artwork_.reduceMotion();
    tile_->showSprite(sheet->spriteCels(RaidPetClip::idle, 0, true, sheet->scale * kSpriteZoom, reduce));
    return;
  }
  portrait_ = Portrait::pawprint;
  tile_->showSymbol("pawprint.fill");
}

void RunPetCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The outline wholly inside the card, 2 points wide.
  ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), ui::qColor(LootPalette::deepNavy()),
                      ui::qColor(LootPalette::panelBlue()), 2);
}

}  // namespace tarnwick
