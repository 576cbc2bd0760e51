#include "art/render/DriftHostView.h"

namespace tarnwick::render {

DriftHostView::DriftHostView(std::function<bool()> reduceMotion, QWidget* parent)
    : DriftHostView(layers::mediaClock(), Scheduler::main(), std::move(reduceMotion), parent) {}

DriftHostView::DriftHostView(const layers::MediaClock& clock, Scheduler& scheduler,
                             std::function<bool()> reduceMotion, QWidget* parent)
    : LayerHostView(clock, scheduler, parent),
      drift_(rootLayer(), clock, std::move(reduceMotion)),
      self_(std::make_shared<DriftHostView*>(this)) {}

void DriftHostView::show(BitmapRef image, layers::Rect rect, double anchorY) {
  if (drift_.show(std::move(image), rect, anchorY)) setNeedsLayout();
}

void DriftHostView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  layout();
}

void DriftHostView::setNeedsLayout() {
  if (needsLayout_) return;
  needsLayout_ = true;
  std::weak_ptr<DriftHostView*> weak = self_;
  scheduler().post([weak] {
    if (auto self = weak.lock(); self && (*self)->needsLayout_) (*self)->layout();
  });
}

void DriftHostView::layout() {
  needsLayout_ = false;
  drift_.layout();
}

}  // namespace tarnwick::render
