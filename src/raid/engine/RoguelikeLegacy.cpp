#include "raid/engine/RoguelikeLegacy.h"

#include <algorithm>
#include <cmath>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RaidDifficulty.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

constexpr int kMaxRank = 4;
constexpr int kMaxRelicRank = 5;

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool isRelicItem(const std::string& id) {
  const auto& items = RelicCatalog::itemsByID();
  auto it = items.find(id);
  return it != items.end() && it->second.slot == ItemSlot::relic;
}

bool isKnownItem(const std::string& id) { return RelicCatalog::itemsByID().contains(id); }

}  // namespace

// ---------------------------------------------------------- hero record

std::optional<int> HeroRunRecord::highestCleared() const {
  int64_t top = -1;
  if (lastMet)
    for (const auto& met : *lastMet) top = std::max(top, met.difficulty);
  if (nemeses)
    for (const auto& nemesis : *nemeses) top = std::max(top, nemesis.difficulty);
  const int64_t d = top - 1;  // meeting foes at a rank implies the rank below was cleared
  const int64_t c = clearedDifficulty.value_or(-1);
  int64_t value = std::max(c, d);
  if (!level && clears > 0) value = std::max<int64_t>(value, 0);
  if (value < 0) return std::nullopt;
  return static_cast<int>(std::min<int64_t>(value, kMaxRank));
}

int64_t HeroRunRecord::clearsAtRank(int rank) const {
  if (clearsByRank && rank >= 0 && static_cast<std::size_t>(rank) < clearsByRank->size())
    return (*clearsByRank)[static_cast<std::size_t>(rank)];
  auto highest = highestCleared();
  return highest && *highest >= rank ? 1 : 0;
}

int64_t HeroRunRecord::effectiveLevel() const {
  if (level) return *level;
  return clears > 0 ? 60 : 1;
}

std::vector<int> HeroRunRecord::unlockedDifficulties() const {
  const int h = highestCleared().value_or(-1);
  const int64_t L = effectiveLevel();
  std::vector<int> out;
  for (const RaidDifficulty& difficulty : RaidDifficulty::all())
    if (difficulty.rank <= h + 1 && L >= difficulty.bandStart()) out.push_back(difficulty.rank);
  return out;
}

std::optional<std::string> HeroRunRecord::requirementText(int rank) const {
  std::vector<std::string> parts;
  auto highest = highestCleared();
  if (rank >= 1 && (!highest || *highest < rank - 1))
    parts.push_back("clear " + std::string(RaidDifficulty(rank - 1).name()));
  const int64_t start = RaidDifficulty(rank).bandStart();
  if (effectiveLevel() < start) parts.push_back("reach level " + std::to_string(start));
  if (parts.empty()) return std::nullopt;
  std::string text = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) text += " and " + parts[i];
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::optional<std::string> HeroRunRecord::pickDungeonBoss(int rank, double roll) const {
  const std::vector<std::string> all = RaidDifficulty(rank).dungeonBossNames();
  std::vector<std::string> fresh;
  for (const auto& name : all)
    if (!bossesMet || !contains(*bossesMet, name)) fresh.push_back(name);
  if (fresh.empty()) fresh = all;
  if (fresh.empty()) return std::nullopt;
  double r = std::isfinite(roll) ? roll : 0.0;
  r = r <= 0 ? 0.0 : std::min(r, 0.999999);
  const std::size_t n = fresh.size();
  const auto index = std::min(n - 1, static_cast<std::size_t>(std::floor(static_cast<double>(n) * r)));
  return fresh[index];
}

std::vector<std::string> HeroRunRecord::nemesisNames(int rank) const {
  std::vector<std::string> out;
  if (!nemeses) return out;
  for (auto it = nemeses->rbegin(); it != nemeses->rend(); ++it)
    if (it->difficulty == rank) out.push_back(it->name);
  return out;
}

