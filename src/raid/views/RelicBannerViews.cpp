#include "raid/views/RelicBannerViews.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "art/scenery/views/FightBackgroundViews.h"
#include "art/store/ArtworkStore.h"
#include "raid/screens/RaidPalette.h"
#include "raid/screens/RelicBanner.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using namespace screens;

// ---- flames

RelicPixelFlames::RelicPixelFlames(std::function<bool()> reduceMotion, QWidget* parent)
    : RelicPixelFlames(std::move(reduceMotion), screens::RelicPixelFlames::campfireFrames(), Scheduler::main(), parent) {}

RelicPixelFlames::RelicPixelFlames(std::function<bool()> reduceMotion, std::vector<BitmapRef> frames,
                                   Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      reduceMotion_(std::move(reduceMotion)),
      frames_(std::move(frames)),
      scheduler_(scheduler),
      timer_(scheduler, [this] { advance(); }) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(static_cast<int>(screens::RelicPixelFlames::kHeight));
}

void RelicPixelFlames::arm() {
  const bool still = reduceMotion_ && reduceMotion_();
  if (isVisible() && !still && !frames_.empty())
    timer_.schedule(screens::RelicPixelFlames::kFrameInterval);
  else
    timer_.park();
}

void RelicPixelFlames::advance() {
  update();
  arm();
}

void RelicPixelFlames::showEvent(QShowEvent*) { arm(); }
void RelicPixelFlames::hideEvent(QHideEvent*) { timer_.park(); }

void RelicPixelFlames::paintEvent(QPaintEvent*) {
  ++paints_;
  const bool still = reduceMotion_ && reduceMotion_();
  lastTick_ = screens::RelicPixelFlames::tick(scheduler_.now(), still);
  // A change of the switch takes effect at the next paint.
  if (still) timer_.park();
  QPainter p(this);
  for (const auto& flame : screens::RelicPixelFlames::layout(width(), height(), lastTick_, frames_.size())) {
    const Bitmap& frame = *frames_[flame.frame];
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(flame.rect.x, flame.rect.y, flame.rect.width, flame.rect.height),
                render::LayerRenderer::toImage(frame));
  }
}

// ---- the banner

namespace {

// Black at 45 % and a darkening gradient over the biome art.
class Shade final : public QWidget {
 public:
  explicit Shade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 115));
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.1f));
    g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.85f));
    p.fillRect(rect(), g);
  }
};

// The art box: biome, shade, flames at the bottom, the picture lifted 8.
class ArtBox final : public QWidget {
 public:
  explicit ArtBox(QWidget* parent) : QWidget(parent) {
    setFixedHeight(static_cast<int>(screens::RelicDiscoveryBanner::kArtBoxHeight));
  }
  void place(QWidget* biome, QWidget* shade, QWidget* flames, QWidget* picture) {
    biome_ = biome;
    shade_ = shade;
    flames_ = flames;
    picture_ = picture;
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    biome_->setGeometry(rect());
    shade_->setGeometry(rect());
    flames_->setGeometry(0, height() - flames_->height(), width(), flames_->height());
    const int side = static_cast<int>(screens::RelicDiscoveryBanner::kPictureSide);
    picture_->setGeometry((width() - side) / 2, (height() - side) / 2 - static_cast<int>(screens::RelicDiscoveryBanner::kPictureLift),
                          side, side);
  }

 private:
  QWidget* biome_ = nullptr;
  QWidget* shade_ = nullptr;
  QWidget* flames_ = nullptr;
  QWidget* picture_ = nullptr;
};

QLabel* plainLabel(QWidget* parent, const QFont& font, const QColor& color) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // names come from data
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

}  // namespace

// The relic's picture, or its symbol in gold while none is at hand.
class RelicDiscoveryBanner::Picture final : public QWidget {
 public:
  explicit Picture(RelicDiscoveryBanner& banner, QWidget* parent) : QWidget(parent), banner_(banner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (BitmapRef image = banner_.shownImage())
      paintPixelArt(p, *image, box);
    else if (banner_.item_)
      paintItemSymbol(p, banner_.item_->icon, banner_.item_->slot, box, qColor(ScreenPalette::gold()));
  }

 private:
  RelicDiscoveryBanner& banner_;
};

// The banner's 1-point outline, over everything inside it.
class RelicDiscoveryBanner::Outline final : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(qColor(ScreenPalette::relic(), 0.65), 1));
    p.drawPath(pixelBorderPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
  }
};

