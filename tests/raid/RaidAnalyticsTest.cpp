#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "raid/orchestration/RaidAnalytics.h"
#include "support/NumberFormat.h"

namespace tarnwick {
namespace {

using Phase = RoguelikeRun::Phase;
using Plain = nlohmann::json;  // compared without regard to key order

Plain plain(const Json& properties) { return Plain::parse(properties.dump()); }

// 2023-11-14T22:13:20.75Z: a start with a fraction of a second.
const Date kStart = Date::fromUnix(1700000000.75);

// A rank-2 run in its second realm, four fights won, a relic and a pet along.
RoguelikeRun sampleRun() {
  RoguelikeRun run;
  run.heroID = "knight";
  run.startedAt = kStart;
  run.difficultyStored = RaidDifficulty(2);
  run.level = 130;
  run.realmIDs = {"sunken-crypt", "ember-halls"};
  run.wins = 4;
  run.prologueStored = false;
  run.realmsStored = 5;
  run.dungeonBossStored = "Lich King";
  run.ringID = "bastion-lantern";
  run.petStored = "fox";
  run.nemesesStored = std::vector<std::string>{"Goblin", "Orc"};
  run.avengedStored = std::vector<std::string>{"Orc"};
  return run;
}

FoeOffer offer(std::string name, int level, FoeThreat threat, std::string realm = "ember-halls") {
  FoeOffer foe;
  foe.name = std::move(name);
  foe.level = level;
  foe.threat = threat;
  foe.realmID = std::move(realm);
  return foe;
}

const Plain kSampleRunProperties = {
    {"run_id", "1700000000"}, {"hero", "knight"}, {"difficulty", "hell"}, {"hero_level", 130},
    {"realm", "ember-halls"}, {"realm_index", 2}, {"in_prologue", false}, {"wins", 4}};

Plain withRun(Plain extra) {
  Plain out = kSampleRunProperties;
  out.update(extra);
  return out;
}

TEST(RaidAnalyticsTest, CommonRunPropertiesFollowDifficultyAndRealmPath) {
  struct Case {
    const char* what;
    std::optional<int> rank;
    std::optional<bool> prologue;
    std::vector<std::string> realms;
    Plain expected;  // only these keys are checked
  };
  const std::vector<Case> cases = {
      {"no difficulty",
       std::nullopt,
       true,
       {},
       {{"difficulty", "classic"}, {"realm", ""}, {"realm_index", 0}, {"in_prologue", false}}},
      {"rank 2", 2, false, {"a"}, {{"difficulty", "hell"}, {"realm", "a"}, {"realm_index", 1}, {"in_prologue", false}}},
      {"rank 0", 0, false, {"a"}, {{"difficulty", "normal"}}},
      {"prologue, first realm", std::nullopt, true, {"a"}, {{"in_prologue", true}}},
      {"prologue, second realm",
       std::nullopt,
       true,
       {"a", "b"},
       {{"realm", "b"}, {"realm_index", 2}, {"in_prologue", false}}},
      {"prologue absent", std::nullopt, std::nullopt, {"a"}, {{"in_prologue", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoguelikeRun run = sampleRun();
    run.difficultyStored = c.rank ? std::optional(RaidDifficulty(*c.rank)) : std::nullopt;
    run.prologueStored = c.prologue;
    run.realmIDs = c.realms;
    const Plain got = plain(RaidAnalytics::runProperties(run));
    EXPECT_EQ(got.size(), 8u);
    for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(got.at(key), value) << key;
    EXPECT_EQ(got.at("run_id"), "1700000000");
  }
}

TEST(RaidAnalyticsTest, RunStartedGolden) {
  EXPECT_EQ(plain(RaidAnalytics::runStartedProperties(sampleRun())), withRun({{"prologue", false},
                                                                              {"dungeon_boss", "Lich King"},
                                                                              {"relic", "bastion-lantern"},
                                                                              {"pet", "fox"},
                                                                              {"nemeses", 1}}));

  RoguelikeRun bare = sampleRun();
  bare.prologueStored.reset();
  bare.dungeonBossStored.reset();
  bare.ringID.reset();
  bare.petStored = "no-such-pet";
  bare.nemesesStored.reset();
  const Plain got = plain(RaidAnalytics::runStartedProperties(bare));
  EXPECT_EQ(got.at("prologue"), false);
  EXPECT_EQ(got.at("dungeon_boss"), "");
  EXPECT_EQ(got.at("relic"), "");
  EXPECT_EQ(got.at("pet"), "");
  EXPECT_EQ(got.at("nemeses"), 0);
}

TEST(RaidAnalyticsTest, RealmChosenGolden) {
  const std::vector<std::string> two = {"ember-halls", "frost-keep"};
  EXPECT_EQ(plain(RaidAnalytics::realmChosenProperties(sampleRun(), two)),
            withRun({{"offered", {"ember-halls", "frost-keep"}}, {"had_choice", true}}));
  const std::vector<std::string> one = {"ember-halls"};
  EXPECT_EQ(plain(RaidAnalytics::realmChosenProperties(sampleRun(), one)).at("had_choice"), false);
}

TEST(RaidAnalyticsTest, FoeChosenGolden) {
  const std::vector<FoeOffer> offers = {offer("Skeleton", 128, FoeThreat::standard),
                                        offer("Wraith", 133, FoeThreat::elite),
                                        offer("Goblin", 135, FoeThreat::challenge, "sunken-crypt")};
  EXPECT_EQ(plain(RaidAnalytics::foeChosenProperties(sampleRun(), offers, 2)),
            withRun({{"foe", "Goblin"},
                     {"foe_level", 135},
                     {"foe_threat", "challenge"},
                     {"foe_realm", "sunken-crypt"},
                     {"foe_gap", 5},
                     {"foe_nemesis", true},
                     {"foe_dungeon_boss", false},
                     {"offer_index", 2},
                     {"offer_threats", {"standard", "elite", "challenge"}},
                     {"offer_gaps", {-2, 3, 5}},
                     {"took_harder", true}}));
}

TEST(RaidAnalyticsTest, FoeChosenTookHarderOnlyOverAStrictlyLowerOffer) {
  const std::vector<FoeOffer> offers = {offer("Skeleton", 130, FoeThreat::standard),
                                        offer("Wraith", 130, FoeThreat::elite), offer("Ghoul", 140, FoeThreat::elite)};
  EXPECT_EQ(plain(RaidAnalytics::foeChosenProperties(sampleRun(), offers, 1)).at("took_harder"), false);
  EXPECT_EQ(plain(RaidAnalytics::foeChosenProperties(sampleRun(), offers, 2)).at("took_harder"), true);
}

TEST(RaidAnalyticsTest, FoeChosenOutsideTheOffersSendsRunPropertiesOnly) {
  const std::vector<FoeOffer> offers = {offer("Skeleton", 130, FoeThreat::standard)};
  for (int64_t index : {int64_t{-1}, int64_t{1}, int64_t{7}})
    EXPECT_EQ(plain(RaidAnalytics::foeChosenProperties(sampleRun(), offers, index)), kSampleRunProperties) << index;
}

TEST(RaidAnalyticsTest, FoeIsTheDungeonBossOnlyInTheLastRealm) {
  RoguelikeRun run = sampleRun();
  const FoeOffer guardian = offer("Lich King", 170, FoeThreat::guardian);
  EXPECT_EQ(plain(RaidAnalytics::foeProperties(guardian, 130, run)).at("foe_dungeon_boss"), false);
  run.realmIDs = {"a", "b", "c", "d"};
  EXPECT_EQ(plain(RaidAnalytics::foeProperties(guardian, 130, run)).at("foe_dungeon_boss"), true);
}

TEST(RaidAnalyticsTest, LootChosenGolden) {
  RoguelikeRun run = sampleRun();
  run.weaponID = "whetstone-blade";
  const std::vector<std::string> offered = {"bastion-lantern", "whetstone-blade", "no-such-item", "dragonhide-cloak"};
  EXPECT_EQ(plain(RaidAnalytics::lootChosenProperties(run, offered, "whetstone-blade", "ember-knife")),
            withRun({{"offered", {"bastion-lantern", "whetstone-blade", "no-such-item", "dragonhide-cloak"}},
                     {"offered_slots", {"ring", "weapon", "armor"}},
                     {"relic_drop", true},
                     {"tier", 3},
                     {"taken", "whetstone-blade"},
                     {"skipped", false},
                     {"slot", "weapon"},
                     {"taken_tier", 1},
                     {"replaced", "ember-knife"},
                     {"taken_quality", "standard"},
                     {"upgrade", false}}));
}

TEST(RaidAnalyticsTest, LootChosenTakenKeysDependOnWhatIsKnownAndWorn) {
  RoguelikeRun worn = sampleRun();
  worn.weaponID = "whetstone-blade";
  worn.gearQualityStored = std::map<std::string, ItemQuality>{{"weapon", ItemQuality::masterwork}};
  RoguelikeRun notWorn = sampleRun();
  notWorn.weaponID = "ember-knife";
  const std::vector<std::string> offered = {"whetstone-blade"};
  const std::vector<std::string> takenKeys = {"slot", "taken_tier", "replaced", "taken_quality", "upgrade"};

  struct Case {
    const char* what;
    const RoguelikeRun* run;
    std::optional<std::string> taken, replaced;
    Plain expected;                   // checked keys
    std::vector<std::string> absent;  // keys that must be missing
  };
  const std::vector<Case> cases = {
      {"skipped", &worn, std::nullopt, std::nullopt, {{"taken", ""}, {"skipped", true}}, takenKeys},
      {"unknown id", &worn, "no-such-item", std::nullopt, {{"taken", "no-such-item"}, {"skipped", false}}, takenKeys},
      {"upgrade of the worn item",
       &worn,
       "whetstone-blade",
       "whetstone-blade",
       {{"taken_quality", "masterwork"}, {"upgrade", true}, {"replaced", "whetstone-blade"}},
       {}},
      {"slot was empty", &worn, "whetstone-blade", std::nullopt, {{"replaced", ""}, {"upgrade", false}}, {}},
      {"taken but not worn",
       &notWorn,
       "whetstone-blade",
       "ember-knife",
       {{"slot", "weapon"}, {"replaced", "ember-knife"}},
       {"taken_quality", "upgrade"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Plain got = plain(RaidAnalytics::lootChosenProperties(*c.run, offered, c.taken, c.replaced));
    for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(got.at(key), value) << key;
    for (const std::string& key : c.absent) EXPECT_FALSE(got.contains(key)) << key;
  }
}

TEST(RaidAnalyticsTest, LootChosenWithOnlyUnknownIds) {
  const std::vector<std::string> offered = {"no-such-item", "nor-this"};
  const Plain got = plain(RaidAnalytics::lootChosenProperties(sampleRun(), offered, std::nullopt, std::nullopt));
  EXPECT_EQ(got.at("offered"), Plain({"no-such-item", "nor-this"}));
  EXPECT_EQ(got.at("offered_slots"), Plain::array());
  EXPECT_EQ(got.at("relic_drop"), false);
  EXPECT_EQ(got.at("tier"), 0);
}

TEST(RaidAnalyticsTest, FightWonGolden) {
  RoguelikeRun run = sampleRun();
  run.level = 131;
  run.health = run.unroundedMaxHealth() / 2;
  const FoeOffer beaten = offer("Wraith", 133, FoeThreat::elite);
  EXPECT_EQ(plain(RaidAnalytics::fightWonProperties(run, beaten, 130, 125.0, 0.37)),
            Plain(withRun({{"hero_level", 131},
                           {"foe", "Wraith"},
                           {"foe_level", 133},
                           {"foe_threat", "elite"},
                           {"foe_realm", "ember-halls"},
                           {"foe_gap", 3},
                           {"foe_nemesis", false},
                           {"foe_dungeon_boss", false},
                           {"hero_level_before", 130},
                           {"levels_gained", 1},
                           {"health_pct", 50},
                           {"lowest_health_pct", 37},
                           {"fight_minutes", 2.1},
                           {"cleared", false}})));
}

TEST(RaidAnalyticsTest, FightWonOptionalKeysAndTheirBounds) {
  RoguelikeRun run = sampleRun();
  const FoeOffer beaten = offer("Wraith", 133, FoeThreat::elite);
  const Plain none = plain(RaidAnalytics::fightWonProperties(run, beaten, 130, std::nullopt, std::nullopt));
  EXPECT_FALSE(none.contains("fight_minutes"));
  EXPECT_FALSE(none.contains("lowest_health_pct"));

  struct Case {
    double seconds, lowest;
    double minutes;
    int lowestPct;
  };
  for (const Case& c :
       {Case{125, -0.2, 2.1, 0}, Case{-30, 1.5, 0.0, 100}, Case{2, 0.125, 0.0, 13}, Case{33, 0.994, 0.6, 99}}) {
    const Plain got = plain(RaidAnalytics::fightWonProperties(run, beaten, 130, c.seconds, c.lowest));
    EXPECT_EQ(got.at("fight_minutes"), c.minutes) << c.seconds;
    EXPECT_TRUE(got.at("fight_minutes").is_number_float());
    EXPECT_EQ(got.at("lowest_health_pct"), c.lowestPct) << c.lowest;
  }
}

TEST(RaidAnalyticsTest, FightWonHealthShareIsClampedAndCountsTheDifficulty) {
  RoguelikeRun run = sampleRun();
  const FoeOffer beaten = offer("Wraith", 133, FoeThreat::elite);
  auto healthPct = [&](double health) {
    run.health = health;
    return plain(RaidAnalytics::fightWonProperties(run, beaten, 130, std::nullopt, std::nullopt)).at("health_pct");
  };
  const double maximum = run.unroundedMaxHealth();
  EXPECT_GT(maximum, run.baseHealth());  // the level's difficulty factor counts
  EXPECT_EQ(healthPct(maximum), 100);
  EXPECT_EQ(healthPct(maximum * 3), 100);
  EXPECT_EQ(healthPct(-5), 0);
  EXPECT_EQ(healthPct(std::nan("")), 0);
  run.phase = Phase::cleared;
  EXPECT_EQ(plain(RaidAnalytics::fightWonProperties(run, beaten, 130, std::nullopt, std::nullopt)).at("cleared"), true);
}

TEST(RaidAnalyticsTest, RunEndedGoldenForADeath) {
  RoguelikeRun run = sampleRun();
  run.phase = Phase::dead;
  run.foe = offer("Wraith", 133, FoeThreat::elite);
  run.enemyHP = 30;
  run.enemyMaxHP = 120;
  run.lastStandUsed = true;
  run.weaponID = "whetstone-blade";
  run.boons = {Boon{BoonKind::might, 2}, Boon{BoonKind::fury, 1}};
  run.recapStored = RunRecap{1234.5, 7, 99.5, 10.4, RunRecap::Cause::foeBlows, kStart.addingSeconds(125)};
  run.petFoundStored = "no-such-pet";
  run.heirloomFoundID = "heart-of-the-briar";
  Plain expected = withRun({{"foe", "Wraith"},
                            {"foe_level", 133},
                            {"foe_threat", "elite"},
                            {"foe_realm", "ember-halls"},
                            {"foe_gap", 3},
                            {"foe_nemesis", false},
                            {"foe_dungeon_boss", false},
                            {"outcome", "died"},
                            {"phase", "dead"},
                            {"start_level", 120},
                            {"levels_gained", 10},
                            {"full_fights_won", 4},
                            {"full_fights", 12},
                            {"run_minutes", 2.1},
                            {"killer_health_pct", 25},
                            {"last_stand_used", true},
                            {"item_weapon", "whetstone-blade"},
                            {"item_armor", ""},
                            {"item_gear", ""},
                            {"item_trinket", ""},
                            {"item_ring", "bastion-lantern"},
                            {"items", {"whetstone-blade", "bastion-lantern"}},
                            {"boons", {"might-2", "fury-1"}},
                            {"boon_count", 2},
                            {"realms", {"sunken-crypt", "ember-halls"}},
                            {"damage_dealt", 1235},
                            {"critical_hits", 7},
                            {"biggest_hit", 100},
                            {"health_lost", 10},
                            {"relic_found", "heart-of-the-briar"},
                            {"pet_found", ""},
                            {"avenged", 1}});
  // The run's share done is the engine's; here it only has to be a whole percentage of it.
  expected["progress_pct"] = roundToInt64(100 * std::min(run.progress(), 1.0));
  EXPECT_EQ(plain(RaidAnalytics::runEndedProperties(run, 120, kStart.addingSeconds(9999))), expected);
}

TEST(RaidAnalyticsTest, RunEndedOutcomesAndMissingParts) {
  RoguelikeRun looting = sampleRun();
  looting.phase = Phase::looting;
  looting.foe = offer("Wraith", 133, FoeThreat::elite);
  looting.prologueStored = true;
  looting.wins = 2;
  const Plain abandoned = plain(RaidAnalytics::runEndedProperties(looting, 130, kStart.addingSeconds(-50)));
  EXPECT_EQ(abandoned.at("outcome"), "abandoned");
  EXPECT_EQ(abandoned.at("phase"), "looting");
  EXPECT_EQ(abandoned.at("full_fights_won"), 0);
  EXPECT_EQ(abandoned.at("run_minutes"), 0.0);
  EXPECT_FALSE(abandoned.contains("foe"));
  EXPECT_FALSE(abandoned.contains("killer_health_pct"));

  RoguelikeRun dead = sampleRun();
  dead.phase = Phase::dead;
  const Plain noFoe = plain(RaidAnalytics::runEndedProperties(dead, 130, kStart.addingSeconds(185)));
  for (const char* key : {"foe", "foe_gap", "killer_health_pct", "last_stand_used"})
    EXPECT_FALSE(noFoe.contains(key)) << key;
  // No recap: zero totals, minutes up to the time passed in.
  EXPECT_EQ(noFoe.at("run_minutes"), 3.1);
  for (const char* key : {"damage_dealt", "critical_hits", "biggest_hit", "health_lost"})
    EXPECT_EQ(noFoe.at(key), 0) << key;
  EXPECT_EQ(noFoe.at("boons"), Plain::array());
  EXPECT_EQ(noFoe.at("items"), Plain({"bastion-lantern"}));

  RoguelikeRun cleared = sampleRun();
  cleared.phase = Phase::cleared;
  cleared.foe = offer("Lich King", 170, FoeThreat::guardian);
  const Plain won = plain(RaidAnalytics::runEndedProperties(cleared, 130, kStart));
  EXPECT_EQ(won.at("outcome"), "cleared");
  EXPECT_FALSE(won.contains("foe"));

  RoguelikeRun unhurt = sampleRun();
  unhurt.phase = Phase::dead;
  unhurt.foe = offer("Wraith", 133, FoeThreat::elite);
  unhurt.enemyMaxHP = 0.5;
  unhurt.enemyHP = -3;
  EXPECT_EQ(plain(RaidAnalytics::runEndedProperties(unhurt, 130, kStart)).at("killer_health_pct"), 0);
}

}  // namespace
}  // namespace tarnwick