std::vector<std::string> HeroRunRecord::recentFoes(int rank) const {
  std::vector<std::string> out;
  if (!lastMet) return out;
  const std::vector<std::string> nemesisList = nemesisNames(rank);
  for (const auto& met : *lastMet) {
    if (met.difficulty != rank) continue;
    for (const auto& name : met.names)
      if (!contains(nemesisList, name)) out.push_back(name);
    break;
  }
  return out;
}

void HeroRunRecord::record(const RoguelikeRun& run) {
  using Phase = RoguelikeRun::Phase;
  const bool cleared = run.phase == Phase::cleared;

  bestDepth = std::max(bestDepth, run.level);
  runs = saturatingAdd(runs, 1);
  foesSlain = saturatingAdd(foesSlain, run.wins);

  // Before the clear is counted, so that an old record counts its earlier
  // clears as classic ones.
  if (!run.difficultyStored && cleared && run.length == RunLength::full)
    classicClears = saturatingAdd(classicClears ? *classicClears : (!level ? clears : 0), 1);
  if (cleared) clears = saturatingAdd(clears, 1);
  if (!run.difficultyStored) return;

  const int rank = run.difficultyStored->rank;
  int64_t c = -1;
  if (clearedDifficulty) {
    c = *clearedDifficulty;
  } else if (auto highest = highestCleared()) {
    clearedDifficulty = *highest;
    c = *highest;
  }

  if (cleared) {
    std::vector<int64_t> counts;
    for (int r = 0; r <= kMaxRank; ++r) counts.push_back(clearsAtRank(r));
    auto& atRank = counts[static_cast<std::size_t>(rank)];
    atRank = saturatingAdd(atRank, 1);
    clearsByRank = counts;
  }

  level = run.level;
  xp = run.xp;

  std::vector<Nemesis> list = nemeses.value_or(std::vector<Nemesis>{});
  if (run.avengedStored)
    std::erase_if(list, [&](const Nemesis& n) { return n.difficulty == rank && contains(*run.avengedStored, n.name); });
  if (run.phase == Phase::dead && run.foe && run.foe->name != run.dungeonBossStored) {
    const std::string& name = run.foe->name;
    std::erase_if(list, [&](const Nemesis& n) { return n.difficulty == rank && n.name == name; });
    list.push_back(Nemesis{name, rank});
    const auto atRank = std::count_if(list.begin(), list.end(), [&](const Nemesis& n) { return n.difficulty == rank; });
    if (atRank >= 4) {
      auto oldest = std::find_if(list.begin(), list.end(), [&](const Nemesis& n) { return n.difficulty == rank; });
      const Nemesis drop = *oldest;
      std::erase(list, drop);
    }
  }
  if (list.empty()) nemeses.reset(); else nemeses = list;

  std::vector<LastMet> met;
  if (lastMet)
    for (const auto& entry : *lastMet)
      if (entry.difficulty != rank) met.push_back(entry);
  met.push_back(LastMet{rank, run.metNames});
  lastMet = met;

  std::optional<std::string> boss;
  if (cleared) {
    clearedDifficulty = std::max<int64_t>(c, rank);
    boss = run.dungeonBossStored;
  } else if (run.dungeonBossStored && run.foe && run.foe->name == *run.dungeonBossStored) {
    boss = run.dungeonBossStored;
  }
  if (!boss) return;

  std::vector<std::string> bosses = bossesMet.value_or(std::vector<std::string>{});
  std::erase(bosses, *boss);
  bosses.push_back(*boss);
  const std::vector<std::string> cycle = RaidDifficulty(rank).dungeonBossNames();
  const bool allMet = std::all_of(cycle.begin(), cycle.end(), [&](const std::string& n) { return contains(bosses, n); });
  if (allMet)
    std::erase_if(bosses, [&](const std::string& n) { return n != *boss && contains(cycle, n); });
  bossesMet = bosses;
}

// --------------------------------------------------------------- legacy

