#include "art/render/LayerHostView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "art/layers/Presentation.h"
#include "art/render/BandedPaint.h"

namespace tarnwick::render {

namespace {

// Frames are asked for a little after a key boundary, so that the time read
// when painting lies clearly past it.
constexpr double kBoundarySlack = 0.0005;

// Antialiased edges and smoothed pictures may touch a pixel or so beyond
// a layer's box.
constexpr int kBleed = 2;

// Above this many rectangles the region of what shows becomes its bounds.
constexpr int kMostShownRects = 16;

}  // namespace

LayerHostView::LayerHostView(QWidget* parent) : LayerHostView(layers::mediaClock(), Scheduler::main(), parent) {}

LayerHostView::LayerHostView(const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      clock_(clock),
      scheduler_(scheduler),
      root_(layers::Layer::make()),
      frames_(FrameClock::of(scheduler)),
      frameId_(frames_->add([this] { frameDue(); })),
      self_(std::make_shared<LayerHostView*>(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  root_->setChangeHandler([this] { treeChanged(); });
}

LayerHostView::~LayerHostView() {
  root_->setChangeHandler(nullptr);
  frames_->remove(frameId_);
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

bool LayerHostView::isFrameTimerArmed() const { return frames_->isRequested(frameId_); }

std::optional<double> LayerHostView::frameDueAt() const { return frames_->dueTick(frameId_); }

void LayerHostView::paintEvent(QPaintEvent* event) {
  const double now = clock_.now();
  const DrawnExtent extent = extentAt(now);
  const QRegion& painted = event->region();
  const QRegion drawn = regionOf(extent);
  // Qt paints every view that overlaps a repaint, so a frame of a figure
  // elsewhere comes here too: where the tree draws nothing, the pixels of
  // the views under it are already what shows, and the tree is not walked.
  const QRegion drawnHere = painted.intersected(drawn);
  if (!drawnHere.isEmpty()) {
    QPainter painter(this);
    // A turned picture is drawn in one pass, so that its edges come out as
    // they always have.
    if (extent.turned)
      renderer_.render(painter, *root_, now);
    else
      paintInBands(painter, drawnHere, [&] { renderer_.render(painter, *root_, now); });
  }
  // Inside the painted region the tree now shows as drawn; outside it, what
  // showed before stays.
  shown_ = shown_.subtracted(painted).united(drawn.intersected(painted));
  if (shown_.rectCount() > kMostShownRects) shown_ = shown_.boundingRect();
  // A frame painted later than it was asked for may reach past what it
  // asked for: the rest follows at once.
  if (!requested_.isEmpty() && requested_.subtracted(painted).isEmpty()) {
    requested_ = QRegion();
    const QRegion missed = drawn.subtracted(painted);
    if (!missed.isEmpty()) {
      std::weak_ptr<LayerHostView*> weak = self_;
      scheduler_.post([weak, missed] {
        if (auto self = weak.lock()) (*self)->update(missed);
      });
    }
  }
}

DrawnExtent LayerHostView::extentAt(double mediaTime) {
  // A hair before the step, so that rounding in the time arithmetic never
  // lets the step's own picture pass for the one before it.
  constexpr double kStepMargin = 1e-6;
  if (kept_ && kept_->generation == generation_ && mediaTime >= kept_->from &&
      mediaTime < kept_->until - kStepMargin)
    return kept_->extent;
  return drawnExtent(*root_, mediaTime);
}

QRegion LayerHostView::regionOf(const DrawnExtent& extent) const {
  if (extent.everywhere) return rect();
  if (extent.rect.isEmpty()) return {};
  return QRegion(extent.rect.toAlignedRect().adjusted(-kBleed, -kBleed, kBleed, kBleed)).intersected(rect());
}

void LayerHostView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  root_->setFrame({0, 0, static_cast<double>(width()), static_cast<double>(height())});
}

double LayerHostView::backingScale() const {
  return window()->windowHandle() ? devicePixelRatioF() : 2.0;
}

bool LayerHostView::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal) backingPropertiesChanged(backingScale());
  return handled;
}

void LayerHostView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  backingPropertiesChanged(backingScale());
  watchWindow();
  requestRepaint();
  scheduleNextFrame();
}

void LayerHostView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  frames_->cancel(frameId_);
}

