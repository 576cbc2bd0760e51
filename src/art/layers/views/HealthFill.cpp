#include "art/layers/views/HealthFill.h"

#include "art/layers/views/BossHealth.h"

namespace tarnwick::render {

HealthFillView::HealthFillView(LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent), feed_(true, &timing.scheduler) {
  rootLayer().addSublayer(bar_.layer());
}

void HealthFillView::setFraction(double share) {
  bar_.setFraction(share, {static_cast<double>(width()), static_cast<double>(height())});
}

void HealthFillView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  bar_.layout({static_cast<double>(width()), static_cast<double>(height())});
}

HealthFill::HealthFill(GameViewModel& vm, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new HealthFillView(timing), parent) {
  QPointer<HealthFillView> weak = view();
  view()->feed().set(
      [&vm, weak] {
        if (!weak) return;
        const BossHealth boss = shownBossHealth(vm);
        weak->setFraction(layers::healthShare(boss.current, boss.maximum));
      },
      false);
}

}  // namespace tarnwick::render
