#include "art/layers/views/MeterFillView.h"

namespace tarnwick::render {

MeterFillView::MeterFillView(LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent), feed_(true, &timing.scheduler), meter_(timing.clock) {
  rootLayer().addSublayer(meter_.layer());
}

void MeterFillView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  meter_.setFrame({0, 0, static_cast<double>(width()), static_cast<double>(height())});
}

}  // namespace tarnwick::render
