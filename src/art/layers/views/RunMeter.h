// RunMeter: the raid hero's health bar (the barrier as its shield segment) or
// experience bar, fed from the model's live run. With no run the bar keeps
// what it showed. It never animates: a change jumps.
#pragma once

#include "art/layers/RunGauges.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/layers/views/MeterFillView.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::render {

class RunMeter final : public LiveViewWrapper<MeterFillView> {
 public:
  using Gauge = layers::RunGauge;

  RunMeter(GameViewModel& vm, Gauge gauge, QWidget* parent = nullptr, LiveTiming timing = {});
  Gauge gauge() const { return gauge_; }

 private:
  Gauge gauge_;
};

}  // namespace tarnwick::render
