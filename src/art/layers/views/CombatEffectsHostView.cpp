#include "art/layers/views/CombatEffectsHostView.h"

#include <QPointer>

#include "model/GameViewModel.h"

namespace tarnwick::render {

layers::EffectsStage effectsStage(const FightStage& stage) {
  return {.level = stage.level,
          .name = stage.name,
          .inRaid = stage.dungeonID.has_value(),
          .isBoss = stage.isBoss,
          .bossRank = stage.bossRank};
}

CombatEffectsHostView::CombatEffectsHostView(WallClock wallClock, LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent),
      feed_(true, &timing.scheduler),
      effects_(rootLayer(), images_, timing.clock, std::move(wallClock)) {}

void CombatEffectsHostView::apply(GameViewModel& vm, const FightStage& stage, std::optional<double> clearance,
                                  bool reduceMotion) {
  const std::vector<CombatHit>& hits = vm.combatHits.get();
  const layers::CombatEffects::Settings settings{.numbers = vm.damageNumbersEnabled.get(),
                                                 .effects = vm.hitEffectsEnabled.get()};
  effects_.apply(effectsStage(stage), hits, settings, width(), height(), clearance, reduceMotion, backingScale());
}

CombatEffectsView::CombatEffectsView(GameViewModel& vm, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new CombatEffectsHostView(vm.missionDate, timing), parent), vm_(vm) {}

void CombatEffectsView::refresh(std::optional<double> clearance) {
  CombatEffectsHostView* host = view();
  if (!host) return;
  const bool reduceMotion = vm_.reduceMotion && vm_.reduceMotion();
  QPointer<CombatEffectsHostView> weak = host;
  GameViewModel& vm = vm_;
  host->feed().set(
      [&vm, weak, clearance, reduceMotion] {
        // The stage is read before the view is checked, so that a stage
        // change still runs the closure again.
        const FightStage stage = vm.stage.get();
        if (!weak) return;
        weak->apply(vm, stage, clearance, reduceMotion);
      },
      true);
}

}  // namespace tarnwick::render
