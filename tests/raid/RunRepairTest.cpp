#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "support/NumberFormat.h"

namespace tarnwick {
namespace {

constexpr std::string_view kRealm = "forgotten-catacomb";

// Draws that repeat, so that refills can be checked.
RoguelikeRun::UnitDraw steadyDraws() {
  auto k = std::make_shared<int>(0);
  return [k] { return std::fmod(0.37 * ++*k, 1.0); };
}

Json offerJson(std::string name, const char* threat = "standard", Json reward = {{"none", Json::object()}}) {
  return {{"name", std::move(name)}, {"level", 3},      {"threat", threat},
          {"realmID", kRealm},       {"reward", reward}, {"revealed", false}};
}

// Known foes of the realm's weakest band, the band of the fixture's offers.
const std::vector<std::string>& bandFoes() {
  static const std::vector<std::string> foes = RoguelikeDungeon::named(kRealm).foesForTier(1);
  return foes;
}

// A stored knight fighting at level 3 in the realm, with `changes` laid over
// it (a null removes a key).
Json runJson(const Json& changes = Json::object()) {
  Json run = {{"heroID", "knight"},  {"length", "full"},   {"startedAt", 12.5},
              {"realmIDs", {kRealm}}, {"realmOffers", Json::array()}, {"offeredRealmIDs", Json::array()},
              {"phase", "fighting"},  {"level", 3},        {"xp", 0},
              {"offers", Json::array()}, {"offersMade", 1}, {"enemyHP", 50},
              {"enemyMaxHP", 100},    {"health", 80},      {"idleSeconds", 0},
              {"boons", Json::array()}, {"lootIDs", Json::array()}, {"news", Json::array()},
              {"wins", 0},            {"hits", 0},         {"metNames", Json::array()},
              {"lastStandUsed", false}, {"recentApps", Json::array()}, {"healthCurve", 3},
              {"fightStartLevel", 3}, {"foe", offerJson(bandFoes().at(0))}};
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    if (it.value().is_null()) {
      run.erase(it.key());
    } else {
      run[it.key()] = it.value();
    }
  }
  return run;
}

RoguelikeRun decoded(const Json& json) {
  RoguelikeRun run;
  JsonDecoder d;
  EXPECT_TRUE(fromJson(json, run, d)) << json.dump();
  return run;
}

RoguelikeRun repaired(const Json& changes) { return RoguelikeRun::migrate(decoded(runJson(changes)), steadyDraws()); }

std::string firstOfSlot(ItemSlot slot) {
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == slot) return id;
  return {};
}

// A retired id whose replacement sits in `slot`, with that replacement.
std::optional<std::pair<std::string, std::string>> renamedInto(ItemSlot slot) {
  const auto& items = RelicCatalog::itemsByID();
  for (const auto& [old, renamed] : RelicCatalog::renamedIDs())
    if (auto it = items.find(renamed); it != items.end() && it->second.slot == slot) return std::pair{old, renamed};
  return std::nullopt;
}

// The foe health the current curve gives the fixture's foe at level 3.
double curveHealth(const RoguelikeRun& run) {
  return roundHalfAwayFromZero(run.foe->maxHealth(run.length) * levelCurve(3).relative);
}