bool LayerHostView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Expose) {
    // Exposure has changed only once the window has handled the event.
    std::weak_ptr<LayerHostView*> weak = self_;
    scheduler_.post([weak] {
      if (auto self = weak.lock()) (*self)->scheduleNextFrame();
    });
  }
  return QWidget::eventFilter(watched, event);
}

void LayerHostView::watchWindow() {
  QWindow* handle = window()->windowHandle();
  if (handle == watchedWindow_) return;
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = handle;
  if (handle) handle->installEventFilter(this);
}

bool LayerHostView::isOnScreen() const {
  if (!isVisible()) return false;
  // The window watched since the view was last shown, asked on each frame
  // without walking up the widgets: a view goes to another window only
  // hidden (a widget given a new parent is hidden), and each show watches
  // its window anew.
  const QWindow* handle = watchedWindow_ ? watchedWindow_.data() : window()->windowHandle();
  return handle && handle->isExposed();
}

void LayerHostView::treeChanged() {
  ++generation_;
  // A burst of layer writes is one repaint and one look at the frame timer.
  if (changeQueued_) return;
  changeQueued_ = true;
  std::weak_ptr<LayerHostView*> weak = self_;
  scheduler_.post([weak] {
    auto self = weak.lock();
    if (!self) return;
    LayerHostView* view = *self;
    view->changeQueued_ = false;
    view->showChange();
  });
}

void LayerHostView::showChange() {
  // While some view's next frame is at most a frame away, the change waits
  // for it: the window is then painted and put on screen once for both.
  if (isOnScreen()) {
    const double uptime = scheduler_.uptime();
    const std::optional<double> next = frames_->nextTick();
    if (next && *next <= uptime + layers::kFrameInterval + kBoundarySlack) {
      frames_->request(frameId_, std::max(uptime, *next), FrameClock::Due::notBefore);
      return;
    }
  }
  requestRepaint();
  scheduleNextFrame();
}

void LayerHostView::frameDue() {
  root_->removeFinishedAnimations(clock_.now());
  ++generation_;
  requestRepaint();
  scheduleNextFrame();
}

void LayerHostView::requestRepaint() {
  if (!isOnScreen()) return;
  lastFrameRequest_ = clock_.now();
  // Kept until the next frame is planned, which says how long it holds.
  kept_ = KeptExtent{drawnExtent(*root_, lastFrameRequest_), lastFrameRequest_, lastFrameRequest_, generation_};
  keptFresh_ = true;
  // Only what showed and what shows now: an effect's frame leaves the rest
  // of the scene under the view alone.
  const QRegion dirty = shown_.united(regionOf(kept_->extent));
  if (dirty.isEmpty()) return;
  requested_ = requested_.united(dirty);
  update(dirty);
  if (repaintHook_) repaintHook_();
}

void LayerHostView::scheduleNextFrame() {
  const double now = clock_.now();
  // Right after a repaint was asked for, the tree is asked from the time
  // that repaint's extent was found, so that the answer says how long the
  // extent holds.
  const bool fresh = std::exchange(keptFresh_, false) && kept_ && kept_->generation == generation_;
  const double asked = fresh ? kept_->from : now;
  std::optional<double> next = isOnScreen() ? layers::nextChangeTime(*root_, asked) : std::nullopt;
  if (!next) {
    // A tree that will not change again draws where it draws until it is
    // changed.
    if (fresh && isOnScreen()) kept_->until = std::numeric_limits<double>::infinity();
    frames_->cancel(frameId_);
    return;
  }
  // The next frame of something moving goes to the nearest shared tick; a
  // key boundary (a cel's end, an animation's) to the first tick after it,
  // so that the frame never shows the step early.
  const bool moving = std::abs(*next - (asked + layers::kFrameInterval)) < 1e-4;
  // Until a step more than a frame away, the tree shows what it showed when
  // the repaint was asked for. Anything moving, even in its last frame,
  // asks again within a frame: then the extent holds for no later time.
  if (fresh && *next > asked + layers::kFrameInterval + 1e-4) kept_->until = *next;
  const double at = std::max(*next + kBoundarySlack, lastFrameRequest_ + layers::kFrameInterval);
  frames_->request(frameId_, scheduler_.uptime() + std::max(0.0, at - now),
                   moving ? FrameClock::Due::nearest : FrameClock::Due::notBefore);
}

}  // namespace tarnwick::render
