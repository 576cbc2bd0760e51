// Small value records the game model hands to the screens, and the notices
// and onboarding records it keeps. All are plain values compared field by
// field. (The front-window record lives with the away detection, in
// model/senses/FrontWindow.h.)
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "art/scenery/BossRank.h"
#include "art/sprites/BossPose.h"
#include "art/sprites/HeroPose.h"
#include "raid/pets/RaidPets.h"
#include "raid/rules/FoeOffer.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

// What the current fight shows; rebuilt by the model, read by the screens.
struct FightStage {
  int level = 1;
  std::string name;
  std::optional<std::string> nextBossName;
  std::optional<std::string> dungeonID;
  std::string heroID = "knight";
  std::optional<RaidPet> pet;
  bool isBoss = false;
  bool isDungeonBoss = false;
  std::optional<FoeOffer> foe;
  double skillWard = 0;
  bool foeFrenzied = false;
  bool foeMending = false;
  BossRank bossRank = BossRank::none;
  std::optional<std::string> fightKey;
  std::optional<std::string> realmLine;

  friend bool operator==(const FightStage&, const FightStage&) = default;
};

// The card shown after a realm's guardian falls.
struct BossFall {
  std::string name;
  int level = 0;
  std::string realmID;
  int realmNumber = 0;
  int realmCount = 0;
  bool isPrologue = false;
  friend bool operator==(const BossFall&, const BossFall&) = default;
};

// The card shown when a pet is found.
struct PetFind {
  RaidPet pet = RaidPet::blackCat;
  std::string guardedBy;
  std::string realmID;
  std::string heroName;
  bool walksAlong = false;
  int owned = 0;
  friend bool operator==(const PetFind&, const PetFind&) = default;
};

// A classic kill the player has not acknowledged yet.
struct BossDefeatNotice {
  std::int64_t level = 0;
  std::string name;
  std::int64_t gold = 0;
  friend bool operator==(const BossDefeatNotice&, const BossDefeatNotice&) = default;
};
void toJson(Json& out, const BossDefeatNotice& notice);
bool fromJson(const Json& in, BossDefeatNotice& notice, JsonDecoder& d);

// The five onboarding milestones; each name is also its key and the tail of
// its analytics event.
enum class OnboardingMilestone { firstLaunch, permissionGranted, firstBackgroundKey, firstKill, firstRunCompleted };
std::string_view onboardingMilestoneName(OnboardingMilestone milestone);

// When each milestone was first reached.
struct OnboardingMetrics {
  std::map<std::string, Date> reached;

  // Records the milestone at `date` unless it is already recorded; true when
  // it was recorded now.
  bool record(OnboardingMilestone milestone, Date date);

  friend bool operator==(const OnboardingMetrics&, const OnboardingMetrics&) = default;
};
void toJson(Json& out, const OnboardingMetrics& metrics);
bool fromJson(const Json& in, OnboardingMetrics& metrics, JsonDecoder& d);

}  // namespace tarnwick
