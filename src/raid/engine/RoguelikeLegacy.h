// What survives a raid run: the relics unlocked for good and their ranks,
// the relic worn into coming runs, lifetime counters, the owned pets and the
// pet choice, the relic vault, and one hero record per hero.
//
// A hero record carries the hero's level and experience from one run with a
// difficulty to the next, decides which difficulty ranks the hero may choose
// and remembers the dungeon bosses met, the nemeses and the foes met last.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "support/Json.h"

namespace tarnwick {

struct HeroRunRecord {
  struct Nemesis {
    std::string name;  // a monster name
    int64_t difficulty = 0;
    friend bool operator==(const Nemesis&, const Nemesis&) = default;
  };
  struct LastMet {
    int64_t difficulty = 0;
    std::vector<std::string> names;  // in meeting order
    friend bool operator==(const LastMet&, const LastMet&) = default;
  };

  int64_t bestDepth = 0;
  int64_t runs = 0;
  int64_t foesSlain = 0;
  int64_t clears = 0;
  std::optional<int64_t> level;  // absent in records written before difficulties
  std::optional<int64_t> xp;
  std::optional<int64_t> clearedDifficulty;  // 0 ... 4
  std::optional<std::vector<std::string>> bossesMet;  // oldest first
  std::optional<std::vector<Nemesis>> nemeses;        // oldest first, at most three per rank
  std::optional<std::vector<int64_t>> clearsByRank;   // ranks 0 ... 4 once written
  std::optional<int64_t> classicClears;
  std::optional<std::vector<LastMet>> lastMet;  // at most one entry per rank

  // Counts a concluded full-length run of this hero.
  void record(const RoguelikeRun& run);

  // The highest cleared rank (0 ... 4), none when no rank is cleared.
  std::optional<int> highestCleared() const;
  int64_t clearsAtRank(int rank) const;
  // The hero's lasting raid level: the recorded one, else 1 for a record
  // written before levels without a clear and 60 with one.
  int64_t effectiveLevel() const;
  // The ranks the hero may choose, ascending.
  std::vector<int> unlockedDifficulties() const;
  // What still locks rank `rank` (0 ... 4), none when it is open:
  // "Clear Nightmare and reach level 120".
  std::optional<std::string> requirementText(int rank) const;
  // The dungeon boss of a new run at `rank` for a roll in 0 ... 1.
  std::optional<std::string> pickDungeonBoss(int rank, double roll) const;
  // The nemeses at `rank`, newest first.
  std::vector<std::string> nemesisNames(int rank) const;
  // The foes met in the last run at `rank`, the rank's nemeses left out.
  std::vector<std::string> recentFoes(int rank) const;

  friend bool operator==(const HeroRunRecord&, const HeroRunRecord&) = default;
};

struct RoguelikeLegacy {
  std::vector<std::string> unlockedIDs;  // in unlock order
  std::optional<std::map<std::string, int>> relicRanks;  // 1 ... 5; missing is rank 0
  std::optional<std::string> trinketID;  // a slot of an earlier release, never set
  std::optional<std::string> ringID;     // the relic worn into coming runs
  int64_t bestDepth = 0;
  int64_t runs = 0;
  std::optional<int64_t> retirements;
  int64_t foesSlain = 0;
  std::optional<std::map<std::string, HeroRunRecord>> heroRecords;
  std::vector<std::string> offeredIDs;
  std::optional<std::vector<std::vector<std::string>>> queuedOffers;
  std::optional<std::vector<std::string>> petIDs;  // raw pet values, adoption order
  std::optional<std::string> petChoice;

  // Counts an ended run; a test run changes nothing, and only a run that
  // died or cleared wearing the relic it found brings that relic home.
  void concludeRun(const RoguelikeRun& run);
  // The hero's record, an empty one when there is none.
  HeroRunRecord heroRecord(const std::string& heroID) const;

  // The owned pets in adoption order, unknown ids skipped.
  std::vector<RaidPet> pets() const;
  // The chosen pet when it is known and owned.
  std::optional<RaidPet> chosenPet() const;
  void adoptPet(RaidPet pet);
  void choosePet(std::optional<RaidPet> pet);

  void selectRelic(const std::optional<std::string>& id, ItemSlot slot);
  void unlockRelic(const std::string& id);
  void claimOfferedRelic(const std::string& id);

  // The load-time repair of a stored legacy: retired relic ids renamed, ids
  // that are not catalogue relics dropped, duplicates removed, ranks kept
  // for unlocked relics only, the old trinket slot emptied and a worn relic
  // that is no longer unlocked taken off.
  static RoguelikeLegacy migrate(RoguelikeLegacy legacy);

  friend bool operator==(const RoguelikeLegacy&, const RoguelikeLegacy&) = default;
};

void toJson(Json& out, const HeroRunRecord::Nemesis& nemesis);
bool fromJson(const Json& in, HeroRunRecord::Nemesis& nemesis, JsonDecoder& d);
void toJson(Json& out, const HeroRunRecord::LastMet& met);
bool fromJson(const Json& in, HeroRunRecord::LastMet& met, JsonDecoder& d);
void toJson(Json& out, const HeroRunRecord& record);
bool fromJson(const Json& in, HeroRunRecord& record, JsonDecoder& d);
void toJson(Json& out, const RoguelikeLegacy& legacy);
bool fromJson(const Json& in, RoguelikeLegacy& legacy, JsonDecoder& d);

}  // namespace tarnwick
