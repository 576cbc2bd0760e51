#include "art/layers/views/RunMeter.h"

#include "model/GameViewModel.h"

namespace tarnwick::render {

RunMeter::RunMeter(GameViewModel& vm, Gauge gauge, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new MeterFillView(timing), parent), gauge_(gauge) {
  QPointer<MeterFillView> weak = view();
  view()->feed().set(
      [&vm, weak, gauge] {
        const RoguelikeRun* run = vm.liveRun();
        if (!run) return;
        const layers::RunGaugeReading reading = layers::runGaugeReading(*run, gauge);
        if (!weak) return;
        weak->setFill(reading.share, reading.shield, *reading.color);
      },
      false);
}

}  // namespace tarnwick::render
