// The classic game's saved record, stored as JSON under
// "Mirefold.savedGame.v1" (and "Mirefold.savedGame.test" during a test rush).
//
// The record is the model's own: only saving and loading build or read it.
// The JSON keys are the field names; required fields must be present, and any
// present key of the wrong type fails the whole record. Sets are written as
// arrays (sorted, so the same game always gives the same bytes) and a
// repeated element collapses on reading.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "classic/ClassicHero.h"
#include "model/ClassicHeroRecord.h"
#include "progress/MissionBoard.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

inline constexpr std::string_view kSavedGameKey = "Mirefold.savedGame.v1";
inline constexpr std::string_view kSavedGameTestKey = "Mirefold.savedGame.test";
inline constexpr std::string_view kDeviceIDKey = "Mirefold.leaderboard.deviceID";

struct SavedGame {
  std::int64_t version = 1;
  std::int64_t gold = 0;
  std::int64_t bossLevel = 1;
  double bossCurrentHP = 0;
  std::optional<double> bossMaxHP;
  std::set<std::string> purchasedWeaponIDs;
  std::string equippedWeaponName;  // holds the equipped weapon's id
  std::optional<std::int64_t> totalAttacks;
  std::optional<std::set<std::string>> unlockedAchievementIDs;
  std::optional<std::map<std::string, std::int64_t>> lifetimeKeyCounts;
  std::optional<std::int64_t> lifetimeWritingPresses;
  std::optional<MissionBoard> missions;
  std::optional<std::vector<std::string>> encounterNames;
  std::optional<ClassicHero> classicHero;
  std::optional<bool> classicHeroes;
  std::optional<std::map<std::string, ClassicHeroRecord>> classicRecords;
  std::optional<bool> classicTest;
  std::optional<Date> classicStartedAt;
  std::optional<Date> classicEndedAt;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};
void toJson(Json& out, const SavedGame& game);
bool fromJson(const Json& in, SavedGame& game, JsonDecoder& d);

}  // namespace tarnwick