TEST(RunRepairTest, FoeHealthIsBroughtToTheCurrentCurve) {
  const double q = curveHealth(decoded(runJson()));
  ASSERT_GT(q, 2);
  ASSERT_NE(q, 100);
  struct Case {
    const char* label;
    Json changes;
    double hp;
    double maxHP;
  };
  const Case cases[] = {
      {"curve 2, half health", {{"healthCurve", 2}}, roundHalfAwayFromZero(q / 2), q},
      {"no curve", {{"healthCurve", nullptr}}, roundHalfAwayFromZero(q / 2), q},
      {"a sliver left stays alive", {{"healthCurve", 1}, {"enemyHP", 20}, {"enemyMaxHP", 100 * q}}, 1, q},
      {"a felled foe stays felled", {{"healthCurve", 2}, {"enemyHP", 0}}, 0, q},
      {"current curve untouched", Json::object(), 50, 100},
      {"not fighting", {{"healthCurve", 2}, {"phase", "looting"}}, 50, 100},
      {"no maximum", {{"healthCurve", 2}, {"enemyHP", 0}, {"enemyMaxHP", 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const RoguelikeRun run = repaired(c.changes);
    EXPECT_EQ(run.enemyHP, c.hp);
    EXPECT_EQ(run.enemyMaxHP, c.maxHP);
  }
  EXPECT_EQ(repaired({{"healthCurve", 2}}).healthCurve, 3);
  EXPECT_EQ(repaired({{"healthCurve", 2}, {"phase", "looting"}}).healthCurve, 2);

  // A fight begun at another level is measured at that level.
  const RoguelikeRun later = repaired({{"healthCurve", 2}, {"level", 9}});
  EXPECT_EQ(later.enemyMaxHP, q);
  const RoguelikeRun fromNine = repaired({{"healthCurve", 2}, {"fightStartLevel", 9}});
  EXPECT_NE(fromNine.enemyMaxHP, q);

  // A fight start far beyond any level never leaves a number JSON cannot hold.
  const RoguelikeRun huge = repaired({{"healthCurve", 2}, {"fightStartLevel", INT64_MAX}});
  EXPECT_TRUE(std::isfinite(huge.enemyMaxHP));
  EXPECT_TRUE(encodeJsonText(huge));
}

TEST(RunRepairTest, OffersKeepTwoDistinctCatalogueFoesWithLoot) {
  const auto& band = bandFoes();
  ASSERT_GE(band.size(), 3u);
  const Json boon = {{"kind", "fury"}, {"rank", 2}};
  const RoguelikeRun run = repaired(
      {{"phase", "choosingFoe"},
       {"offers",
        {offerJson(band[0]), offerJson(band[0], "elite", {{"boon", {{"_0", boon}}}}), offerJson("Nobody At All")}}});
  ASSERT_EQ(run.offers.size(), 2u);
  EXPECT_EQ(run.offers[0].name, band[0]);
  EXPECT_NE(run.offers[1].name, band[0]);
  EXPECT_NE(std::find(band.begin(), band.end(), run.offers[1].name), band.end());
  EXPECT_EQ(run.offers[0].reward, FoeReward::loot(1));
  EXPECT_EQ(run.offers[1].reward, FoeReward::lootAndBoon(1, Boon{BoonKind::fury, 2}));
  EXPECT_EQ(run.offers[1].level, 3);
  EXPECT_EQ(run.offers[1].threat, FoeThreat::elite);

  struct Case {
    const char* label;
    Json offer;
    FoeReward reward;
  };
  const Case rewards[] = {
      {"elite without a reward takes the rule's boon", offerJson(band[1], "elite"),
       FoeReward::lootAndBoon(1, Boon{BoonKind::might, 2})},
      {"guardian's loot is a tier up", offerJson(band[1], "guardian"), FoeReward::loot(2)},
      {"loot is kept", offerJson(band[1], "standard", {{"loot", {{"tier", 3}}}}), FoeReward::loot(3)},
  };
  for (const Case& c : rewards) {
    SCOPED_TRACE(c.label);
    const RoguelikeRun one = repaired({{"phase", "looting"}, {"offers", {c.offer}}});
    ASSERT_EQ(one.offers.size(), 1u);
    EXPECT_EQ(one.offers[0].reward, c.reward);
  }

  // A name the catalogue lacks becomes one of the band.
  const RoguelikeRun unknown = repaired({{"phase", "looting"}, {"offers", {offerJson("Nobody At All")}}});
  EXPECT_NE(std::find(band.begin(), band.end(), unknown.offers[0].name), band.end());
}

TEST(RunRepairTest, WorldEventTagStaysOnlyOnTheFoeBeingFought) {
  const Json tag = {{"id", "ev-7"}, {"endsAt", 5000}};
  Json eventFoe = offerJson(bandFoes().at(0), "guardian");
  eventFoe["worldEvent"] = tag;

  // A relaunch mid-fight: the fight can still be settled or withdrawn, and
  // its health is the event's own, never rescaled by the offer's curve.
  const RoguelikeRun fight =
      repaired({{"foe", eventFoe}, {"healthCurve", 2}, {"enemyHP", 400000}, {"enemyMaxHP", 900000}});
  ASSERT_TRUE(fight.foe && fight.foe->worldEvent);
  EXPECT_EQ(fight.foe->worldEvent->id, "ev-7");
  EXPECT_TRUE(fight.isFightingWorldEventFoe());
  EXPECT_EQ(fight.enemyHP, 400000);
  EXPECT_EQ(fight.enemyMaxHP, 900000);

  // Offers, and the foe of a fight that is over, lose the tag.
  const RoguelikeRun choosing = repaired({{"phase", "choosingFoe"}, {"offers", {eventFoe}}});
  EXPECT_FALSE(choosing.offers.at(0).worldEvent);
  EXPECT_FALSE(repaired({{"phase", "looting"}, {"foe", eventFoe}}).foe->worldEvent);
}

TEST(RunRepairTest, WornSlotsFollowTheCatalogue) {
  const std::string trinket = firstOfSlot(ItemSlot::trinket);
  const std::string relic = firstOfSlot(ItemSlot::relic);
  const std::string weapon = firstOfSlot(ItemSlot::weapon);
  ASSERT_FALSE(trinket.empty() || relic.empty() || weapon.empty());
  std::string otherTrinket;
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == ItemSlot::trinket && id != trinket) otherTrinket = id;

  struct Case {
    const char* label;
    Json changes;
    std::optional<std::string> ring;
    std::optional<std::string> trinket;
  };
  const Case cases[] = {
      {"a trinket in the ring slot moves to a free trinket slot", {{"ringID", trinket}}, std::nullopt, trinket},
      {"an occupied trinket slot keeps its trinket", {{"ringID", trinket}, {"trinketID", otherTrinket}}, std::nullopt,
       otherTrinket},
      {"a relic in the trinket slot frees it", {{"ringID", trinket}, {"trinketID", relic}}, std::nullopt, trinket},
      {"a weapon in the ring slot goes", {{"ringID", weapon}}, std::nullopt, std::nullopt},
      {"an unknown ring stays", {{"ringID", "lost-ring"}, {"trinketID", "lost-trinket"}}, "lost-ring", std::nullopt},
      {"a relic stays", {{"ringID", relic}, {"trinketID", trinket}}, relic, trinket},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const RoguelikeRun run = repaired(c.changes);
    EXPECT_EQ(run.ringID, c.ring);
    EXPECT_EQ(run.trinketID, c.trinket);
  }

  // A retired relic id worn is renamed and stays worn.
  const auto pair = renamedInto(ItemSlot::relic);
  ASSERT_TRUE(pair);
  EXPECT_EQ(repaired({{"ringID", pair->first}}).ringID, pair->second);
}

TEST(RunRepairTest, RetiredIdsAreRenamedAndRepeatsDropped) {
  const auto pair = renamedInto(ItemSlot::relic);
  ASSERT_TRUE(pair);
  const auto& [old, renamed] = *pair;
  const RoguelikeRun run =
      repaired({{"phase", "looting"},
                {"lootIDs", {old, "plain", renamed, "plain"}},
                {"heirloomOffers", {renamed, old}},
                {"heirloomFoundID", old},
                {"heirloomLedger", {{"owned", {old, renamed}}, {"ranks", {{old, 2}, {renamed, 4}}}}}});
  EXPECT_EQ(run.lootIDs, (std::vector<std::string>{renamed, "plain"}));
  EXPECT_EQ(run.heirloomOffers, std::vector<std::string>{renamed});
  EXPECT_EQ(run.heirloomFoundID, renamed);
  ASSERT_TRUE(run.heirloomLedger);
  EXPECT_EQ(run.heirloomLedger->owned, std::vector<std::string>{renamed});
  EXPECT_EQ(run.heirloomLedger->ranks, (std::map<std::string, int>{{renamed, 4}}));
}

TEST(RunRepairTest, HealthAndBarrierAreClamped) {
  const RoguelikeRun fresh = decoded(runJson());
  const double top = fresh.unroundedMaxHealth();
  EXPECT_EQ(repaired({{"health", 1e9}}).health, top);
  EXPECT_EQ(repaired({{"health", -5}}).health, 0);
  EXPECT_EQ(repaired({{"health", 80}}).health, std::min(80.0, top));

  // A difficulty raises the ceiling with the level.
  const Json hardRun = {{"health", 1e9}, {"difficultyStored", 1}, {"level", 11}};
  const RoguelikeRun hard = repaired(hardRun);
  EXPECT_EQ(hard.health, decoded(runJson(hardRun)).unroundedMaxHealth());
  EXPECT_GT(hard.health, top * 1.3);

  // Barrier exists only in a fight, within what the gear can hold.
  EXPECT_EQ(repaired(Json::object()).barrierStored, 0.0);
  EXPECT_EQ(repaired({{"barrierStored", 40}}).barrierStored, 0.0);  // no barrier gear worn
  EXPECT_EQ(repaired({{"barrierStored", 40}, {"phase", "looting"}}).barrierStored, std::nullopt);

  std::optional<RoguelikeRun> shielded;
  for (const auto& [id, item] : RelicCatalog::itemsByID()) {
    RoguelikeRun probe = decoded(runJson());
    probe.wearItem(item);
    if (probe.barrierCapacity() > 0) {
      shielded = probe;
      break;
    }
  }
  ASSERT_TRUE(shielded);
  const double capacity = shielded->barrierCapacity();
  for (const double stored : {-3.0, capacity / 2, capacity * 5, std::numeric_limits<double>::quiet_NaN()}) {
    RoguelikeRun run = *shielded;
    run.barrierStored = stored;
    const double expected = std::isnan(stored) ? 0 : std::clamp(stored, 0.0, capacity);
    EXPECT_EQ(RoguelikeRun::migrate(run, steadyDraws()).barrierStored, expected) << stored;
  }
}

TEST(RunRepairTest, FightClocksHoldAtMostOneIntervalAndTheBlowScaleOnlyInAnEventFight) {
  std::optional<RaidPet> striker;
  for (RaidPet pet : allRaidPets())
    if (attack(pet)) {
      striker = pet;
      break;
    }
  ASSERT_TRUE(striker);
  const Json pet = {{"petStored", rawValue(*striker)}};
  const double blowInterval = decoded(runJson()).blowClockInterval();
  const double petInterval = attack(*striker)->interval;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  struct Case {
    const char* label;
    std::optional<double> blowClock, petClock;
    std::optional<double> blowAfter, petAfter;
  };
  const Case cases[] = {
      {"within an interval", 1.5, 2.0, 1.5, 2.0},
      {"a blow clock of years", 1e8, std::nullopt, blowInterval, std::nullopt},
      {"clocks at the double's end", 1e308, 1.7e308, blowInterval, petInterval},
      {"negative", -1e308, -4.0, 0.0, 0.0},
      {"not a number", kNaN, kNaN, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RoguelikeRun run = decoded(runJson(pet));
    run.blowClock = c.blowClock;
    run.petClock = c.petClock;
    const RoguelikeRun out = RoguelikeRun::migrate(run, steadyDraws());
    EXPECT_EQ(out.blowClock, c.blowAfter);
    EXPECT_EQ(out.petClock, c.petAfter);
  }
  // Without a pet that strikes, its clock means nothing and goes.
  EXPECT_EQ(repaired({{"petClock", 3}}).petClock, std::nullopt);

  // The blow scale is a finite factor above 0, and only while a world-event
  // foe is fought.
  Json eventFoe = offerJson(bandFoes().at(0), "guardian");
  eventFoe["worldEvent"] = {{"id", "ev-1"}, {"endsAt", 99999}};
  EXPECT_EQ(repaired({{"foe", eventFoe}, {"partyBlowScale", 0.5}}).partyBlowScale, 0.5);
  EXPECT_EQ(repaired({{"partyBlowScale", 0.5}}).partyBlowScale, std::nullopt);
  for (const double scale : {0.0, -2.0, kNaN, std::numeric_limits<double>::infinity()}) {
    RoguelikeRun run = decoded(runJson({{"foe", eventFoe}}));
    run.partyBlowScale = scale;
    EXPECT_EQ(RoguelikeRun::migrate(run, steadyDraws()).partyBlowScale, std::nullopt) << scale;
  }
}

TEST(RunRepairTest, MetNamesAndAppSwitchesAreCleaned) {
  const std::string known = bandFoes().at(1);
  const RoguelikeRun run = repaired({{"metNames", {"Nobody At All", known, "Another Stranger"}},
                                     {"swapApp", "Mail"},
                                     {"recentApps", {"Mail", "Notes"}}});
  EXPECT_EQ(run.metNames, std::vector<std::string>{known});
  EXPECT_EQ(run.swapApp, std::nullopt);
  EXPECT_TRUE(run.recentApps.empty());
}

TEST(RunRepairTest, ShortRealmOffersAreRefilledWithRealmsNotRecentlyOffered) {
  const auto& all = RoguelikeDungeon::all();
  ASSERT_EQ(all.size(), 20u);
  // Seventeen offered: the first of them is no longer recent, the other
  // sixteen are. What is left: realms 0 and 17 ... 19, less the current one.
  std::vector<std::string> offered;
  for (std::size_t i = 0; i < 17; ++i) offered.push_back(all[i].id);
  const Json base = {{"phase", "choosingRealm"},
                     {"realmIDs", {all[19].id}},
                     {"realmOffers", {all[18].id}},
                     {"offeredRealmIDs", offered}};
  const RoguelikeRun run = repaired(base);
  ASSERT_EQ(run.realmOffers.size(), 3u);
  EXPECT_EQ(run.realmOffers[0], all[18].id);
  const std::vector<std::string> allowed = {all[0].id, all[17].id};
  for (std::size_t i = 1; i < 3; ++i) EXPECT_NE(std::find(allowed.begin(), allowed.end(), run.realmOffers[i]), allowed.end());
  EXPECT_NE(run.realmOffers[1], run.realmOffers[2]);
  ASSERT_EQ(run.offeredRealmIDs.size(), 19u);
  EXPECT_EQ(run.offeredRealmIDs[17], run.realmOffers[1]);
  EXPECT_EQ(run.offeredRealmIDs[18], run.realmOffers[2]);

  // Three offers, or a run with a difficulty, are left as they are.
  Json full = base;
  full["realmOffers"] = {all[18].id, all[17].id, all[0].id};
  EXPECT_EQ(repaired(full).realmOffers.size(), 3u);
  Json ranked = base;
  ranked["difficultyStored"] = 0;
  EXPECT_EQ(repaired(ranked).realmOffers, std::vector<std::string>{all[18].id});
}

TEST(RunRepairTest, LoneStandardOfferOrNoOfferGetsAFreshPair) {
  const auto& band = bandFoes();
  struct Case {
    const char* label;
    Json offers;
    int64_t offersMade;
    std::size_t count;
    int64_t offersMadeAfter;
  };
  const Case cases[] = {
      {"lone standard foe", {offerJson(band[0])}, 4, 2, 4},
      {"none made yet", {offerJson(band[0])}, 0, 2, 1},
      {"no offer left", Json::array(), 4, 2, 4},
      {"no offer drawn yet", Json::array(), 0, 2, 1},
      {"lone guardian kept", {offerJson(band[0], "guardian")}, 4, 1, 4},
      {"a pair kept", {offerJson(band[0]), offerJson(band[1], "elite")}, 4, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const RoguelikeRun run = repaired({{"phase", "choosingFoe"}, {"offers", c.offers}, {"offersMade", c.offersMade}});
    ASSERT_EQ(run.offers.size(), c.count);
    EXPECT_EQ(run.offersMade, c.offersMadeAfter);
    if (c.count == 2) {
      EXPECT_EQ(run.offers[0].threat, FoeThreat::standard);
      EXPECT_NE(run.offers[1].threat, FoeThreat::standard);
    }
  }

  // Counters beyond any played run are never walked: no refill, no hang.
  const RoguelikeRun wild =
      repaired({{"phase", "choosingFoe"}, {"offers", {offerJson(band[0])}}, {"wins", INT64_MAX}, {"offersMade", INT64_MAX}});
  EXPECT_EQ(wild.offers.size(), 1u);
  EXPECT_EQ(wild.offersMade, INT64_MAX);
}

TEST(RunRepairTest, WrittenRepairedRunReloadsEqualAndNeedsNoFurtherRepair) {
  const auto pair = renamedInto(ItemSlot::relic);
  ASSERT_TRUE(pair);
  const Json stored[] = {
      runJson({{"healthCurve", 2}, {"health", 1e9}, {"ringID", pair->first}, {"swapApp", "Mail"}}),
      runJson({{"phase", "choosingFoe"}, {"offers", {offerJson("Nobody At All"), offerJson(bandFoes()[0], "elite")}}}),
      runJson({{"phase", "choosingRealm"}, {"realmOffers", {"haunted-moor"}}, {"metNames", {"Nobody At All"}}}),
      runJson({{"phase", "looting"}, {"lootIDs", {pair->first, pair->second}}, {"barrierStored", 9}}),
  };
  for (const Json& json : stored) {
    SCOPED_TRACE(json.dump());
    const RoguelikeRun run = RoguelikeRun::migrate(decoded(json), steadyDraws());
    const auto text = encodeJsonText(run);
    ASSERT_TRUE(text);
    const auto reloaded = decodeJsonText<RoguelikeRun>(*text);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(*reloaded, run);
    EXPECT_EQ(RoguelikeRun::migrate(*reloaded, steadyDraws()), run);
  }
}

}  // namespace
}  // namespace tarnwick