RelicDiscoveryBanner::RelicDiscoveryBanner(std::function<bool()> reduceMotion, QWidget* parent)
    : RelicDiscoveryBanner(std::move(reduceMotion), ItemThumbnails::shared(), ArtworkStore::shared(),
                           screens::RelicPixelFlames::campfireFrames(), Scheduler::main(), parent) {}

RelicDiscoveryBanner::RelicDiscoveryBanner(std::function<bool()> reduceMotion, ItemThumbnails& thumbnails,
                                           ArtworkStore& store, std::vector<BitmapRef> campfire, Scheduler& scheduler,
                                           QWidget* parent)
    : QWidget(parent),
      thumbnails_(thumbnails),
      loader_(new render::ArtTask(this, thumbnails.revision(), thumbnails.failures(), scheduler)) {
  render::installAccessibleElements();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* box = new ArtBox(this);
  artBox_ = box;
  biome_ = new render::BiomeBackgroundView(reduceMotion, store, box);
  auto* shade = new Shade(box);
  flames_ = new RelicPixelFlames(reduceMotion, std::move(campfire), scheduler, box);
  picture_ = new Picture(*this, box);
  box->place(biome_, shade, flames_, picture_);

  QFont headingFont = heavyMono(10);
  headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  heading_ = plainLabel(this, headingFont, qColor(ScreenPalette::relic()));
  heading_->setText(QString::fromUtf8(screens::RelicDiscoveryBanner::kHeading.data(),
                                      static_cast<qsizetype>(screens::RelicDiscoveryBanner::kHeading.size())));
  name_ = plainLabel(this, boldSerif(22), qColor(ScreenPalette::gold()));
  QFont serif = boldSerif(11);
  serif.setWeight(QFont::Medium);
  recovered_ = plainLabel(this, serif, qColor(ScreenPalette::muted()));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 16);
  column->setSpacing(6);
  column->addWidget(artBox_);
  column->addWidget(heading_);
  column->addWidget(name_);
  column->addWidget(recovered_);
  outline_ = new Outline(this);
}

void RelicDiscoveryBanner::resizeEvent(QResizeEvent*) {
  // Everything, the art included, is clipped to the notched border.
  setMask(QRegion(pixelBorderPath(QRectF(rect())).toFillPolygon().toPolygon()));
  outline_->setGeometry(rect());
  outline_->raise();
}

void RelicDiscoveryBanner::set(RelicItem item, RoguelikeDungeon dungeon) {
  name_->setText(QString::fromStdString(item.name));
  recovered_->setText(QString::fromStdString(screens::RelicDiscoveryBanner::recoveredLine(dungeon)));
  biome_->set(dungeon, false, std::nullopt, false);
  const std::string id = item.id;
  const std::optional<std::string> artwork = item.artworkName();
  item_ = std::move(item);
  dungeon_ = std::move(dungeon);
  loader_->setKey(id, [this, id, artwork] {
    return ItemPicture::load(thumbnails_, id, artwork, screens::RelicDiscoveryBanner::kThumbnailPixels,
                             [this](std::string loadedID, BitmapRef image) {
                               loaded_ = std::pair{std::move(loadedID), std::move(image)};
                               picture_->update();
                             });
  });
  loader_->setOnArtworkChange([this] { picture_->update(); });
  render::announceAccessibleChange(this, false);
  picture_->update();
}

BitmapRef RelicDiscoveryBanner::shownImage() const {
  if (!item_) return nullptr;
  return ItemPicture::shown(loaded_, *item_, thumbnails_, screens::RelicDiscoveryBanner::kThumbnailPixels);
}

std::optional<std::string> RelicDiscoveryBanner::accessibleLabel() const {
  if (!item_ || !dungeon_) return std::nullopt;
  return std::string(screens::RelicDiscoveryBanner::kHeading) + ", " + item_->name + ", " +
         screens::RelicDiscoveryBanner::recoveredLine(*dungeon_);
}

void RelicDiscoveryBanner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame(rect());
  const QPainterPath shape = pixelBorderPath(frame);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, qColor(ScreenPalette::well()));
  g.setColorAt(1, qColor(ScreenPalette::relic(), 0.12));
  p.fillPath(shape, g);
}

}  // namespace tarnwick::ui
