#include "art/render/DriftingBackdrop.h"

namespace tarnwick::render {

DriftingBackdrop::DriftingBackdrop(QWidget* parent, std::function<bool()> reduceMotion)
    : host_(new DriftHostView(std::move(reduceMotion), parent)) {
  host_->setGeometry(0, 0, 0, 0);
}

DriftingBackdrop::~DriftingBackdrop() { delete host_.data(); }

void DriftingBackdrop::update(BitmapRef image, layers::Rect rect, double anchorY) {
  if (host_) host_->show(std::move(image), rect, anchorY);
}

}  // namespace tarnwick::render
