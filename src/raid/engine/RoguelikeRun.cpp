#include "raid/engine/RoguelikeRun.h"

#include <utility>

namespace tarnwick {

namespace {

constexpr EnumName<RoguelikeRun::Phase> kPhaseNames[] = {
    {RoguelikeRun::Phase::choosingRealm, "choosingRealm"},
    {RoguelikeRun::Phase::choosingFoe, "choosingFoe"},
    {RoguelikeRun::Phase::fighting, "fighting"},
    {RoguelikeRun::Phase::looting, "looting"},
    {RoguelikeRun::Phase::dead, "dead"},
    {RoguelikeRun::Phase::cleared, "cleared"},
};

// A foe offer as a stored run holds it. The offer's own reader refuses an
// unknown threat; inside a run such an offer is a guardian, so a run saved by
// a release with more threats still loads.
struct StoredOffer {
  FoeOffer offer;
};

void toJson(Json& out, const StoredOffer& stored) { toJson(out, stored.offer); }

bool fromJson(const Json& in, StoredOffer& stored, JsonDecoder& d) {
  if (in.is_object()) {
    const auto threat = in.find("threat");
    if (threat != in.end() && threat->is_string() &&
        !foeThreatFromRawValue(threat->get_ref<const std::string&>())) {
      Json known = in;
      known["threat"] = std::string(rawValue(FoeThreat::guardian));
      return d.value(known, stored.offer);
    }
  }
  return d.value(in, stored.offer);
}

std::vector<FoeOffer> unwrap(std::vector<StoredOffer>&& stored) {
  std::vector<FoeOffer> offers;
  offers.reserve(stored.size());
  for (StoredOffer& s : stored) offers.push_back(std::move(s.offer));
  return offers;
}

}  // namespace

std::string_view RoguelikeRun::phaseName(Phase phase) { return enumToName<Phase>(kPhaseNames, phase); }

RoguelikeRun::Phase RoguelikeRun::phaseFromStored(std::string_view text) {
  if (text == "retired") return Phase::cleared;
  return enumFromName<Phase>(kPhaseNames, text).value_or(Phase::dead);
}

bool operator==(const RoguelikeRun& a, const RoguelikeRun& b) {
  // In declared order; the class state (fields 37-56) sits between
  // `lastStandUsed` and `heroGear`.
  return a.heroID == b.heroID && a.length == b.length && a.startedAt == b.startedAt && a.realmIDs == b.realmIDs &&
         a.realmOffers == b.realmOffers && a.offeredRealmIDs == b.offeredRealmIDs && a.phase == b.phase &&
         a.level == b.level && a.xp == b.xp && a.offers == b.offers && a.offersMade == b.offersMade &&
         a.foe == b.foe && a.enemyHP == b.enemyHP && a.enemyMaxHP == b.enemyMaxHP && a.health == b.health &&
         a.barrierStored == b.barrierStored && a.blowClock == b.blowClock && a.petClock == b.petClock &&
         a.partyBlowScale == b.partyBlowScale && a.eventPendingOffers == b.eventPendingOffers &&
         a.eventContributionStored == b.eventContributionStored && a.worldEventMetID == b.worldEventMetID &&
         a.resolveShaken == b.resolveShaken && a.idleSeconds == b.idleSeconds && a.weaponID == b.weaponID &&
         a.armorID == b.armorID && a.gearID == b.gearID && a.trinketID == b.trinketID && a.ringID == b.ringID &&
         a.boons == b.boons && a.lootIDs == b.lootIDs && a.passedLoot == b.passedLoot && a.news == b.news &&
         a.wins == b.wins && a.hits == b.hits && a.metNames == b.metNames && a.lastStandUsed == b.lastStandUsed &&
         static_cast<const HeroClassState&>(a) == static_cast<const HeroClassState&>(b) &&
         a.heroGear == b.heroGear && a.heirloomOffers == b.heirloomOffers &&
         a.heirloomFoundID == b.heirloomFoundID && a.heirloomLedger == b.heirloomLedger &&
         a.relicWinStored == b.relicWinStored && a.petStored == b.petStored && a.petDropStored == b.petDropStored &&
         a.petWinStored == b.petWinStored && a.petFoundStored == b.petFoundStored &&
         a.petFindAcknowledgedStored == b.petFindAcknowledgedStored && a.fightStrokes == b.fightStrokes &&
         a.fightXP == b.fightXP && a.fightStartLevel == b.fightStartLevel && a.healthCurve == b.healthCurve &&
         a.recapStored == b.recapStored && a.prologueStored == b.prologueStored && a.pastPace == b.pastPace &&
         a.slainStored == b.slainStored && a.fightPace == b.fightPace && a.difficultyStored == b.difficultyStored &&
         a.realmsStored == b.realmsStored && a.climbStored == b.climbStored &&
         a.dungeonBossStored == b.dungeonBossStored && a.nemesesStored == b.nemesesStored &&
         a.avengedStored == b.avengedStored && a.staleStored == b.staleStored && a.foeSeedStored == b.foeSeedStored &&
         a.gearQualityStored == b.gearQualityStored && a.lootQualityStored == b.lootQualityStored &&
         a.lootUpgradeStored == b.lootUpgradeStored && a.lootUpgradesStored == b.lootUpgradesStored;
}

void toJson(Json& out, const RoguelikeRun& run) {
  JsonObjectBuilder fields(out);
  fields.field("heroID", run.heroID)
      .field("length", run.length)
      .field("startedAt", run.startedAt)
      .field("realmIDs", run.realmIDs)
      .field("realmOffers", run.realmOffers)
      .field("offeredRealmIDs", run.offeredRealmIDs)
      .field("phase", run.phase)
      .field("level", run.level)
      .field("xp", run.xp)
      .field("offers", run.offers)
      .field("offersMade", run.offersMade)
      .optional("foe", run.foe)
      .field("enemyHP", run.enemyHP)
      .field("enemyMaxHP", run.enemyMaxHP)
      .field("health", run.health)
      .optional("barrierStored", run.barrierStored)
      .optional("blowClock", run.blowClock)
      .optional("petClock", run.petClock)
      .optional("partyBlowScale", run.partyBlowScale)
      .optional("eventPendingOffers", run.eventPendingOffers)
      .optional("eventContributionStored", run.eventContributionStored)
      .optional("worldEventMetID", run.worldEventMetID)
      .optional("resolveShaken", run.resolveShaken)
      .field("idleSeconds", run.idleSeconds)
      .optional("weaponID", run.weaponID)
      .optional("armorID", run.armorID)
      .optional("gearID", run.gearID)
      .optional("trinketID", run.trinketID)
      .optional("ringID", run.ringID)
      .field("boons", run.boons)
      .field("lootIDs", run.lootIDs)
      .optional("passedLoot", run.passedLoot)
      .field("news", run.news)
      .field("wins", run.wins)
      .field("hits", run.hits)
      .field("metNames", run.metNames)
      .field("lastStandUsed", run.lastStandUsed);
  writeClassStateFields(fields, run);
  fields.optional("heroGear", run.heroGear)
      .optional("heirloomOffers", run.heirloomOffers)
      .optional("heirloomFoundID", run.heirloomFoundID)
      .optional("heirloomLedger", run.heirloomLedger)
      .optional("relicWinStored", run.relicWinStored)
      .optional("petStored", run.petStored)
      .optional("petDropStored", run.petDropStored)
      .optional("petWinStored", run.petWinStored)
      .optional("petFoundStored", run.petFoundStored)
      .optional("petFindAcknowledgedStored", run.petFindAcknowledgedStored)
      .optional("fightStrokes", run.fightStrokes)
      .optional("fightXP", run.fightXP)
      .optional("fightStartLevel", run.fightStartLevel)
      .optional("healthCurve", run.healthCurve)
      .optional("recapStored", run.recapStored)
      .optional("prologueStored", run.prologueStored)
      .optional("pastPace", run.pastPace)
      .optional("slainStored", run.slainStored)
      .optional("fightPace", run.fightPace)
      .optional("difficultyStored", run.difficultyStored)
      .optional("realmsStored", run.realmsStored)
      .optional("climbStored", run.climbStored)
      .optional("dungeonBossStored", run.dungeonBossStored)
      .optional("nemesesStored", run.nemesesStored)
      .optional("avengedStored", run.avengedStored)
      .optional("staleStored", run.staleStored)
      .optional("foeSeedStored", run.foeSeedStored)
      .optional("gearQualityStored", run.gearQualityStored)
      .optional("lootQualityStored", run.lootQualityStored)
      .optional("lootUpgradeStored", run.lootUpgradeStored)
      .optional("lootUpgradesStored", run.lootUpgradesStored);
}

bool fromJson(const Json& in, RoguelikeRun& run, JsonDecoder& d) {
  std::vector<StoredOffer> offers;
  std::optional<StoredOffer> foe;
  std::optional<std::vector<StoredOffer>> pending;
  const bool ok =
      d.object(in) && d.required(in, "heroID", run.heroID) && d.required(in, "length", run.length) &&
      d.required(in, "startedAt", run.startedAt) && d.required(in, "realmIDs", run.realmIDs) &&
      d.required(in, "realmOffers", run.realmOffers) && d.required(in, "offeredRealmIDs", run.offeredRealmIDs) &&
      d.required(in, "phase", run.phase) && d.required(in, "level", run.level) && d.required(in, "xp", run.xp) &&
      d.required(in, "offers", offers) && d.required(in, "offersMade", run.offersMade) &&
      d.optional(in, "foe", foe) && d.required(in, "enemyHP", run.enemyHP) &&
      d.required(in, "enemyMaxHP", run.enemyMaxHP) && d.required(in, "health", run.health) &&
      d.optional(in, "barrierStored", run.barrierStored) && d.optional(in, "blowClock", run.blowClock) &&
      d.optional(in, "petClock", run.petClock) && d.optional(in, "partyBlowScale", run.partyBlowScale) &&
      d.optional(in, "eventPendingOffers", pending) &&
      d.optional(in, "eventContributionStored", run.eventContributionStored) &&
      d.optional(in, "worldEventMetID", run.worldEventMetID) && d.optional(in, "resolveShaken", run.resolveShaken) &&
      d.required(in, "idleSeconds", run.idleSeconds) && d.optional(in, "weaponID", run.weaponID) &&
      d.optional(in, "armorID", run.armorID) && d.optional(in, "gearID", run.gearID) &&
      d.optional(in, "trinketID", run.trinketID) && d.optional(in, "ringID", run.ringID) &&
      d.required(in, "boons", run.boons) && d.required(in, "lootIDs", run.lootIDs) &&
      d.optional(in, "passedLoot", run.passedLoot) && d.required(in, "news", run.news) &&
      d.required(in, "wins", run.wins) && d.required(in, "hits", run.hits) &&
      d.required(in, "metNames", run.metNames) && d.required(in, "lastStandUsed", run.lastStandUsed) &&
      readClassStateFields(in, run, d) && d.optional(in, "heroGear", run.heroGear) &&
      d.optional(in, "heirloomOffers", run.heirloomOffers) && d.optional(in, "heirloomFoundID", run.heirloomFoundID) &&
      d.optional(in, "heirloomLedger", run.heirloomLedger) && d.optional(in, "relicWinStored", run.relicWinStored) &&
      d.optional(in, "petStored", run.petStored) && d.optional(in, "petDropStored", run.petDropStored) &&
      d.optional(in, "petWinStored", run.petWinStored) && d.optional(in, "petFoundStored", run.petFoundStored) &&
      d.optional(in, "petFindAcknowledgedStored", run.petFindAcknowledgedStored) &&
      d.optional(in, "fightStrokes", run.fightStrokes) && d.optional(in, "fightXP", run.fightXP) &&
      d.optional(in, "fightStartLevel", run.fightStartLevel) && d.optional(in, "healthCurve", run.healthCurve) &&
      d.optional(in, "recapStored", run.recapStored) && d.optional(in, "prologueStored", run.prologueStored) &&
      d.optional(in, "pastPace", run.pastPace) && d.optional(in, "slainStored", run.slainStored) &&
      d.optional(in, "fightPace", run.fightPace) && d.optional(in, "difficultyStored", run.difficultyStored) &&
      d.optional(in, "realmsStored", run.realmsStored) && d.optional(in, "climbStored", run.climbStored) &&
      d.optional(in, "dungeonBossStored", run.dungeonBossStored) &&
      d.optional(in, "nemesesStored", run.nemesesStored) && d.optional(in, "avengedStored", run.avengedStored) &&
      d.optional(in, "staleStored", run.staleStored) && d.optional(in, "foeSeedStored", run.foeSeedStored) &&
      d.optional(in, "gearQualityStored", run.gearQualityStored) &&
      d.optional(in, "lootQualityStored", run.lootQualityStored) &&
      d.optional(in, "lootUpgradeStored", run.lootUpgradeStored) &&
      d.optional(in, "lootUpgradesStored", run.lootUpgradesStored);
  if (!ok) return false;
  run.offers = unwrap(std::move(offers));
  run.foe = foe ? std::optional(std::move(foe->offer)) : std::nullopt;
  run.eventPendingOffers = pending ? std::optional(unwrap(std::move(*pending))) : std::nullopt;
  return true;
}

}  // namespace tarnwick
