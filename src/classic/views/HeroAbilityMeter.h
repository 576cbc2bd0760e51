// HeroAbilityMeter: the meter a screen places beside the fight for a hero
// kit. A kit with rage shows the barbarian's rage meter and nothing else;
// otherwise the kit's reading now picks the live meter's kind, its width
// (38 points high) and its tooltip; a kit without a meter shows nothing.
#pragma once

#include <QWidget>

#include "classic/AbilityMeterReading.h"
#include "classic/views/AbilityMeterHostView.h"
#include "model/GameViewModel.h"
#include "ui/raid/BarbarianRageMeter.h"

namespace tarnwick::ui {

class HeroAbilityMeter final : public QWidget {
 public:
  template <HeroClassKit K>
  HeroAbilityMeter(const K& kit, GameViewModel& vm, QWidget* parent = nullptr, render::LiveTiming timing = {})
      : QWidget(parent) {
    if (kit.fury()) {
      rage_ = new BarbarianRageMeter(kit, vm, this, timing);
      setFixedSize(rage_->size());
      return;
    }
    const auto reading = AbilityMeterReading::make(kit, vm.missionDate(), true);
    if (!reading) {
      setFixedSize(0, 0);
      return;
    }
    build(vm, *reading, timing);
  }

  BarbarianRageMeter* rageMeter() const { return rage_; }
  render::LiveAbilityMeter* liveMeter() const { return live_; }

 private:
  void build(GameViewModel& vm, const AbilityMeterReading& reading, render::LiveTiming timing);

  BarbarianRageMeter* rage_ = nullptr;
  render::LiveAbilityMeter* live_ = nullptr;
};

}  // namespace tarnwick::ui
