#include "art/render/SpriteHostView.h"

namespace tarnwick::render {

SpriteHostView::SpriteHostView(QWidget* parent)
    : SpriteHostView(layers::mediaClock(), Scheduler::main(), parent) {}

SpriteHostView::SpriteHostView(const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent)
    : LayerHostView(clock, scheduler, parent), feed_(true, &scheduler), host_(rootLayer(), clock) {}

}  // namespace tarnwick::render
