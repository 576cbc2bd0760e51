#include "art/layers/MeterFill.h"

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "art/layers/Presentation.h"

namespace tarnwick::layers {

double cleanShare(double share) {
  if (!std::isfinite(share) || share < 0) return 0;
  return std::min(share, 1.0);
}

MeterFill::MeterFill(const MediaClock& clock)
    : clock_(clock),
      root_(Layer::make()),
      track_(Layer::make()),
      coverage_(Layer::make()),
      fill_(Layer::make()),
      shield_(Layer::make()) {
  track_->setBackgroundColor(Color::white(0.14));
  shield_->setBackgroundColor(systemColor(SystemColor::cyan));
  coverage_->setMasksToBounds(true);
  root_->addSublayer(track_);
  root_->addSublayer(coverage_);
  coverage_->addSublayer(fill_);
  coverage_->addSublayer(shield_);
}

void MeterFill::setFrame(Rect frame) {
  root_->setFrame(frame);
  layoutBars();
}

void MeterFill::layoutBars() {
  const double w = root_->bounds().width;
  const double h = root_->bounds().height;
  track_->setFrame({0, 0, w, h});
  // Together the segments never overflow the track; each keeps its share.
  const double total = std::max(1.0, fraction_ + shieldFraction_);
  const Rect fill{0, 0, w * fraction_ / total, h};
  const Rect shield{fill.maxX(), 0, w * shieldFraction_ / total, h};
  fill_->setFrame(fill);
  shield_->setFrame(shield);
  const bool shielded = shieldFraction_ > 0;
  const double coverageWidth = shielded ? shield.maxX() : w;
  coverage_->setFrame({0, 0, coverageWidth, h});
  coverage_->setCornerRadius(std::min(coverageWidth, h) / 2);
  track_->setCornerRadius(h / 2);
  // With a shield the clip rounds both segments as one pill.
  fill_->setCornerRadius(shielded ? 0 : std::min(fill.width, h) / 2);
  shield_->setCornerRadius(0);
}

void MeterFill::setFill(double fraction, double shield, const Color& color, const FillMotion& motion) {
  const double level = cleanShare(fraction);
  const double shieldLevel = cleanShare(shield);
  if (shieldFraction_ != shieldLevel) {
    shieldFraction_ = shieldLevel;
    layoutBars();
  }
  if (!fillColored_ || fill_->backgroundColor() != color) {
    fillColored_ = true;
    fill_->setBackgroundColor(color);
  }
  if (fraction_ == level) return;

  // Where the fill shows now, mid-glide or at rest.
  const LayerState shown = presentation(*fill_, clock_.now());
  fraction_ = level;
  layoutBars();

  const bool reduced = reduceMotion_ && reduceMotion_();
  if (motion.animated && root_->bounds().width > 0 && !reduced) {
    const double shownCentre = shown.position.x + (0.5 - fill_->anchorPoint().x) * shown.bounds.width;
    auto width = Animation::basic(KeyPath::boundsWidth, shown.bounds.width, fill_->bounds().width, motion.duration);
    auto centre = Animation::basic(KeyPath::positionX, shownCentre, fill_->position().x, motion.duration);
    auto glide = Animation::group({width, centre}, motion.duration);
    glide.timingFunction = motion.timing;
    fill_->addAnimation("fill", std::move(glide), clock_);
  } else {
    fill_->removeAnimation("fill");
  }
}

}  // namespace tarnwick::layers
