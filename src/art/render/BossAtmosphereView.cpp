#include "art/render/BossAtmosphereView.h"

namespace tarnwick::render {

BossAtmosphereView::BossAtmosphereView(QWidget* parent, std::function<bool()> reduceMotion)
    : host_(new AtmosphereHostView(std::move(reduceMotion), parent)) {
  host_->setGeometry(0, 0, 0, 0);
}

BossAtmosphereView::~BossAtmosphereView() { delete host_.data(); }

void BossAtmosphereView::update(const scenery::BossAtmosphere& atmosphere) {
  if (host_) host_->show(atmosphere);
}

}  // namespace tarnwick::render
