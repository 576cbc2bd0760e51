#include "wardrobe/views/PetStage.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "art/render/ArtTask.h"
#include "art/render/SpriteHostView.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/PetPowerList.h"
#include "wardrobe/views/PetStillViews.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

namespace {

using layers::Palette;

constexpr int kShowcaseHeight = 118;
constexpr double kStageFloor = 50;
constexpr double kSpriteZoom = 2.2;
constexpr QSize kSpriteFrame{120, 100};
constexpr int kSpriteSquare = 64;
constexpr int kSilhouetteSide = 110;
constexpr QSize kPreviewBox{84, 96};
constexpr QSize kPreviewArea{84, 72};
constexpr int kPreviewInset = 34;
constexpr QSize kChevronBox{28, 40};
constexpr QSize kCellTile{38, 36};
constexpr int kCellContent = 30;
constexpr int kGridColumns = 10;
constexpr int kGridSpacing = 5;
constexpr int kCrossFadeMilliseconds = 150;
constexpr int kDescriptionPadding = 12;

QColor colour(const layers::Color& c, double opacity = 1) { return ui::qColor(c, opacity); }
QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string cellName(PetOption option) {
  return "petCell-" + (option ? std::string(rawValue(*option)) : std::string("alone"));
}

// The cels of a sprite drawn in a 64-point square, moved into a larger view.
layers::SpriteLayerView movedBy(layers::SpriteLayerView view, double dx, double dy) {
  for (auto& cel : view.cels) {
    cel.rect.x += dx;
    cel.rect.y += dy;
  }
  if (view.swing)
    for (auto& cel : view.swing->cels) {
      cel.rect.x += dx;
      cel.rect.y += dy;
    }
  return view;
}

}  // namespace

// --------------------------------------------------------------- showcase

// The lit band: the glow and the ground shadow under the chosen option.
class PetStage::Showcase final : public QWidget {
 public:
  Showcase(std::function<void()> resized, QWidget* parent) : QWidget(parent), resized_(std::move(resized)) {
    setObjectName("petShowcase");
    setFixedHeight(kShowcaseHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (resized_) resized_();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const layers::Color& tint = Palette::gold();
    QRadialGradient glow(c, 80);
    glow.setColorAt(0, colour(tint, 0.35));
    glow.setColorAt(0.5, colour(tint, 0.08));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 85, 85);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.45f));
    p.drawEllipse(c + QPointF(0, kStageFloor), 42, 4.5);
  }

 private:
  std::function<void()> resized_;
};

// ----------------------------------------------------------------- centre

