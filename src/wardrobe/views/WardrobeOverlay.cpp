#include "wardrobe/views/WardrobeOverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "art/layers/ModelFeed.h"
#include "art/store/ArtworkStore.h"
#include "wardrobe/PetWardrobe.h"
#include "wardrobe/views/HeroWardrobeView.h"
#include "wardrobe/views/PetWardrobeViews.h"

namespace tarnwick {

WardrobeOverlay::WardrobeOverlay(QWidget* parent, Services services)
    : QWidget(parent),
      presenter_(services.presenter ? *services.presenter : WardrobePresenter::shared()),
      services_(std::move(services)) {
  setObjectName("WardrobeOverlay");
  hide();
  if (parent) {
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
  feed_ = std::make_unique<layers::ModelFeed>(false);
  feed_->set([this] { follow(); }, false);
}

WardrobeOverlay::~WardrobeOverlay() { feed_.reset(); }

void WardrobeOverlay::follow() {
  const std::optional<WardrobeTarget> target = presenter_.target.get();
  ReadTracker quiet;  // the panel follows its own model
  if (target == shown_ && (panel_ || !target)) return;
  shown_ = target;
  if (panel_) {
    // The panel may hold the control being clicked: hidden now, deleted once
    // the click is over.
    panel_->hide();
    panel_->deleteLater();
    panel_ = nullptr;
  }
  if (!target) {
    hide();
    return;
  }
  if (const auto hero = target->heroID()) {
    panel_ = new HeroWardrobeView(*hero, std::nullopt, this, {}, &presenter_);
  } else if (const auto pet = target->pet()) {
    PetPreviewArtwork artwork = PetPreviewArtwork::of(ArtworkStore::shared(), services_.reduceMotion);
    panel_ = new PetWardrobeView(*pet, PetWardrobe::shared().skins(*pet).front().id, this, std::move(artwork),
                                 &presenter_);
  }
  if (parentWidget()) setGeometry(parentWidget()->rect());
  centrePanel();
  show();
  raise();
  panel_->show();
}

void WardrobeOverlay::centrePanel() {
  if (!panel_) return;
  QRect frame(QPoint(0, 0), panel_->size());
  frame.moveCenter(rect().center());
  panel_->setGeometry(frame);
}

bool WardrobeOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    centrePanel();
  }
  return QWidget::eventFilter(watched, event);
}

void WardrobeOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.65f));
}

void WardrobeOverlay::mousePressEvent(QMouseEvent* event) {
  // Clicks on the panel never come here: the panel keeps them.
  pressedOnBackdrop_ = event->button() == Qt::LeftButton && !(panel_ && panel_->geometry().contains(event->pos()));
  event->accept();
}

void WardrobeOverlay::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click = pressedOnBackdrop_ && rect().contains(event->pos()) &&
                     !(panel_ && panel_->geometry().contains(event->pos()));
  pressedOnBackdrop_ = false;
  if (click) presenter_.close();
}

}  // namespace tarnwick
