// The combat effects over the fight: `CombatEffectsHostView` hosts the
// pooled burst, banner and number layers (see CombatEffects.h) and is fed
// straight from the model's hit list; its owner `CombatEffectsView` is what
// the battle screen places over its fight scene.
//
// The wrapper makes its view once without binding the feed; each
// `refresh(clearance)` from the battle screen (a new header height, say)
// hands the feed a new closure, run on the next turn, which reads the
// reduce-motion switch anew. Its destruction clears the feed.
//
//   auto* effects = new CombatEffectsView(vm, scene);
//   effects->refresh(headerHeight > 0 ? std::optional(headerHeight + 24) : std::nullopt);
#pragma once

#include <optional>

#include "art/layers/CombatEffects.h"
#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/EffectImages.h"
#include "art/render/LayerHostView.h"
#include "support/Date.h"

namespace tarnwick {
class GameViewModel;
struct FightStage;
}  // namespace tarnwick

namespace tarnwick::render {

class CombatEffectsHostView final : public LayerHostView {
 public:
  // Hit ages come from `wallClock` (the model's), layer times from the
  // timing's media clock.
  CombatEffectsHostView(WallClock wallClock, LiveTiming timing = {}, QWidget* parent = nullptr);

  layers::ModelFeed& feed() { return feed_; }
  const layers::CombatEffects& effects() const { return effects_; }

  // Shows the new hits of the model; `stage` was read by the caller first.
  void apply(GameViewModel& vm, const FightStage& stage, std::optional<double> clearance, bool reduceMotion);

 private:
  layers::ModelFeed feed_;
  EffectImages images_;
  layers::CombatEffects effects_;
};

class CombatEffectsView final : public LiveViewWrapper<CombatEffectsHostView> {
 public:
  explicit CombatEffectsView(GameViewModel& vm, QWidget* parent = nullptr, LiveTiming timing = {});

  // A new apply closure for this clearance and the current reduce-motion
  // switch, run on the next turn.
  void refresh(std::optional<double> clearance);

 private:
  GameViewModel& vm_;
};

// What the effects read of a fight stage.
layers::EffectsStage effectsStage(const FightStage& stage);

}  // namespace tarnwick::render