// The chosen option's picture, the size of the showcase, taking no clicks.
class PetStage::Centre final : public QWidget {
 public:
  Centre(PetPreviewArtwork artwork, std::function<bool()> reduceMotion, QWidget* parent)
      : QWidget(parent), artwork_(std::move(artwork)), reduceMotion_(std::move(reduceMotion)) {
    setObjectName("petCentre");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void display(const PetStageScreen& screen) {
    option_ = screen.choice;
    centre_ = screen.centre;
    // A centre shows one kind of picture for good: a new kind, a new centre.
    if (centre_ == PetCentre::alone) {
      if (!walker_) walker_ = new mainwindow::SymbolView("figure.walk", colour(Palette::mutedGrey()), {48, 48}, 44, this);
      walker_->show();
    } else if (centre_ == PetCentre::silhouette) {
      if (!still_) still_ = new PetStill(*option_, PetStillShade::silhouette, this, artwork_);
      still_->set(*option_, PetStillShade::silhouette);
      still_->show();
    } else {
      showSprite();
    }
    place();
  }

  // The sheet arrived or went: the sprite or the placeholder.
  void showSprite() {
    if (centre_ != PetCentre::sprite) return;
    const auto sheet = artwork_.sheet(*option_, "default");
    if (sheet) {
      if (!sprite_) {
        sprite_ = new render::SpriteHostView(this);
        sprite_->setObjectName("petSprite");
        sprite_->setAttribute(Qt::WA_TransparentForMouseEvents);
        sprite_->setFixedSize(kSpriteFrame);
      }
      if (sheet != shownSheet_) {
        shownSheet_ = sheet;
        const bool reduce = reduceMotion_ && reduceMotion_();
        const double dx = (kSpriteFrame.width() - kSpriteSquare) / 2.0;
        const double dy = (kSpriteFrame.height() - kSpriteSquare) / 2.0;
        sprite_->update(
            movedBy(sheet->spriteCels(RaidPetClip::idle, 0, true, sheet->scale * kSpriteZoom, reduce), dx, dy));
      }
      sprite_->show();
      if (placeholder_) placeholder_->hide();
    } else {
      if (!placeholder_) placeholder_ = new PetArtworkPlaceholder(*option_, this, artwork_);
      placeholder_->show();
      if (sprite_) sprite_->hide();
    }
    place();
  }

  // What it shows now (for tests): the symbol, the sprite, the placeholder or the still.
  QWidget* picture() const {
    switch (centre_) {
      case PetCentre::alone:
        return walker_;
      case PetCentre::silhouette:
        return still_;
      case PetCentre::sprite:
        return sprite_ && sprite_->isVisibleTo(this) ? static_cast<QWidget*>(sprite_) : placeholder_;
    }
    return nullptr;
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    place();
  }

 private:
  void place() {
    const QPoint c = rect().center() + QPoint(1, 1);
    if (walker_) walker_->move(c.x() - walker_->width() / 2, c.y() + 6 - walker_->height() / 2);
    const int drop = int(kStageFloor) + 32 - 60;
    if (sprite_) sprite_->move(c.x() - kSpriteFrame.width() / 2, c.y() + drop - kSpriteFrame.height() / 2);
    if (placeholder_)
      placeholder_->setGeometry(c.x() - kSpriteSquare / 2, c.y() + drop - kSpriteSquare / 2, kSpriteSquare, kSpriteSquare);
    if (still_) still_->setGeometry(c.x() - kSilhouetteSide / 2, c.y() - 2 - kSilhouetteSide / 2, kSilhouetteSide,
                                    kSilhouetteSide);
  }

  PetPreviewArtwork artwork_;
  std::function<bool()> reduceMotion_;
  PetOption option_;
  PetCentre centre_ = PetCentre::alone;
  mainwindow::SymbolView* walker_ = nullptr;
  render::SpriteHostView* sprite_ = nullptr;
  std::shared_ptr<const RaidPetSheet> shownSheet_;
  PetArtworkPlaceholder* placeholder_ = nullptr;
  PetStill* still_ = nullptr;
};

// ---------------------------------------------------------------- chevron

// A gold chevron on a deep pixel tile.
class PetStage::Chevron final : public QAbstractButton {
 public:
  Chevron(std::string symbol, QWidget* parent) : QAbstractButton(parent), symbol_(std::move(symbol)) {
    setFixedSize(kChevronBox);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // the arrow keys work without focus
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.75);
    ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), colour(Palette::night(), 0.92),
                        colour(Palette::gold(), 0.8), 2);
    QRectF box(0, 0, 13, 13);
    box.moveCenter(QRectF(rect()).center());
    ui::drawSymbol(p, symbol_, box, colour(Palette::gold()));
  }

 private:
  std::string symbol_;
};

// ----------------------------------------------------------- side preview

// A neighbour on its own small shadow, darkened or hidden; a click steps to it.
class PetStage::SidePreview final : public QAbstractButton {
 public:
  SidePreview(PetPreviewArtwork artwork, QWidget* parent) : QAbstractButton(parent), artwork_(std::move(artwork)) {
    setFixedSize(kPreviewBox);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
  }

  void set(const PetSidePreview& preview) {
    preview_ = preview;
    setToolTip(ui::plainToolTip(preview.help));
    setAccessibleName(qs(preview.accessibilityLabel));
    if (preview.option) {
      if (!still_) {
        still_ = new PetStill(*preview.option, *preview.shade, this, artwork_);
        still_->setGeometry((kPreviewBox.width() - kPreviewArea.width()) / 2,
                            (kPreviewBox.height() - kPreviewArea.height()) / 2, kPreviewArea.width(),
                            kPreviewArea.height());
      }
      still_->set(*preview.option, *preview.shade);
      still_->setMirrored(preview.mirrored);
      still_->show();
    } else if (still_) {
      still_->hide();
    }
    update();
  }
  const PetSidePreview& preview() const { return preview_; }
  PetStill* still() const { return still_ && still_->isVisibleTo(this) ? still_ : nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.4f));
    p.drawEllipse(QRectF(rect()).center() + QPointF(0, 34), 26, 3);
    if (!preview_.option) {
      QRectF box(0, 0, 28, 28);
      box.moveCenter(QRectF(rect()).center());
      ui::drawSymbol(p, "figure.walk", box, colour(Palette::mutedGrey(), 0.5));
    }
  }

 private:
  PetPreviewArtwork artwork_;
  PetSidePreview preview_;
  PetStill* still_ = nullptr;
};

