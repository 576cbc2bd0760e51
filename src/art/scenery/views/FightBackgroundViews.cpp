#include "art/scenery/views/FightBackgroundViews.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "art/layers/Palette.h"
#include "art/render/BandedPaint.h"
#include "art/render/LayerRenderer.h"
#include "art/scenery/SceneryTables.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick::render {

namespace {

QColor nearBlack(double alpha = 1) { return toQColor(layers::Palette::nearBlack().withAlpha(alpha)); }

QRectF toQRect(const layers::Rect& r) { return {r.x, r.y, r.width, r.height}; }

Async<void> loadAtlas(ArtworkStore* store, std::string name) {
  std::vector<std::string> names{std::move(name)};
  co_await store->load(std::move(names));
}

void makeDecorative(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setAccessibleName(QString());
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

// The near-black gradient laid over a drifting picture's last points.
class FightBackgroundImage::FadeOverlay : public QWidget {
 public:
  explicit FadeOverlay(QWidget* parent) : QWidget(parent) {
    makeDecorative(this);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void set(double top, double height) {
    top_ = top;
    height_ = height;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!(height_ > 0)) return;
    QPainter p(this);
    QLinearGradient fade(0, top_, 0, top_ + height_);
    fade.setColorAt(0, nearBlack(0));
    fade.setColorAt(1, nearBlack(1));
    p.fillRect(QRectF(0, top_, width(), height_), fade);
  }

 private:
  double top_ = 0;
  double height_ = 0;
};

FightBackgroundImage::FightBackgroundImage(std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent), reduceMotion_(std::move(reduceMotion)) {
  makeDecorative(this);
  // Every pixel is painted: near-black, then the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

FightBackgroundImage::~FightBackgroundImage() = default;

void FightBackgroundImage::set(BitmapRef image, double groundAnchor, double feetY, bool drift) {
  image_ = std::move(image);
  groundAnchor_ = groundAnchor;
  feetY_ = feetY;
  drift_ = drift;
  relayout();
}

void FightBackgroundImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void FightBackgroundImage::relayout() {
  placed_ = {};
  if (image_) {
    placed_ = ::tarnwick::FightBackgroundImage::layout({static_cast<double>(width()), static_cast<double>(height())},
                                                      {static_cast<double>(image_->width()),
                                                       static_cast<double>(image_->height())},
                                                      groundAnchor_, feetY_);
  }
  const bool drifting = drift_ && image_;
  if (drifting) {
    if (!backdrop_) {
      backdrop_ = std::make_unique<DriftingBackdrop>(this, reduceMotion_);
      overlay_ = new FadeOverlay(this);
    }
    if (auto* host = backdrop_->hostView()) {
      host->setGeometry(rect());
      host->setVisible(true);
      host->lower();
    }
    backdrop_->update(image_, placed_.rect, placed_.anchorY);
    overlay_->setGeometry(rect());
    overlay_->set(std::max(placed_.rect.maxY() - placed_.fade, 0.0), placed_.endsAbove ? placed_.fade : 0);
    overlay_->setVisible(placed_.endsAbove);
    overlay_->raise();
  } else if (backdrop_) {
    if (auto* host = backdrop_->hostView()) host->setVisible(false);
    overlay_->setVisible(false);
  }
  update();
}

void FightBackgroundImage::setOverlay(std::string key, std::function<void(QPainter&)> draw) {
  if (!draw) key.clear();
  if (key == overlayKey_ && static_cast<bool>(draw) == static_cast<bool>(overlayDraw_)) {
    overlayDraw_ = std::move(draw);
    return;
  }
  overlayKey_ = std::move(key);
  overlayDraw_ = std::move(draw);
  update();
}

void FightBackgroundImage::paintEvent(QPaintEvent* event) {
  // Only the exposed part: a figure's or an effect's frame repaints its own
  // box, and the backdrop under it is copied from the composed one.
  QPainter p(this);
  const QRect exposed = event->rect().intersected(rect());
  p.setClipRect(exposed);
  const bool pictured = image_ && !drift_ && !placed_.rect.isEmpty();
  const QRect visible = pictured ? toQRect(placed_.rect).toAlignedRect().intersected(rect()) : QRect();
  const bool shaded = overlayDraw_ && !drift_;
  if (!shaded && (visible.isEmpty() || !visible.intersects(exposed))) {
    p.fillRect(exposed, nearBlack());
    return;
  }
  const QPixmap& picture = composedPicture(visible, devicePixelRatioF());
  paintInBands(p, QRegion(exposed), [&] { p.drawPixmap(QPoint(0, 0), picture); });
}

const QPixmap& FightBackgroundImage::composedPicture(const QRect& visible, qreal ratio) {
  // What shades the picture, if anything does: part of what is kept.
  const std::string overlayKey = overlayDraw_ && !drift_ ? "shaded:" + overlayKey_ : std::string();
  if (composed_.image == image_ && composed_.placed == placed_ && composed_.visible == visible &&
      composed_.size == size() && composed_.ratio == ratio && composed_.overlayKey == overlayKey &&
      !composed_.picture.isNull())
    return composed_.picture;
  // The picture fades to transparent over its last points: drawn into its
  // own layer, masked there, then laid on the near-black. The whole view is
  // composed, so that a repaint copies opaque pixels and lays nothing over
  // anything.
  QImage whole(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  whole.setDevicePixelRatio(ratio);
  QPainter wp(&whole);
  wp.setCompositionMode(QPainter::CompositionMode_Source);
  wp.fillRect(rect(), nearBlack());
  wp.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!visible.isEmpty()) {
    const QRectF target = toQRect(placed_.rect);
    QImage layer(visible.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
      QPainter lp(&layer);
      lp.setRenderHint(QPainter::SmoothPixmapTransform);
      lp.translate(-visible.topLeft());
      lp.drawImage(target, LayerRenderer::toImage(*image_));
      if (placed_.endsAbove) {
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const double top = std::max(placed_.rect.maxY() - placed_.fade, 0.0);
        QLinearGradient mask(0, top, 0, top + placed_.fade);
        mask.setColorAt(0, Qt::white);
        mask.setColorAt(1, Qt::transparent);
        if (placed_.fade > 0) lp.fillRect(QRectF(target.left(), top, target.width(), placed_.fade), mask);
      }
    }
    wp.drawImage(visible.topLeft(), layer);
  }
  // The shading goes over the opaque pixels as it went over them on screen,
  // in the bands a whole repaint of it was drawn in.
  if (!overlayKey.empty()) {
    paintInBands(wp, QRegion(rect()), [&] {
      wp.save();
      overlayDraw_(wp);
      wp.restore();
    });
  }
  wp.end();
  composed_ = Composed{image_, placed_, visible, size(), ratio, overlayKey,
                       QPixmap::fromImage(whole.convertToFormat(QImage::Format_RGB32))};
  return composed_.picture;
}

BiomeBackgroundView::BiomeBackgroundView(std::function<bool()> reduceMotion, QWidget* parent)
    : BiomeBackgroundView(std::move(reduceMotion), ArtworkStore::shared(), parent) {}

BiomeBackgroundView::BiomeBackgroundView(std::function<bool()> reduceMotion, ArtworkStore& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      anchored_(new FightBackgroundImage(std::move(reduceMotion), this)),
      loader_(new ArtTask(this, store)) {
  makeDecorative(this);
  // Every pixel is painted: near-black and the band, or the anchored
  // picture over the whole view.
  setAttribute(Qt::WA_OpaquePaintEvent);
  anchored_->hide();
  loader_->setOnArtworkChange([this] { refresh(); });
}

void BiomeBackgroundView::set(const RoguelikeDungeon& dungeon, bool map, std::optional<double> feetY, bool drift) {
  dungeon_ = dungeon;
  map_ = map;
  feetY_ = feetY;
  drift_ = drift;
  const std::optional<std::string> name = ::tarnwick::BiomeBackgroundView::artName(dungeon, map);
  ArtworkStore* store = &store_;
  loader_->setKey(name, [store, name] { return loadAtlas(store, name.value_or("")); });
  refresh();
}

bool BiomeBackgroundView::isGroundAnchored() const {
  return band_ && feetY_ && dungeon_ && ::tarnwick::BiomeBackgroundView::groundAnchor(*dungeon_);
}

void BiomeBackgroundView::refresh() {
  // The band is cut again only from another atlas or for another dungeon, so
  // that its composed picture outlives a refresh of the scene.
  const std::optional<std::string> name =
      dungeon_ ? ::tarnwick::BiomeBackgroundView::artName(*dungeon_, map_) : std::nullopt;
  const BitmapRef atlas = name ? store_.image(*name) : nullptr;
  const std::string cut = dungeon_ ? dungeon_->id + (map_ ? "/map" : "/band") : std::string();
  if (atlas != bandAtlas_ || cut != bandCut_) {
    band_ = atlas ? ::tarnwick::BiomeBackgroundView::mapSlice(*dungeon_, map_, *atlas) : nullptr;
    bandAtlas_ = atlas;
    bandCut_ = cut;
  }
  if (isGroundAnchored()) {
    anchored_->setGeometry(rect());
    anchored_->set(band_, *::tarnwick::BiomeBackgroundView::groundAnchor(*dungeon_), *feetY_, drift_);
    anchored_->show();
  } else {
    anchored_->hide();
  }
  update();
}

void BiomeBackgroundView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  anchored_->setGeometry(rect());
}

void BiomeBackgroundView::paintEvent(QPaintEvent* event) {
  if (isGroundAnchored()) return;
  // Only the exposed part, copied from the band composed once.
  QPainter p(this);
  const QRect exposed = event->rect().intersected(rect());
  p.setClipRect(exposed);
  if (!band_) {
    p.fillRect(exposed, nearBlack());
    return;
  }
  const QPixmap& picture = filledPicture(devicePixelRatioF());
  paintInBands(p, QRegion(exposed), [&] { p.drawPixmap(QPoint(0, 0), picture); });
}

const QPixmap& BiomeBackgroundView::filledPicture(qreal ratio) {
  if (filled_.band == band_ && filled_.size == size() && filled_.ratio == ratio && !filled_.picture.isNull())
    return filled_.picture;
  QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  {
    QPainter p(&picture);
    p.fillRect(rect(), nearBlack());
    // Aspect fill, centred, clipped.
    const double s =
        std::max(width() / static_cast<double>(band_->width()), height() / static_cast<double>(band_->height()));
    const QSizeF scaled(band_->width() * s, band_->height() * s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
                LayerRenderer::toImage(*band_));
  }
  filled_ = Filled{band_, size(), ratio, QPixmap::fromImage(std::move(picture))};
  return filled_.picture;
}

}  // namespace tarnwick::render