HeroRunRecord RoguelikeLegacy::heroRecord(const std::string& heroID) const {
  if (heroRecords)
    if (auto it = heroRecords->find(heroID); it != heroRecords->end()) return it->second;
  return HeroRunRecord{};
}

void RoguelikeLegacy::concludeRun(const RoguelikeRun& run) {
  using Phase = RoguelikeRun::Phase;
  if (run.length == RunLength::test) return;

  HeroRunRecord record = heroRecord(run.heroID);
  record.record(run);
  if (!heroRecords) heroRecords.emplace();
  (*heroRecords)[run.heroID] = record;

  runs = saturatingAdd(runs, 1);
  foesSlain = saturatingAdd(foesSlain, run.wins);
  bestDepth = std::max(bestDepth, run.level);

  if (run.petFoundStored)
    if (auto pet = raidPetFromRawValue(*run.petFoundStored)) adoptPet(*pet);

  if ((run.phase == Phase::dead || run.phase == Phase::cleared) && run.heirloomFoundID &&
      run.ringID == run.heirloomFoundID) {
    const std::string& id = *run.heirloomFoundID;
    unlockRelic(id);
    int rank = 0;
    if (run.heirloomLedger && run.heirloomLedger->ranks)
      if (auto it = run.heirloomLedger->ranks->find(id); it != run.heirloomLedger->ranks->end()) rank = it->second;
    if (rank > 0) {
      if (!relicRanks) relicRanks.emplace();
      int& kept = (*relicRanks)[id];
      kept = std::max(kept, std::min(rank, kMaxRelicRank));
    }
  }

  if (run.phase == Phase::cleared) retirements = saturatingAdd(retirements.value_or(0), 1);
}

std::vector<RaidPet> RoguelikeLegacy::pets() const {
  std::vector<RaidPet> out;
  if (!petIDs) return out;
  for (const auto& id : *petIDs)
    if (auto pet = raidPetFromRawValue(id)) out.push_back(*pet);
  return out;
}

std::optional<RaidPet> RoguelikeLegacy::chosenPet() const {
  if (!petChoice) return std::nullopt;
  auto pet = raidPetFromRawValue(*petChoice);
  if (!pet || !petIDs || !contains(*petIDs, *petChoice)) return std::nullopt;
  return pet;
}

void RoguelikeLegacy::adoptPet(RaidPet pet) {
  const std::string id(rawValue(pet));
  if (petIDs && contains(*petIDs, id)) return;
  if (!petIDs) petIDs.emplace();
  petIDs->push_back(id);
  if (!petChoice) petChoice = id;
}

void RoguelikeLegacy::choosePet(std::optional<RaidPet> pet) {
  if (!pet) {
    petChoice.reset();
    return;
  }
  const std::string id(rawValue(*pet));
  if (petIDs && contains(*petIDs, id)) petChoice = id;
}

void RoguelikeLegacy::selectRelic(const std::optional<std::string>& id, ItemSlot slot) {
  if (slot != ItemSlot::relic) return;
  if (!id) {
    ringID.reset();
    return;
  }
  if (contains(unlockedIDs, *id) && isRelicItem(*id)) ringID = *id;
}

void RoguelikeLegacy::unlockRelic(const std::string& id) {
  if (!isRelicItem(id) || contains(unlockedIDs, id)) return;
  unlockedIDs.push_back(id);
  if (!ringID) ringID = id;
}

void RoguelikeLegacy::claimOfferedRelic(const std::string& id) {
  if (!contains(offeredIDs, id) || !isKnownItem(id)) return;
  if (!contains(unlockedIDs, id)) unlockedIDs.push_back(id);
  offeredIDs.clear();
  while (queuedOffers && !queuedOffers->empty()) {
    std::vector<std::string> batch = queuedOffers->front();
    queuedOffers->erase(queuedOffers->begin());
    std::erase(batch, id);
    if (!batch.empty()) {
      offeredIDs = std::move(batch);
      break;
    }
  }
  if (isRelicItem(id) && !ringID) ringID = id;
}