// ------------------------------------------------------------------- cell

// One option of the grid on its pixel tile; a click chooses it.
class PetStage::Cell final : public QAbstractButton {
 public:
  Cell(PetOption option, PetPreviewArtwork artwork, QWidget* parent)
      : QAbstractButton(parent), option_(option), opacity_(new QGraphicsOpacityEffect(this)) {
    setObjectName(qs(cellName(option)));
    setFixedSize(kCellTile);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (option_) {
      still_ = new PetStill(*option_, PetStillShade::silhouette, this, std::move(artwork));
      still_->setGeometry((kCellTile.width() - kCellContent) / 2, (kCellTile.height() - kCellContent) / 2, kCellContent,
                          kCellContent);
    }
    setGraphicsEffect(opacity_);
  }

  void set(const PetGridCell& cell) {
    cell_ = cell;
    if (still_ && cell.shade) still_->set(*option_, *cell.shade);
    opacity_->setOpacity(cell.opacity);
    setToolTip(ui::plainToolTip(cell.help));
    setAccessibleName(qs(cell.help));
    setAccessibleDescription(cell.selected ? "selected" : "");
    update();
  }
  const PetGridCell& cell() const { return cell_; }
  PetStill* still() const { return still_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool selected = cell_.selected;
    ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1),
                        colour(selected ? Palette::bronze() : Palette::night()),
                        selected ? colour(Palette::gold()) : colour(Palette::steelBlue(), 0.6), 2);
    if (!option_) {
      QRectF box(0, 0, 13, 13);
      box.moveCenter(QRectF(rect()).center());
      ui::drawSymbol(p, "circle.slash", box, selected ? colour(Palette::gold()) : colour(Palette::mutedGrey()));
    }
  }

 private:
  PetOption option_;
  QGraphicsOpacityEffect* opacity_;
  PetStill* still_ = nullptr;
  PetGridCell cell_;
};

// ------------------------------------------------------------------ retry

// "Retry pet artwork": plain semibold gold text.
class PetStage::RetryButton final : public QAbstractButton {
 public:
  explicit RetryButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("retryPetArtwork");
    setText("Retry pet artwork");
    setFont(battle::systemFont(11, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (isDown()) p.setOpacity(0.7);
    p.setFont(font());
    p.setPen(colour(Palette::gold()));
    p.drawText(rect(), Qt::AlignCenter, text());
  }
};

// ------------------------------------------------------------------ stage

PetStage::PetStage(GameViewModel& vm, Choice choice, QWidget* parent, PetPreviewArtwork artwork)
    : QWidget(parent),
      vm_(vm),
      choice_(std::move(choice)),
      artwork_(artwork.sheet ? std::move(artwork) : PetPreviewArtwork::of(ArtworkStore::shared(), vm.reduceMotion)),
      retries_(Scheduler::main()),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("PetStage");
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(8);

  // 1. The showcase: the centre, the previews and the chevrons over it.
  showcase_ = new Showcase([this] { placeShowcase(); }, this);
  previousPreview_ = new SidePreview(artwork_, showcase_);
  previousPreview_->setObjectName("previousPetPreview");
  nextPreview_ = new SidePreview(artwork_, showcase_);
  nextPreview_->setObjectName("nextPetPreview");
  previousArrow_ = new Chevron("chevron.left", showcase_);
  previousArrow_->setObjectName("previousPet");
  previousArrow_->setAccessibleName("Previous pet");
  nextArrow_ = new Chevron("chevron.right", showcase_);
  nextArrow_->setObjectName("nextPet");
  nextArrow_->setAccessibleName("Next pet");
  connect(previousPreview_, &QAbstractButton::clicked, this, [this] { step(-1); });
  connect(nextPreview_, &QAbstractButton::clicked, this, [this] { step(+1); });
  connect(previousArrow_, &QAbstractButton::clicked, this, [this] { step(-1); });
  connect(nextArrow_, &QAbstractButton::clicked, this, [this] { step(+1); });
  centre_ = makeCentre();
  // Over the showcase, taking no clicks: the buttons beneath keep theirs.
  wheel_ = new mainwindow::ScrollWheelStepper([this](int by) { step(by); }, showcase_);
  new ui::SwipePaging(showcase_, [this](int by) { step(by); });
  new ui::ArrowKeyPaging(this, [this](int by) { step(by); }, [] { return wardrobeIsOpen(); });
  column_->addWidget(showcase_);

