#include "wardrobe/views/PetStillViews.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/store/ArtworkStore.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

namespace {

constexpr double kFailureIconPoints = 12;
constexpr std::string_view kFailureHelp = "Pet artwork could not load. Use Retry pet artwork to try again.";

struct Wrapped {
  std::weak_ptr<const Bitmap> source;
  QImage image;
};

std::map<std::string, Wrapped, std::less<>>& wrappedStills() {
  static std::map<std::string, Wrapped, std::less<>> wrapped;
  return wrapped;
}

int& wrapCount() {
  static int count = 0;
  return count;
}

PetPreviewArtwork orShared(PetPreviewArtwork artwork) {
  return artwork.sheet ? std::move(artwork) : PetPreviewArtwork::of(ArtworkStore::shared());
}

Async<void> loadAsset(std::function<Async<void>(std::string)> load, std::string asset) {
  co_await load(std::move(asset));
}

}  // namespace

QImage petStillImage(RaidPet pet, PetStillShade shade) {
  const BitmapRef art = PetStillCache::shared().tintedArtwork(pet, shade);
  if (!art) return {};
  Wrapped& slot = wrappedStills()[petStillKey(pet, shade)];
  // The cache hands out one bitmap per key for good; a new one only comes
  // after a test emptied it.
  if (slot.source.lock() != art || slot.image.isNull()) {
    slot = {art, render::LayerRenderer::toImage(*art)};
    ++wrapCount();
  }
  return slot.image;
}

int petStillWrapCount() { return wrapCount(); }

// ------------------------------------------------------------ placeholder

PetArtworkPlaceholder::PetArtworkPlaceholder(RaidPet pet, QWidget* parent, PetPreviewArtwork artwork)
    : QWidget(parent), pet_(pet), artwork_(orShared(std::move(artwork))) {
  setObjectName("PetArtworkPlaceholder");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  watcher_ = new render::ArtTask(this, *artwork_.revision, *artwork_.failures);
  watcher_->setOnArtworkChange([this] { refresh(); });
  refresh();
}

void PetArtworkPlaceholder::setPet(RaidPet pet) {
  if (pet == pet_) return;
  pet_ = pet;
  refresh();
}

void PetArtworkPlaceholder::refresh() {
  const std::string name(displayName(pet_));
  shown_ = artwork_.hasFailed(petDefaultArtName(pet_)) ? Shown::unavailable : Shown::spinner;
  if (shown_ == Shown::unavailable) {
    setAccessibleName(wardrobe::qs(name + " artwork unavailable"));
    setToolTip(ui::plainToolTip(std::string(kFailureHelp)));
  } else {
    setAccessibleName(wardrobe::qs("Loading " + name + " artwork"));
    setToolTip({});
  }
  update();
}

void PetArtworkPlaceholder::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = QRectF(rect()).center();
  if (shown_ == Shown::unavailable) {
    QRectF box(0, 0, kFailureIconPoints, kFailureIconPoints);
    box.moveCenter(centre);
    ui::drawSymbol(p, "wifi.slash", box, wardrobe::mutedGrey());
    return;
  }
  // The mini spinner: eight spokes fading round the circle.
  const double radius = std::min(7.0, std::min(width(), height()) / 3.0);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4;
    QColor ink = wardrobe::mutedGrey();
    ink.setAlphaF(float(0.25 + 0.75 * i / 7.0));
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF direction(std::cos(angle), std::sin(angle));
    p.drawLine(centre + direction * radius * 0.5, centre + direction * radius);
  }
}

// ------------------------------------------------------------------ still

PetStill::PetStill(RaidPet pet, Shade shade, QWidget* parent, PetPreviewArtwork artwork)
    : QWidget(parent), pet_(pet), shade_(shade), artwork_(orShared(std::move(artwork))) {
  setObjectName("PetStill");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  placeholder_ = new PetArtworkPlaceholder(pet_, this, artwork_);
  loader_ = new render::ArtTask(this, *artwork_.revision, *artwork_.failures);
  loader_->setOnArtworkChange([this] { refresh(); });
  const std::string asset = petDefaultArtName(pet_);
  loader_->setKey(asset, [load = artwork_.load, asset] { return loadAsset(load, asset); });
  refresh();
}

void PetStill::set(RaidPet pet, Shade shade) {
  if (pet == pet_ && shade == shade_) return;
  pet_ = pet;
  shade_ = shade;
  placeholder_->setPet(pet_);
  const std::string asset = petDefaultArtName(pet_);
  loader_->setKey(asset, [load = artwork_.load, asset] { return loadAsset(load, asset); });
  refresh();
}

void PetStill::setMirrored(bool mirrored) {
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  update();
}

void PetStill::refresh() {
  image_ = petStillImage(pet_, shade_);
  placeholder_->setVisible(image_.isNull());
  update();
}

void PetStill::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeholder_->setGeometry(rect());
}

void PetStill::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const double s = std::min(double(width()) / image_.width(), double(height()) / image_.height());
  QRectF box(0, 0, image_.width() * s, image_.height() * s);
  box.moveCenter(QRectF(rect()).center());
  if (mirrored_) {
    p.translate(width(), 0);
    p.scale(-1, 1);
  }
  p.drawImage(box, image_);
}

}  // namespace tarnwick
