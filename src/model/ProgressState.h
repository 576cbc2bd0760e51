// The model's operations on the player's progress beside the fights: the
// daily and weekly missions (refresh, claim, counting a classic attack), the
// creature bestiary's records, and the small first-run decisions the
// onboarding and main screens ask for (the leaderboard invitation, the mode
// picker, the first weapon offer, read defeat notices).
//
// The state itself lives with the first-run concern (the board, the ready
// count, the flags) and the raid concern (the bestiary); this concern holds
// only operations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "classic/Weapons.h"

namespace tarnwick {

class GameViewModel;

class ProgressState {
 public:
  // --- missions

  // Rebalances an older board, renews expired periods and recounts, all in
  // one change of the board; saves at once only when something changed.
  void refreshMissions();
  // Pays a finished mission's reward: the board's upkeep, then the claim
  // from the daily period or else the weekly one (only once now has reached
  // both periods' starts). With a reward: gold, "mission_claimed", the
  // auto-buy pass. Saves at once either way; does nothing at all while the
  // new-game confirmation is showing.
  void claimMission(std::string_view missionID);
  // One accepted classic attack: the board's upkeep, then the attack into
  // the daily and the weekly period, in one change. `damage` is the hit
  // points the attack removed; no label for a pointer stroke. Saving is the
  // caller's (the strike schedules it).
  void recordMissionAttack(std::optional<std::string_view> keyLabel, double damage);

  // --- bestiary

  // Notes a creature on stage in the bestiary; writes the bestiary when that
  // changed it. True when it did.
  bool recordCreatureEncounter(std::string_view name, std::string_view biomeID, double hp);
  // Notes a kill of a creature already met; writes the bestiary on a change.
  bool recordCreatureDefeat(std::string_view name);
  // The classic boss on stage, in its level band's biome; nothing outside
  // classic mode, in a classic test, once the rush is complete or while the
  // boss has no hit points left.
  void recordClassicEncounter();

  // --- first-run decisions

  // Whether the leaderboard invitation card may show: an invitation may be
  // offered, no account is required now, the first run is over, it was not
  // dismissed during this launch and at most once before, no raid run is
  // active, and the boss level is above 3.
  bool shouldShowLeaderboardPrompt() const;
  // The card's dismissal: hidden until the next launch; the second
  // dismissal hides it for good.
  void dismissLeaderboardPrompt();
  // The mode picker shows when a mode must be chosen, and during the first
  // run only once the player asked for it.
  bool shouldShowModePicker() const;
  // The first weapon in catalogue order that is not bought, costs at most
  // the gold, and hits harder than the equipped one (0 when the equipped id
  // is unknown).
  std::optional<Weapon> affordableWeaponUpgrade() const;
  // The player has seen the boss-defeat notices.
  void markDefeatsRead();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