  // 2. The name.
  QFont nameFont = ui::heavyMono(20);
  nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  name_ = mainwindow::textLabel("", nameFont, Qt::white, this);
  name_->setObjectName("petName");
  name_->setAlignment(Qt::AlignCenter);
  column_->addWidget(name_);

  // 3. The wardrobe button, for a found pet.
  appearanceRow_ = new QHBoxLayout;
  appearanceRow_->setContentsMargins(0, 0, 0, 0);
  column_->addLayout(appearanceRow_);

  // 4. The description: two lines at most, shrinking a little before it is cut.
  description_ = mainwindow::textLabel("", ui::plainText(11), QColor::fromRgbF(1, 1, 1, 0.72f), this);
  description_->setObjectName("petDescription");
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  description_->setContentsMargins(kDescriptionPadding, 0, kDescriptionPadding, 0);
  column_->addWidget(description_);

  // 5. The retry, while some pet art has failed.
  retry_ = new RetryButton(this);
  connect(retry_, &QAbstractButton::clicked, this, [this] { retry(); });
  column_->addWidget(retry_, 0, Qt::AlignHCenter);

  // 6. The powers.
  powers_ = new PetPowerList(std::nullopt, Qt::AlignHCenter, this);
  powers_->setMinimumHeight(50);
  column_->addWidget(powers_);

  // 7. The count.
  count_ = mainwindow::textLabel("", battle::monoFont(9, QFont::Bold, 1), colour(Palette::mutedGrey()), this);
  count_->setObjectName("petsFound");
  count_->setAlignment(Qt::AlignCenter);
  column_->addWidget(count_);

  // 8, 9. The room left, then the grid.
  column_->addStretch(1);
  auto* grid = new QWidget(this);
  grid->setObjectName("petGrid");
  auto* cells = new QGridLayout(grid);
  cells->setContentsMargins(0, 0, 0, 0);
  cells->setHorizontalSpacing(kGridSpacing);
  cells->setVerticalSpacing(kGridSpacing);
  int index = 0;
  for (const PetOption& option : petStageOptions()) {
    auto* cell = new Cell(option, artwork_, grid);
    connect(cell, &QAbstractButton::clicked, this, [this, option] { choose(option); });
    cells->addWidget(cell, index / kGridColumns, index % kGridColumns);
    cells_.push_back(cell);
    ++index;
  }
  grid->setFixedSize(kGridColumns * kCellTile.width() + (kGridColumns - 1) * kGridSpacing,
                     2 * kCellTile.height() + kGridSpacing);
  column_->addWidget(grid, 0, Qt::AlignHCenter);

  // The nineteen pets' art while the stage is shown; every arrival or
  // failure draws the stage again.
  loader_ = new render::ArtTask(this, *artwork_.revision, *artwork_.failures);
  loader_->setOnArtworkChange([this] { feed_->refresh(); });
  loader_->setKey("pet-stage", [load = artwork_.loadAll] { return load(petStageArtNames()); });

  feed_->set([this] { refresh(); }, false);
}

PetStage::~PetStage() { feed_.reset(); }

QWidget* PetStage::centre() const { return centre_ ? centre_->picture() : nullptr; }

void PetStage::step(int offset) { choose(steppedChoice(choice_.get(), offset)); }

void PetStage::choose(PetOption option) {
  if (choice_.set) choice_.set(option);
}

void PetStage::retry() {
  retries_.spawn([](std::function<Async<void>(std::vector<std::string>)> load) -> Async<void> {
    co_await load(petStageArtNames());
  }(artwork_.loadAll));
}

PetStage::Centre* PetStage::makeCentre() {
  auto* centre = new Centre(artwork_, artwork_.reduceMotion, showcase_);
  centre->setGeometry(showcase_->rect());
  centre->show();
  return centre;
}

