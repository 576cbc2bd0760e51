#include "raid/orchestration/RaidAnalytics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/pets/RaidPets.h"
#include "support/NumberFormat.h"

namespace tarnwick::RaidAnalytics {

namespace {

std::string lowerCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A share as a whole percentage: clamped to 0 ... 1 first, NaN counting as 0.
int64_t percentOf(double share) {
  if (!(share > 0)) return 0;
  return roundToInt64(100 * std::min(share, 1.0));
}

// A pet id as sent: the id of a known pet, else empty.
std::string petName(const std::optional<std::string>& stored) {
  if (!stored) return {};
  auto pet = raidPetFromRawValue(*stored);
  return pet ? std::string(rawValue(*pet)) : std::string();
}

Json stringList(std::span<const std::string> values) {
  Json list = Json::array();
  for (const std::string& v : values) list.push_back(v);
  return list;
}

void mergeInto(Json& target, const Json& source) {
  for (auto it = source.begin(); it != source.end(); ++it) target[it.key()] = it.value();
}

}  // namespace

int64_t healthPercent(const RoguelikeRun& run) {
  const double maximum = run.unroundedMaxHealth();
  const double share = maximum >= 1 ? run.health / maximum : run.health;
  return percentOf(share);
}

double minutesWithOneDecimal(double seconds) {
  return static_cast<double>(roundToInt64(std::max(seconds, 0.0) / 6)) / 10;
}

Json runProperties(const RoguelikeRun& run) {
  Json p = Json::object();
  p["run_id"] = std::to_string(static_cast<int64_t>(std::trunc(run.startedAt.unixSeconds())));
  p["hero"] = run.heroID;
  p["difficulty"] = run.difficultyStored ? lowerCased(run.difficultyStored->name()) : std::string("classic");
  p["hero_level"] = run.level;
  p["realm"] = run.realmIDs.empty() ? std::string() : run.realmIDs.back();
  p["realm_index"] = static_cast<int64_t>(run.realmIDs.size());
  p["in_prologue"] = run.hasPrologue() && run.realmIDs.size() == 1;
  p["wins"] = run.wins;
  return p;
}

Json foeProperties(const FoeOffer& foe, int64_t referenceLevel, const RoguelikeRun& run) {
  const auto nemeses = run.openNemeses();
  Json p = Json::object();
  p["foe"] = foe.name;
  p["foe_level"] = foe.level;
  p["foe_threat"] = std::string(rawValue(foe.threat));
  p["foe_realm"] = foe.realmID;
  p["foe_gap"] = static_cast<int64_t>(foe.level) - referenceLevel;
  p["foe_nemesis"] = std::find(nemeses.begin(), nemeses.end(), foe.name) != nemeses.end();
  p["foe_dungeon_boss"] = run.isDungeonBoss(foe);
  return p;
}

Json runStartedProperties(const RoguelikeRun& run) {
  Json p = runProperties(run);
  p["prologue"] = run.prologueStored.value_or(false);
  p["dungeon_boss"] = run.dungeonBossStored.value_or(std::string());
  p["relic"] = run.ringID.value_or(std::string());
  p["pet"] = petName(run.petStored);
  p["nemeses"] = static_cast<int64_t>(run.openNemeses().size());
  return p;
}

Json realmChosenProperties(const RoguelikeRun& run, std::span<const std::string> offered) {
  Json p = runProperties(run);
  p["offered"] = stringList(offered);
  p["had_choice"] = offered.size() > 1;
  return p;
}

Json foeChosenProperties(const RoguelikeRun& run, std::span<const FoeOffer> offers, int64_t index) {
  Json p = runProperties(run);
  if (index < 0 || index >= static_cast<int64_t>(offers.size())) return p;
  const FoeOffer& chosen = offers[static_cast<std::size_t>(index)];
  mergeInto(p, foeProperties(chosen, run.level, run));
  Json threats = Json::array();
  Json gaps = Json::array();
  bool tookHarder = false;
  for (const FoeOffer& offer : offers) {
    threats.push_back(std::string(rawValue(offer.threat)));
    gaps.push_back(static_cast<int64_t>(offer.level) - run.level);
    if (offer.level < chosen.level) tookHarder = true;
  }
  p["offer_index"] = index;
  p["offer_threats"] = std::move(threats);
  p["offer_gaps"] = std::move(gaps);
  p["took_harder"] = tookHarder;
  return p;
}

Json lootChosenProperties(const RoguelikeRun& run, std::span<const std::string> offered,
                          const std::optional<std::string>& taken, const std::optional<std::string>& replaced) {
  Json p = runProperties(run);
  std::vector<RelicItem> known;
  for (const std::string& id : offered)
    if (auto item = RelicCatalog::item(id)) known.push_back(std::move(*item));
  Json slots = Json::array();
  int tier = 0;
  for (const RelicItem& item : known) {
    slots.push_back(std::string(rawValue(item.slot)));
    tier = std::max(tier, item.tier);
  }
  p["offered"] = stringList(offered);
  p["offered_slots"] = std::move(slots);
  p["relic_drop"] = !known.empty() && known.front().slot == ItemSlot::relic;
  p["tier"] = tier;
  p["taken"] = taken.value_or(std::string());
  p["skipped"] = !taken.has_value();
  if (!taken) return p;
  const auto item = RelicCatalog::item(*taken);
  if (!item) return p;
  p["slot"] = std::string(rawValue(item->slot));
  p["taken_tier"] = item->tier;
  p["replaced"] = replaced.value_or(std::string());
  if (auto worn = run.wornItem(item->slot); worn && worn->id == *taken) {
    p["taken_quality"] = lowerCased(displayName(worn->quality));
    p["upgrade"] = replaced.has_value() && *replaced == *taken;
  }
  return p;
}

Json fightWonProperties(const RoguelikeRun& run, const FoeOffer& beaten, int64_t levelBefore,
                        std::optional<double> fightSeconds, std::optional<double> lowestHealth) {
  Json p = runProperties(run);
  mergeInto(p, foeProperties(beaten, levelBefore, run));
  p["hero_level_before"] = levelBefore;
  p["levels_gained"] = run.level - levelBefore;
  p["health_pct"] = healthPercent(run);
  if (lowestHealth) p["lowest_health_pct"] = percentOf(*lowestHealth);
  if (fightSeconds) p["fight_minutes"] = minutesWithOneDecimal(*fightSeconds);
  p["cleared"] = run.phase == RoguelikeRun::Phase::cleared;
  return p;
}

Json runEndedProperties(const RoguelikeRun& run, int64_t startLevel, Date now) {
  using Phase = RoguelikeRun::Phase;
  Json p = runProperties(run);
  const bool killed = run.phase == Phase::dead && run.foe.has_value();
  if (killed) mergeInto(p, foeProperties(*run.foe, run.level, run));
  const RunRecap recap = run.recapStored.value_or(RunRecap{});

  p["outcome"] = run.phase == Phase::dead ? "died" : (run.phase == Phase::cleared ? "cleared" : "abandoned");
  p["phase"] = std::string(RoguelikeRun::phaseName(run.phase));
  p["start_level"] = startLevel;
  p["levels_gained"] = run.level - startLevel;
  p["full_fights_won"] = std::max<int64_t>(0, run.wins - (run.hasPrologue() ? 3 : 0));
  p["full_fights"] = run.totalFights();
  const double progress = run.progress();
  p["progress_pct"] = progress >= 0 ? roundToInt64(100 * std::min(progress, 1.0)) : int64_t{0};
  const Date end = recap.endedAt.value_or(now);
  p["run_minutes"] = minutesWithOneDecimal(end.secondsSince(run.startedAt));
  if (killed) {
    const double maximum = run.enemyMaxHP;
    p["killer_health_pct"] = percentOf(maximum >= 1 ? run.enemyHP / maximum : run.enemyHP);
    p["last_stand_used"] = run.lastStandUsed;
  }
  const std::array<std::pair<ItemSlot, const std::optional<std::string>*>, 5> worn{{
      {ItemSlot::weapon, &run.weaponID},
      {ItemSlot::armor, &run.armorID},
      {ItemSlot::gear, &run.gearID},
      {ItemSlot::trinket, &run.trinketID},
      {ItemSlot::relic, &run.ringID},
  }};
  for (const auto& [slot, id] : worn) p["item_" + std::string(rawValue(slot))] = id->value_or(std::string());
  p["items"] = stringList(run.wornItemIDs());
  Json boons = Json::array();
  for (const Boon& boon : run.boons)
    boons.push_back(std::string(rawValue(boon.kind)) + "-" + std::to_string(boon.rank));
  p["boons"] = std::move(boons);
  p["boon_count"] = static_cast<int64_t>(run.boons.size());
  p["realms"] = stringList(run.realmIDs);
  p["damage_dealt"] = roundToInt64(recap.damageDealt);
  p["critical_hits"] = recap.criticalHits;
  p["biggest_hit"] = roundToInt64(recap.biggestHit);
  p["health_lost"] = roundToInt64(recap.healthLost);
  p["relic_found"] = run.heirloomFoundID.value_or(std::string());
  p["pet_found"] = petName(run.petFoundStored);
  p["avenged"] = static_cast<int64_t>(run.avengedStored ? run.avengedStored->size() : 0);
  return p;
}

}  // namespace tarnwick::RaidAnalytics
