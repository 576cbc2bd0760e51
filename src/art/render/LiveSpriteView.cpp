#include "art/render/LiveSpriteView.h"

namespace tarnwick::render {

LiveSpriteView::LiveSpriteView(Builder sprite, QWidget* parent)
    : LiveSpriteView(std::move(sprite), layers::mediaClock(), Scheduler::main(), parent) {}

LiveSpriteView::LiveSpriteView(Builder sprite, const layers::MediaClock& clock, Scheduler& scheduler,
                               QWidget* parent)
    : host_(new SpriteHostView(clock, scheduler, parent)) {
  host_->feed().set(applying(std::move(sprite)), false);
}

LiveSpriteView::~LiveSpriteView() {
  if (!host_) return;
  host_->feed().set(nullptr, false);
  delete host_.data();
}

void LiveSpriteView::update(Builder sprite) {
  if (host_) host_->feed().set(applying(std::move(sprite)), true);
}

layers::ModelFeed::Apply LiveSpriteView::applying(Builder sprite) const {
  QPointer<SpriteHostView> weak = host_;
  return [weak, sprite = std::move(sprite)] {
    // The view may be gone before its feed is: then nothing reads the model.
    if (!weak || !sprite) return;
    weak->update(sprite());
  };
}

}  // namespace tarnwick::render