void PetStage::refresh() {
  const PetOption choice = choice_.get ? choice_.get() : PetOption{};
  const RoguelikeLegacy& legacy = vm_.legacy.get();
  PetStageScreen next = petStageScreen(choice, legacy, [this](std::string_view art) { return artwork_.hasFailed(art); });
  const bool identityChanged = !hasShown_ || next.identity != shown_.identity || next.centre != shown_.centre;
  if (hasShown_ && identityChanged) crossFade();
  shown_ = std::move(next);
  if (identityChanged) {
    centre_->display(shown_);
  } else {
    centre_->showSprite();  // the sheet may have arrived
  }
  hasShown_ = true;

  static_cast<SidePreview*>(previousPreview_)->set(shown_.previous);
  static_cast<SidePreview*>(nextPreview_)->set(shown_.next);

  name_->setText(qs(shown_.name));
  QPalette ink = name_->palette();
  ink.setColor(QPalette::WindowText, shown_.nameHidden ? colour(Palette::mutedGrey()) : QColor(Qt::white));
  name_->setPalette(ink);

  // The Appearance button names its pet for good: a new pet, a new button.
  if (!appearance_ || !shown_.wardrobePet || appearance_->pet() != *shown_.wardrobePet) {
    delete appearance_;
    appearance_ = nullptr;
    if (shown_.wardrobePet) {
      appearance_ = new PetAppearanceButton(*shown_.wardrobePet, /*compact=*/false, this);
      appearanceRow_->addWidget(appearance_, 0, Qt::AlignHCenter);
    }
  }

  description_->setText(qs(shown_.description));
  fitDescription();
  retry_->setVisible(shown_.showsRetry);
  powers_->setPet(shown_.powersPet);
  count_->setText(qs(shown_.count));
  for (std::size_t i = 0; i < cells_.size() && i < shown_.cells.size(); ++i)
    static_cast<Cell*>(cells_[i])->set(shown_.cells[i]);
}

// The old picture fades out as the new one fades in (an ease-out of
// 0.15 s); under Reduce Motion the new one simply stands there.
void PetStage::crossFade() {
  if (Centre* old = std::exchange(leaving_, nullptr)) delete old;  // a running fade ends at once
  if (artwork_.reduceMotion && artwork_.reduceMotion()) {
    delete centre_;
    centre_ = makeCentre();
    placeShowcase();
    return;
  }
  leaving_ = centre_;
  leaving_->setObjectName("leavingPet");
  centre_ = makeCentre();
  auto* out = new QGraphicsOpacityEffect(leaving_);
  leaving_->setGraphicsEffect(out);
  auto* in = new QGraphicsOpacityEffect(centre_);
  in->setOpacity(0);
  centre_->setGraphicsEffect(in);
  auto* fade = new QVariantAnimation(leaving_);
  fade->setDuration(kCrossFadeMilliseconds);
  fade->setEasingCurve(QEasingCurve::OutCubic);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  QPointer<Centre> arriving = centre_;
  QPointer<Centre> gone = leaving_;
  connect(fade, &QVariantAnimation::valueChanged, this, [out, in, arriving](const QVariant& v) {
    out->setOpacity(1 - v.toDouble());
    if (arriving) in->setOpacity(v.toDouble());
  });
  connect(fade, &QVariantAnimation::finished, this, [this, arriving, gone] {
    if (arriving) arriving->setGraphicsEffect(nullptr);
    if (!gone || gone != leaving_) return;
    leaving_ = nullptr;
    gone->deleteLater();
  });
  fade->start();
  placeShowcase();
}

void PetStage::placeShowcase() {
  if (!wheel_) return;  // still being built
  const int w = showcase_->width();
  const int h = kShowcaseHeight;
  if (centre_) centre_->setGeometry(0, 0, w, h);
  if (leaving_) leaving_->setGeometry(0, 0, w, h);
  const int py = (h - kPreviewBox.height()) / 2;
  previousPreview_->move(kPreviewInset, py);
  nextPreview_->move(w - kPreviewInset - kPreviewBox.width(), py);
  previousPreview_->raise();
  nextPreview_->raise();
  const int ay = (h - kChevronBox.height()) / 2;
  previousArrow_->move(0, ay);
  nextArrow_->move(w - kChevronBox.width(), ay);
  previousArrow_->raise();
  nextArrow_->raise();
  wheel_->setGeometry(0, 0, w, h);
  wheel_->raise();
}

void PetStage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitDescription();
}

// Two lines at most: the font shrinks down to 85 % before the text is cut.
void PetStage::fitDescription() {
  const int room = std::max(1, width() - 2 * kDescriptionPadding);
  const QString text = description_->text();
  QFont font = ui::plainText(11);
  int lineHeight = QFontMetrics(font).lineSpacing();
  for (const double scale : {1.0, 0.95, 0.9, 0.85}) {
    font.setPointSizeF(11 * scale);
    const QFontMetrics metrics(font);
    lineHeight = metrics.lineSpacing();
    if (metrics.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, text).height() <= 2 * lineHeight) break;
  }
  description_->setFont(font);
  description_->setFixedHeight(std::max(30, 2 * lineHeight + 1));
}

}  // namespace tarnwick
