#include "mainwindow/views/WeaponArtworkView.h"

#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "mainwindow/views/ScreenParts.h"
#include "raid/screens/ItemArtwork.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::mainwindow {

WeaponArtworkView::WeaponArtworkView(QWidget* parent)
    : WeaponArtworkView(screens::ItemThumbnails::shared(), Scheduler::main(), parent) {}

WeaponArtworkView::WeaponArtworkView(screens::ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      thumbnails_(thumbnails),
      artwork_(thumbnails, [this] { showState(); }),
      spinner_(new Spinner(this)),
      retry_(new QToolButton(this)),
      loader_(new render::ArtTask(this, thumbnails.revision(), thumbnails.failures(), scheduler)),
      retries_(scheduler) {
  setObjectName("WeaponArtworkView");
  spinner_->setObjectName("weaponSpinner");
  retry_->setObjectName("weaponRetry");
  static_cast<QToolButton*>(retry_)->setAutoRaise(true);
  retry_->setCursor(Qt::PointingHandCursor);
  retry_->setFocusPolicy(Qt::TabFocus);
  retry_->setStyleSheet("QToolButton { border: none; background: transparent; padding: 0; }");
  retry_->setIcon(QIcon(QPixmap::fromImage(ui::symbolImage("arrow.clockwise", QSizeF(14, 14), muted(), 2))));
  retry_->setIconSize(QSize(14, 14));
  retry_->setToolTip(qstr(kWeaponRetryHelp));
  connect(retry_, &QToolButton::clicked, this, [this] { retry(); });
  auto* centre = new QVBoxLayout(this);
  centre->setContentsMargins(0, 0, 0, 0);
  centre->addWidget(spinner_, 0, Qt::AlignCenter);
  centre->addWidget(retry_, 0, Qt::AlignCenter);
  // The picture is drawn by the view itself and is decorative; a new
  // revision changes nothing the view holds, so it is not redrawn for one.
  loader_->setOnArtworkChange([] {});
  showState();
}

WeaponArtworkView::~WeaponArtworkView() {
  // The loads reach `artwork_`; stop them before the members go.
  loader_->setKey(std::nullopt, {});
  retrying_.cancel();
}

void WeaponArtworkView::set(Weapon weapon, double size, bool shaded) {
  weapon_ = std::move(weapon);
  size_ = size;
  shaded_ = shaded;
  frame_ = weaponArtworkFrame(size, shaded);
  const int side = static_cast<int>(std::ceil(size));
  setFixedSize(side, side);
  spinner_->setAccessibleName(qstr(weaponLoadingLabel(weapon_.name)));
  retry_->setAccessibleName(qstr(weaponReloadLabel(weapon_.name)));

  Key key{weapon_.artworkName, frame_.pixels};
  if (key != key_) {
    key_ = key;
    retrying_.cancel();
    // The cached thumbnail (or the retry, without a name) shows at once,
    // before the task's first turn.
    artwork_.begin(key.first, key.second);
  }
  std::optional<std::string> taskKey;
  if (key.first) taskKey = *key.first + "@" + std::to_string(key.second);
  loader_->setKey(taskKey, [this, key] { return artwork_.load(key.first, key.second); });
  showState();
  update();
}

void WeaponArtworkView::retry() {
  if (!key_) return;
  retrying_.cancel();
  retrying_ = retries_.spawn(artwork_.load(key_->first, key_->second));
}

void WeaponArtworkView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Gone from the screen: the retry's load stops like the keyed one.
  retrying_.cancel();
}

void WeaponArtworkView::showState() {
  const WeaponArtwork::State s = artwork_.state();
  spinner_->setVisible(s == WeaponArtwork::State::loading);
  retry_->setVisible(s == WeaponArtwork::State::failed);
  update();
}

void WeaponArtworkView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF square(0, 0, size_, size_);
  if (frame_.tile) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(square, kWeaponTileRadius, kWeaponTileRadius);
    p.fillPath(tile, render::toQColor(layers::Palette::nearBlack()));
  }
  BitmapRef image = artwork_.image();
  if (!image) return;
  if (shaded_) {
    if (shadedCopy_.first != image) shadedCopy_ = {image, toneAdjusted(*image, kShadedBrightness, kShadedSaturation)};
    image = shadedCopy_.second;
  }
  const QRectF box = square.adjusted(frame_.inset, frame_.inset, -frame_.inset, -frame_.inset);
  const double s = std::min(box.width() / image->width(), box.height() / image->height());
  const QSizeF fitted(image->width() * s, image->height() * s);
  // Hard pixel edges: the illustration is pixel art.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
              render::LayerRenderer::toImage(*image));
}

}  // namespace tarnwick::mainwindow
