#include "model/SavedGame.h"

namespace tarnwick {

namespace {

std::vector<std::string> asArray(const std::set<std::string>& set) { return {set.begin(), set.end()}; }

std::optional<std::vector<std::string>> asArray(const std::optional<std::set<std::string>>& set) {
  if (!set) return std::nullopt;
  return asArray(*set);
}

}  // namespace

void toJson(Json& out, const ClassicHeroRecord& r) {
  JsonObjectBuilder(out).field("best", r.best).field("clears", r.clears).field("slain", r.slain);
}

bool fromJson(const Json& in, ClassicHeroRecord& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "best", r.best) && d.required(in, "clears", r.clears) &&
         d.required(in, "slain", r.slain);
}

void toJson(Json& out, const SavedGame& g) {
  JsonObjectBuilder(out)
      .field("version", g.version)
      .field("gold", g.gold)
      .field("bossLevel", g.bossLevel)
      .field("bossCurrentHP", g.bossCurrentHP)
      .optional("bossMaxHP", g.bossMaxHP)
      .field("purchasedWeaponIDs", asArray(g.purchasedWeaponIDs))
      .field("equippedWeaponName", g.equippedWeaponName)
      .optional("totalAttacks", g.totalAttacks)
      .optional("unlockedAchievementIDs", asArray(g.unlockedAchievementIDs))
      .optional("lifetimeKeyCounts", g.lifetimeKeyCounts)
      .optional("lifetimeWritingPresses", g.lifetimeWritingPresses)
      .optional("missions", g.missions)
      .optional("encounterNames", g.encounterNames)
      .optional("classicHero", g.classicHero)
      .optional("classicHeroes", g.classicHeroes)
      .optional("classicRecords", g.classicRecords)
      .optional("classicTest", g.classicTest)
      .optional("classicStartedAt", g.classicStartedAt)
      .optional("classicEndedAt", g.classicEndedAt);
}

bool fromJson(const Json& in, SavedGame& g, JsonDecoder& d) {
  std::vector<std::string> purchased;
  std::optional<std::vector<std::string>> unlocked;
  if (!(d.object(in) && d.required(in, "version", g.version) && d.required(in, "gold", g.gold) &&
        d.required(in, "bossLevel", g.bossLevel) && d.required(in, "bossCurrentHP", g.bossCurrentHP) &&
        d.optional(in, "bossMaxHP", g.bossMaxHP) && d.required(in, "purchasedWeaponIDs", purchased) &&
        d.required(in, "equippedWeaponName", g.equippedWeaponName) && d.optional(in, "totalAttacks", g.totalAttacks) &&
        d.optional(in, "unlockedAchievementIDs", unlocked) && d.optional(in, "lifetimeKeyCounts", g.lifetimeKeyCounts) &&
        d.optional(in, "lifetimeWritingPresses", g.lifetimeWritingPresses) && d.optional(in, "missions", g.missions) &&
        d.optional(in, "encounterNames", g.encounterNames) && d.optional(in, "classicHero", g.classicHero) &&
        d.optional(in, "classicHeroes", g.classicHeroes) && d.optional(in, "classicRecords", g.classicRecords) &&
        d.optional(in, "classicTest", g.classicTest) && d.optional(in, "classicStartedAt", g.classicStartedAt) &&
        d.optional(in, "classicEndedAt", g.classicEndedAt)))
    return false;
  g.purchasedWeaponIDs = std::set<std::string>(purchased.begin(), purchased.end());
  if (unlocked) g.unlockedAchievementIDs = std::set<std::string>(unlocked->begin(), unlocked->end());
  return true;
}

}  // namespace tarnwick
