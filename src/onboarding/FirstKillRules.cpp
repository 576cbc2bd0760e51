#include "onboarding/FirstKillRules.h"

#include "leaderboard/LeaderboardGroups.h"
#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "support/NumberFormat.h"

namespace tarnwick::onboarding {

FirstKillInputs FirstKillInputs::of(const GameViewModel& vm) {
  FirstKillInputs in;
  in.keyboardResolved = vm.firstKillKeyboardResolved.get();
  in.keyboardReady = onboarding::keyboardReady(KeyboardSetup::of(vm));
  in.workspacesOn = vm.featureFlags && vm.featureFlags->isOn(FeatureFlag::workspaces);
  if (vm.leaderboardGroups) {
    in.pendingJoinCode = vm.leaderboardGroups->pendingJoinCode.get();
    in.inviteDeferred = vm.leaderboardGroups->inviteDeferred.get();
  }
  return in;
}

bool keyboardReady(const KeyboardSetup& setup) {
  return setup.hasKeyboardAccess && setup.keyboardMonitorRunning && setup.hasVerifiedBackgroundInput;
}

FirstKillBody firstKillBody(const FirstKillInputs& in) {
  if (in.keyboardResolved) {
    const bool invited = in.workspacesOn && in.pendingJoinCode && !in.inviteDeferred;
    return invited ? FirstKillBody::invitation : FirstKillBody::weaponOffer;
  }
  return in.keyboardReady ? FirstKillBody::allSet : FirstKillBody::keyboardRequest;
}

WeaponOffer weaponOffer(const Weapon& offered, double currentDamage, const std::vector<Weapon>& available,
                        std::string_view equippedID, std::int64_t gold) {
  double equippedDamage = 0;
  for (const Weapon& weapon : available) {
    if (weapon.id == equippedID) {
      equippedDamage = weapon.damage;
      break;
    }
  }
  WeaponOffer offer;
  offer.weapon = offered;
  offer.currentDamage = truncateToInt64(currentDamage);
  // In the stated order: what the current damage would be with the offered
  // weapon in place of the equipped one.
  const double withOffered = currentDamage - equippedDamage + offered.damage;
  offer.newDamage = truncateToInt64(withOffered);
  offer.damageText =
      std::to_string(offer.currentDamage) + " \u2192 " + std::to_string(offer.newDamage) + " damage per hit";
  offer.costText = std::to_string(offered.cost);
  offer.costLabel = offer.costText + " gold";
  offer.buyTitle = "Buy " + offered.name;
  offer.goldText = std::to_string(gold) + " to spend";
  return offer;
}

std::optional<WeaponOffer> weaponOffer(const GameViewModel& vm) {
  const std::optional<Weapon> offered = vm.affordableWeaponUpgrade();
  if (!offered) return std::nullopt;
  return weaponOffer(*offered, vm.currentDamage.get(), vm.availableWeapons.get(), vm.equippedWeaponID.get(),
                     vm.gold.get());
}

void buyFirstWeapon(GameViewModel& vm, const Weapon& weapon) {
  vm.buyWeapon(weapon);
  vm.acknowledgeFirstKill();
}

std::string rewardText() { return "+" + std::to_string(kFirstKillReward); }
std::string rewardLabel() { return "Plus " + std::to_string(kFirstKillReward) + " gold"; }

}  // namespace tarnwick::onboarding
