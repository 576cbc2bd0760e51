#include "art/render/AtmosphereHostView.h"

namespace tarnwick::render {

AtmosphereHostView::AtmosphereHostView(std::function<bool()> reduceMotion, QWidget* parent)
    : AtmosphereHostView(layers::mediaClock(), Scheduler::main(), std::move(reduceMotion), parent) {}

AtmosphereHostView::AtmosphereHostView(const layers::MediaClock& clock, Scheduler& scheduler,
                                       std::function<bool()> reduceMotion, QWidget* parent)
    : LayerHostView(clock, scheduler, parent), layers_(rootLayer(), clock, std::move(reduceMotion)) {}

void AtmosphereHostView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  layers_.layout();
}

}  // namespace tarnwick::render
