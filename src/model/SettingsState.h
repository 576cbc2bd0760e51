// The player's switches for feedback and automation. Each persisted switch
// writes its preference key on every assignment (changed or not) and then
// runs its follow-up; observers are told only of real changes. The analytics
// switch always lives in the standard preferences, whatever store the model
// was given.
#pragma once

#include <string_view>

#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

inline constexpr std::string_view kSoundsKey = "Mirefold.sounds";
inline constexpr std::string_view kChimesKey = "Mirefold.chimes";
inline constexpr std::string_view kDamageNumbersKey = "Mirefold.damageNumbers";
inline constexpr std::string_view kHitEffectsKey = "Mirefold.hitEffects";
inline constexpr std::string_view kTreasureShimmerKey = "Mirefold.treasureShimmer";
inline constexpr std::string_view kAutoBuyWeaponsKey = "Mirefold.autoBuyWeapons";

class SettingsState {
 public:
  Observable<bool> autoBuyWeaponsEnabled{false};
  Observable<bool> analyticsEnabled{true};
  Observable<bool> combatSoundsEnabled{false};
  Observable<bool> chimesEnabled{true};
  Observable<bool> damageNumbersEnabled{true};
  Observable<bool> hitEffectsEnabled{true};
  Observable<bool> treasureShimmerEnabled{true};

  // Reads the shimmer switch back from the store (through its setter).
  void readBackTreasureShimmer();
  // Reads back sounds, chimes, damage numbers and hit effects, in that order;
  // without a store each takes its default the same way.
  void readBackFeedbackSwitches();
  // Reads the auto-buy switch back last: a stored true runs one pass.
  void readBackAutoBuy();

 protected:
  void installSettingsHooks();

 private:
  GameViewModel& self();
  void persistSwitch(std::string_view key, bool value);
};

}  // namespace tarnwick
