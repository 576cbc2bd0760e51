// The player's switches: each assignment stores the switch (when the model
// has a store) and runs its follow-up, whether or not the value changed.

#include "model/GameViewModel.h"
#include "support/Analytics.h"

namespace tarnwick {

GameViewModel& SettingsState::self() { return static_cast<GameViewModel&>(*this); }

void SettingsState::persistSwitch(std::string_view key, bool value) {
  if (PreferencesStore* store = self().saveDefaults) store->setBool(key, value);
}

void SettingsState::installSettingsHooks() {
  combatSoundsEnabled.setDidSet([this](bool) {
    persistSwitch(kSoundsKey, combatSoundsEnabled.peek());
    // Turning sounds off silences the cue in flight.
    if (!combatSoundsEnabled.peek()) self().stopCombatCue();
  });
  chimesEnabled.setDidSet([this](bool) { persistSwitch(kChimesKey, chimesEnabled.peek()); });
  damageNumbersEnabled.setDidSet([this](bool) { persistSwitch(kDamageNumbersKey, damageNumbersEnabled.peek()); });
  hitEffectsEnabled.setDidSet([this](bool) { persistSwitch(kHitEffectsKey, hitEffectsEnabled.peek()); });
  treasureShimmerEnabled.setDidSet([this](bool) {
    persistSwitch(kTreasureShimmerKey, treasureShimmerEnabled.peek());
    // Turning it back on waits for the next treasure.
    if (!treasureShimmerEnabled.peek()) self().stopTreasureShimmer();
  });
  autoBuyWeaponsEnabled.setDidSet([this](bool) {
    persistSwitch(kAutoBuyWeaponsKey, autoBuyWeaponsEnabled.peek());
    if (autoBuyWeaponsEnabled.peek()) self().autoBuyWeapons();
  });
  analyticsEnabled.setDidSet([this](bool) { Analytics::setEnabled(analyticsEnabled.peek()); });
}

namespace {
// Switches that default to on read anything but a stored Bool as on; those
// that default to off take the store's own Bool reading.
bool readSwitch(PreferencesStore* store, std::string_view key, bool fallback) {
  return store ? store->boolOr(key, fallback) : fallback;
}
}  // namespace

void SettingsState::readBackTreasureShimmer() {
  treasureShimmerEnabled.set(readSwitch(self().saveDefaults, kTreasureShimmerKey, true));
}

void SettingsState::readBackFeedbackSwitches() {
  PreferencesStore* store = self().saveDefaults;
  combatSoundsEnabled.set(readSwitch(store, kSoundsKey, false));
  chimesEnabled.set(readSwitch(store, kChimesKey, true));
  damageNumbersEnabled.set(readSwitch(store, kDamageNumbersKey, true));
  hitEffectsEnabled.set(readSwitch(store, kHitEffectsKey, true));
}

void SettingsState::readBackAutoBuy() {
  autoBuyWeaponsEnabled.set(readSwitch(self().saveDefaults, kAutoBuyWeaponsKey, false));
}

}  // namespace tarnwick