// ----------------------------------------------------------------- JSON

void toJson(Json& out, const HeroRunRecord::Nemesis& nemesis) {
  JsonObjectBuilder(out).field("name", nemesis.name).field("difficulty", nemesis.difficulty);
}
bool fromJson(const Json& in, HeroRunRecord::Nemesis& nemesis, JsonDecoder& d) {
  return d.object(in) && d.required(in, "name", nemesis.name) && d.required(in, "difficulty", nemesis.difficulty);
}

void toJson(Json& out, const HeroRunRecord::LastMet& met) {
  JsonObjectBuilder(out).field("difficulty", met.difficulty).field("names", met.names);
}
bool fromJson(const Json& in, HeroRunRecord::LastMet& met, JsonDecoder& d) {
  return d.object(in) && d.required(in, "difficulty", met.difficulty) && d.required(in, "names", met.names);
}

void toJson(Json& out, const HeroRunRecord& r) {
  JsonObjectBuilder(out)
      .field("bestDepth", r.bestDepth)
      .field("runs", r.runs)
      .field("foesSlain", r.foesSlain)
      .field("clears", r.clears)
      .optional("level", r.level)
      .optional("xp", r.xp)
      .optional("clearedDifficulty", r.clearedDifficulty)
      .optional("bossesMet", r.bossesMet)
      .optional("nemeses", r.nemeses)
      .optional("clearsByRank", r.clearsByRank)
      .optional("classicClears", r.classicClears)
      .optional("lastMet", r.lastMet);
}
bool fromJson(const Json& in, HeroRunRecord& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "bestDepth", r.bestDepth) && d.required(in, "runs", r.runs) &&
         d.required(in, "foesSlain", r.foesSlain) && d.required(in, "clears", r.clears) &&
         d.optional(in, "level", r.level) && d.optional(in, "xp", r.xp) &&
         d.optional(in, "clearedDifficulty", r.clearedDifficulty) && d.optional(in, "bossesMet", r.bossesMet) &&
         d.optional(in, "nemeses", r.nemeses) && d.optional(in, "clearsByRank", r.clearsByRank) &&
         d.optional(in, "classicClears", r.classicClears) && d.optional(in, "lastMet", r.lastMet);
}

void toJson(Json& out, const RoguelikeLegacy& l) {
  JsonObjectBuilder(out)
      .field("unlockedIDs", l.unlockedIDs)
      .optional("relicRanks", l.relicRanks)
      .optional("trinketID", l.trinketID)
      .optional("ringID", l.ringID)
      .field("bestDepth", l.bestDepth)
      .field("runs", l.runs)
      .optional("retirements", l.retirements)
      .field("foesSlain", l.foesSlain)
      .optional("heroRecords", l.heroRecords)
      .field("offeredIDs", l.offeredIDs)
      .optional("queuedOffers", l.queuedOffers)
      .optional("petIDs", l.petIDs)
      .optional("petChoice", l.petChoice);
}
bool fromJson(const Json& in, RoguelikeLegacy& l, JsonDecoder& d) {
  return d.object(in) && d.required(in, "unlockedIDs", l.unlockedIDs) && d.optional(in, "relicRanks", l.relicRanks) &&
         d.optional(in, "trinketID", l.trinketID) && d.optional(in, "ringID", l.ringID) &&
         d.required(in, "bestDepth", l.bestDepth) && d.required(in, "runs", l.runs) &&
         d.optional(in, "retirements", l.retirements) && d.required(in, "foesSlain", l.foesSlain) &&
         d.optional(in, "heroRecords", l.heroRecords) && d.required(in, "offeredIDs", l.offeredIDs) &&
         d.optional(in, "queuedOffers", l.queuedOffers) && d.optional(in, "petIDs", l.petIDs) &&
         d.optional(in, "petChoice", l.petChoice);
}

}  // namespace tarnwick
