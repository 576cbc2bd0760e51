#include "art/scenery/DriftLayers.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::scenery {

namespace {

using layers::Animation;
using layers::KeyPath;

constexpr double kDriftPeriod = 28;

}  // namespace

DriftLayers::DriftLayers(layers::Layer& root, const layers::MediaClock& clock, std::function<bool()> reduceMotion)
    : root_(root), clock_(clock), reduceMotion_(std::move(reduceMotion)), painting_(layers::Layer::make()) {
  // The picture stretches over the painting's bounds and smooths when drawn
  // smaller than its pixels.
  painting_->setMinificationFilter(layers::ContentsFilter::smoothed);
  root_.setMasksToBounds(true);
  root_.addSublayer(painting_);
}

bool DriftLayers::show(BitmapRef image, layers::Rect rect, double anchorY) {
  if (image == image_ && rect == rect_ && anchorY == anchorY_) return false;
  image_ = std::move(image);
  rect_ = rect;
  anchorY_ = anchorY;
  painting_->setContents(image_);
  return true;
}

void DriftLayers::layout() {
  const double a = std::isnan(anchorY_) ? 0 : std::clamp(anchorY_, 0.0, 1.0);
  painting_->setAnchorPoint({0.5, a});
  const layers::Rect target = rect_.isEmpty() ? root_.bounds() : rect_;
  painting_->setBounds({0, 0, target.width, target.height});
  painting_->setPosition({target.midX(), target.minY() + a * target.height});
  painting_->removeAnimation("drift");
  if (reduceMotion_ && reduceMotion_()) return;
  if (!(target.width > 0)) return;

  Animation breathe = Animation::basic(KeyPath::scale, 1.0, 1.035, kDriftPeriod);
  Animation sway = Animation::basic(KeyPath::translationX, -5.0, 5.0, kDriftPeriod);
  // The members hold their ends, so that the turn at each end of the group
  // shows the far state rather than the still picture for an instant.
  for (Animation* member : {&breathe, &sway}) {
    member->fillMode = layers::FillMode::forwards;
    member->removedOnCompletion = false;
  }
  Animation drift = Animation::group({breathe, sway}, kDriftPeriod);
  drift.autoreverses = true;
  drift.repeatCount = Animation::kForever;
  drift.timingFunction = layers::TimingFunction::easeInEaseOut();
  painting_->addAnimation("drift", drift, clock_);
}

}  // namespace tarnwick::scenery
