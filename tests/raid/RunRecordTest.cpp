#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "support/Json.h"
#include "support/Random.h"

namespace tarnwick {
namespace {

// ------------------------------------------------------------ random runs

// Fills every field of a run from a seeded generator, each optional field
// present or absent by a coin flip, so that round trips cover all of them.
class RunMaker {
 public:
  explicit RunMaker(uint64_t seed, bool everyField = false) : random_(seed), everyField_(everyField) {}

  RoguelikeRun make() {
    RoguelikeRun run;
    run.heroID = text();
    run.length = coin() ? RunLength::full : RunLength::test;
    run.startedAt = Date{number() * 1e6};
    run.realmIDs = texts();
    run.realmOffers = texts();
    run.offeredRealmIDs = texts();
    run.phase = static_cast<RoguelikeRun::Phase>(random_.nextModulo(6));
    run.level = integer();
    run.xp = integer();
    run.offers = offers();
    run.offersMade = integer();
    if (coin()) run.foe = offer();
    run.enemyHP = number();
    run.enemyMaxHP = number();
    run.health = number();
    maybe(run.barrierStored, [&] { return number(); });
    maybe(run.blowClock, [&] { return number(); });
    maybe(run.petClock, [&] { return number(); });
    maybe(run.partyBlowScale, [&] { return number(); });
    maybe(run.eventPendingOffers, [&] { return offers(); });
    maybe(run.eventContributionStored, [&] { return number(); });
    maybe(run.worldEventMetID, [&] { return text(); });
    maybe(run.resolveShaken, [&] { return coin(); });
    run.idleSeconds = number();
    maybe(run.weaponID, [&] { return text(); });
    maybe(run.armorID, [&] { return text(); });
    maybe(run.gearID, [&] { return text(); });
    maybe(run.trinketID, [&] { return text(); });
    maybe(run.ringID, [&] { return text(); });
    for (uint64_t i = random_.nextModulo(4); i > 0; --i) run.boons.push_back(boon());
    run.lootIDs = texts();
    maybe(run.passedLoot, [&] { return texts(); });
    run.news = texts();
    run.wins = integer();
    run.hits = integer();
    run.metNames = texts();
    run.lastStandUsed = coin();
    // The class state.
    maybe(run.swapApp, [&] { return text(); });
    maybe(run.swapStrokes, [&] { return integer(); });
    run.recentApps = texts();
    maybe(run.fightSwitches, [&] { return integer(); });
    maybe(run.rageStored, [&] { return number(); });
    maybe(run.resolveStrokes, [&] { return number(); });
    maybe(run.lineStrokes, [&] { return integer(); });
    maybe(run.aimStored, [&] { return number(); });
    maybe(run.lightStored, [&] { return number(); });
    maybe(run.lightAfterDusk, [&] { return coin(); });
    maybe(run.vimMode, [&] { return static_cast<Stances::Mode>(random_.nextModulo(4)); });
    maybe(run.vimOperator, [&] { return text(); });
    maybe(run.vimTextObject, [&] { return coin(); });
    maybe(run.vimCount, [&] { return integer(); });
    maybe(run.vimCommandLine, [&] { return std::string(1, static_cast<char>('a' + random_.nextModulo(26))); });
    maybe(run.vimFlow, [&] { return integer(); });
    maybe(run.vimLastKata, [&] { return number(); });
    maybe(run.vimSelection, [&] { return integer(); });
    maybe(run.heatStored, [&] { return number(); });
    maybe(run.songState, [&] {
      SongState song{coin(), coin(), number(), number(), number(), std::nullopt, number()};
      if (coin()) song.day = integer();
      return song;
    });
    maybe(run.heroGear, [&] { return std::map<std::string, std::string>{{text(), text()}, {text(), text()}}; });
    maybe(run.heirloomOffers, [&] { return texts(); });
    maybe(run.heirloomFoundID, [&] { return text(); });
    maybe(run.heirloomLedger, [&] {
      RelicLedger ledger{texts(), std::nullopt};
      if (coin()) ledger.ranks = std::map<std::string, int>{{text(), static_cast<int>(random_.nextModulo(6))}};
      return ledger;
    });
    maybe(run.relicWinStored, [&] { return integer(); });
    maybe(run.petStored, [&] { return text(); });
    maybe(run.petDropStored, [&] { return text(); });
    maybe(run.petWinStored, [&] { return integer(); });
    maybe(run.petFoundStored, [&] { return text(); });
    maybe(run.petFindAcknowledgedStored, [&] { return coin(); });
    maybe(run.fightStrokes, [&] { return integer(); });
    maybe(run.fightXP, [&] { return number(); });
    maybe(run.fightStartLevel, [&] { return integer(); });
    maybe(run.healthCurve, [&] { return integer(); });
    maybe(run.recapStored, [&] {
      RunRecap recap{number(), integer(), number(), number(), std::nullopt, std::nullopt};
      if (coin()) recap.cause = RunRecap::Cause::foeBlows;
      if (coin()) recap.endedAt = Date{number()};
      return recap;
    });
    maybe(run.prologueStored, [&] { return coin(); });
    maybe(run.pastPace, [&] { return CombatPace{number(), number(), number(), number()}; });
    maybe(run.slainStored, [&] {
      std::vector<SlainFoe> slain;
      for (uint64_t i = random_.nextModulo(3); i > 0; --i) slain.push_back({text(), integer(), threat(), text()});
      return slain;
    });
    maybe(run.fightPace, [&] { return CombatPace{number(), number(), number(), number()}; });
    maybe(run.difficultyStored, [&] { return RaidDifficulty(static_cast<int64_t>(random_.nextModulo(5))); });
    maybe(run.realmsStored, [&] { return integer(); });
    maybe(run.climbStored, [&] { return integer(); });
    maybe(run.dungeonBossStored, [&] { return text(); });
    maybe(run.nemesesStored, [&] { return texts(); });
    maybe(run.avengedStored, [&] { return texts(); });
    maybe(run.staleStored, [&] { return texts(); });
    maybe(run.foeSeedStored, [&] { return number(); });
    maybe(run.gearQualityStored, [&] { return qualities(); });
    maybe(run.lootQualityStored, [&] { return qualities(); });
    maybe(run.lootUpgradeStored, [&] { return text(); });
    maybe(run.lootUpgradesStored, [&] { return texts(); });
    return run;
  }

 private:
  bool coin() { return random_.nextModulo(2) == 1; }
  double number() { return (random_.nextUnit() - 0.3) * 1000; }
  int64_t integer() { return static_cast<int64_t>(random_.next() >> 20) - (int64_t{1} << 42); }
  std::string text() {
    static const char* const kWords[] = {"knight", "Kobold", "scorched-sands", "", "Will-o\u2019-Wisp", "a \"quote\"",
                                         "line\nbreak", "\u00e9t\u00e9"};
    return kWords[random_.nextModulo(8)];
  }
  std::vector<std::string> texts() {
    std::vector<std::string> list;
    for (uint64_t i = random_.nextModulo(4); i > 0; --i) list.push_back(text());
    return list;
  }
  FoeThreat threat() { return allFoeThreats[random_.nextModulo(4)]; }
  Boon boon() { return Boon{allBoonKinds[random_.nextModulo(6)], static_cast<int>(random_.nextModulo(8))}; }
  FoeOffer offer() {
    FoeOffer o;
    o.name = text();
    o.level = static_cast<int>(random_.nextModulo(400)) - 50;
    o.threat = threat();
    o.realmID = text();
    switch (random_.nextModulo(4)) {
      case 0: o.reward = FoeReward::none(); break;
      case 1: o.reward = FoeReward::boon(boon()); break;
      case 2: o.reward = FoeReward::loot(static_cast<int>(random_.nextModulo(4))); break;
      default: o.reward = FoeReward::lootAndBoon(static_cast<int>(random_.nextModulo(4)), boon()); break;
    }
    o.revealed = coin();
    maybe(o.prologue, [&] { return coin(); });
    maybe(o.difficulty, [&] { return static_cast<int>(random_.nextModulo(5)); });
    maybe(o.climbFrom, [&] { return static_cast<int>(random_.nextModulo(300)); });
    maybe(o.worldEvent, [&] { return WorldEventTag{text(), Date{number()}}; });
    return o;
  }
  std::vector<FoeOffer> offers() {
    std::vector<FoeOffer> list;
    for (uint64_t i = random_.nextModulo(3); i > 0; --i) list.push_back(offer());
    return list;
  }
  std::map<std::string, ItemQuality> qualities() {
    return {{"weapon", allItemQualities[random_.nextModulo(5)]}, {"trinket", allItemQualities[random_.nextModulo(5)]}};
  }
  template <class T, class Make>
  void maybe(std::optional<T>& field, Make make) {
    if (everyField_ || coin()) field = make();
  }

  SplitMix64 random_;
  bool everyField_;
};

TEST(RunRecordTest, RandomRunsRoundTripByteStable) {
  RunMaker maker(0x5eed);
  for (int i = 0; i < 300; ++i) {
    const RoguelikeRun run = maker.make();
    const auto text = encodeJsonText(run);
    ASSERT_TRUE(text) << text.error().describe();
    const auto back = decodeJsonText<RoguelikeRun>(*text);
    ASSERT_TRUE(back) << back.error().describe() << "\n" << *text;
    EXPECT_EQ(*back, run) << *text;
    EXPECT_EQ(*encodeJsonText(*back), *text);
  }
}

TEST(RunRecordTest, EightyEightKeysInDeclaredOrder) {
  const std::vector<std::string> declared{
      "heroID", "length", "startedAt", "realmIDs", "realmOffers", "offeredRealmIDs", "phase", "level", "xp",
      "offers", "offersMade", "foe", "enemyHP", "enemyMaxHP", "health", "barrierStored", "blowClock", "petClock",
      "partyBlowScale", "eventPendingOffers", "eventContributionStored", "worldEventMetID", "resolveShaken",
      "idleSeconds", "weaponID", "armorID", "gearID", "trinketID", "ringID", "boons", "lootIDs", "passedLoot", "news",
      "wins", "hits", "metNames", "lastStandUsed", "swapApp", "swapStrokes", "recentApps", "fightSwitches",
      "rageStored", "resolveStrokes", "lineStrokes", "aimStored", "lightStored", "lightAfterDusk", "vimMode",
      "vimOperator", "vimTextObject", "vimCount", "vimCommandLine", "vimFlow", "vimLastKata", "vimSelection",
      "heatStored", "songState", "heroGear", "heirloomOffers", "heirloomFoundID", "heirloomLedger", "relicWinStored",
      "petStored", "petDropStored", "petWinStored", "petFoundStored", "petFindAcknowledgedStored", "fightStrokes",
      "fightXP", "fightStartLevel", "healthCurve", "recapStored", "prologueStored", "pastPace", "slainStored",
      "fightPace", "difficultyStored", "realmsStored", "climbStored", "dungeonBossStored", "nemesesStored",
      "avengedStored", "staleStored", "foeSeedStored", "gearQualityStored", "lootQualityStored", "lootUpgradeStored",
      "lootUpgradesStored"};
  ASSERT_EQ(declared.size(), 88u);
  RunMaker maker(7, true);
  RoguelikeRun run = maker.make();
  run.foe = FoeOffer{};
  const Json full = toJsonValue(run);
  std::vector<std::string> keys;
  for (auto it = full.begin(); it != full.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, declared);

  // Every optional field left out: the 23 plain ones remain, still in order.
  std::vector<std::string> plain;
  const Json bare = toJsonValue(RoguelikeRun{});
  for (auto it = bare.begin(); it != bare.end(); ++it) plain.push_back(it.key());
  EXPECT_EQ(plain.size(), 23u);
  EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end(), [&](const std::string& a, const std::string& b) {
    return std::find(declared.begin(), declared.end(), a) < std::find(declared.begin(), declared.end(), b);
  }));
}

// A small sound run as stored, in declared key order.
Json storedRun() {
  return Json::parse(R"({"heroID":"wizard","length":"full","startedAt":12.5,"realmIDs":["goblin-warrens"],)"
                     R"("realmOffers":[],"offeredRealmIDs":[],"phase":"choosingFoe","level":3,"xp":7,)"
                     R"("offers":[{"name":"Kobold","level":2,"threat":"standard","realmID":"goblin-warrens",)"
                     R"("reward":{"loot":{"tier":1}},"revealed":false}],"offersMade":1,"enemyHP":0.0,)"
                     R"("enemyMaxHP":0.0,"health":80.0,"idleSeconds":0.0,"boons":[],"lootIDs":[],"news":[],)"
                     R"("wins":0,"hits":0,"metNames":[],"lastStandUsed":false,"recentApps":[]})");
}

TEST(RunRecordTest, AStoredRunReadsAndWritesTheSameBytes) {
  const std::string text = storedRun().dump();
  const auto run = decodeJsonText<RoguelikeRun>(text);
  ASSERT_TRUE(run) << run.error().describe();
  EXPECT_EQ(run->heroID, "wizard");
  EXPECT_EQ(run->phase, RoguelikeRun::Phase::choosingFoe);
  ASSERT_EQ(run->offers.size(), 1u);
  EXPECT_EQ(run->offers[0].reward, FoeReward::loot(1));
  EXPECT_FALSE(run->petStored || run->foe || run->difficultyStored || run->songState);
  EXPECT_EQ(*encodeJsonText(*run), text);
}

TEST(RunRecordTest, DecodeFailures) {
  const char* required[] = {"heroID",    "length",     "startedAt", "realmIDs", "realmOffers", "offeredRealmIDs",
                            "phase",     "level",      "xp",        "offers",   "offersMade",  "enemyHP",
                            "enemyMaxHP", "health",    "idleSeconds", "boons",  "lootIDs",     "news",
                            "wins",      "hits",       "metNames",  "lastStandUsed", "recentApps"};
  for (const char* key : required) {
    Json missing = storedRun();
    missing.erase(key);
    EXPECT_FALSE(decodeJsonValue<RoguelikeRun>(missing)) << key;
    Json null = storedRun();
    null[key] = nullptr;
    EXPECT_FALSE(decodeJsonValue<RoguelikeRun>(null)) << key;
  }

  struct Case {
    const char* name;
    const char* key;
    Json value;
  };
  const Case cases[] = {
      {"a fraction in an integer", "level", 2.5},
      {"a fraction in an optional integer", "fightStrokes", 2.5},
      {"a fraction in the difficulty", "difficultyStored", 1.5},
      {"a text for a number", "health", "full"},
      {"a number for a text", "heroID", 7},
      {"a number for the phase", "phase", 2},
      {"an unknown run length", "length", "short"},
      {"an unknown stance", "vimMode", "replace"},
      {"an unknown quality", "gearQualityStored", Json{{"weapon", 9}}},
      {"a recap cause under its case name", "recapStored",
       Json{{"damageDealt", 1}, {"criticalHits", 0}, {"biggestHit", 1}, {"healthLost", 0}, {"cause", "foeBlows"}}},
      {"a reward with two keys", "foe",
       Json::parse(R"({"name":"Kobold","level":2,"threat":"elite","realmID":"r",)"
                   R"("reward":{"loot":{"tier":2},"none":{}},"revealed":true})")},
      {"a slain foe without its realm", "slainStored", Json::parse(R"([{"name":"Kobold","level":2,"threat":"elite"}])")},
      {"a ledger without owned ids", "heirloomLedger", Json::object()},
  };
  for (const Case& c : cases) {
    Json bad = storedRun();
    bad[c.key] = c.value;
    const auto decoded = decodeJsonValue<RoguelikeRun>(bad);
    EXPECT_FALSE(decoded) << c.name;
  }
  // The reward's own message reaches the caller.
  Json twoKeys = storedRun();
  twoKeys["offers"][0]["reward"] = Json::object();
  const auto failed = decodeJsonValue<RoguelikeRun>(twoKeys);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().describe().find("Invalid number of keys found, expected one."), std::string::npos);
  EXPECT_NE(failed.error().path.find("offers[0]"), std::string::npos);
}

TEST(RunRecordTest, LenientReadings) {
  const auto read = [](const char* key, const Json& value) {
    Json stored = storedRun();
    stored[key] = value;
    auto run = decodeJsonValue<RoguelikeRun>(stored);
    EXPECT_TRUE(run) << key << " " << value.dump();
    return run ? *run : RoguelikeRun{};
  };
  EXPECT_EQ(read("phase", "retired").phase, RoguelikeRun::Phase::cleared);
  EXPECT_EQ(read("phase", "").phase, RoguelikeRun::Phase::dead);
  EXPECT_EQ(read("phase", "Fighting").phase, RoguelikeRun::Phase::dead);
  EXPECT_EQ(read("phase", "looting").phase, RoguelikeRun::Phase::looting);

  EXPECT_EQ(read("difficultyStored", 7).difficultyStored, RaidDifficulty(4));
  EXPECT_EQ(read("difficultyStored", -2).difficultyStored, RaidDifficulty(0));
  EXPECT_EQ(read("difficultyStored", 3).difficultyStored->rank, 3);

  Json offer = storedRun()["offers"][0];
  offer["threat"] = "overlord";
  const RoguelikeRun unknownOffer = read("offers", Json::array({offer}));
  EXPECT_EQ(unknownOffer.offers.at(0).threat, FoeThreat::guardian);
  EXPECT_EQ(unknownOffer.offers.at(0).name, "Kobold");
  EXPECT_EQ(read("foe", offer).foe->threat, FoeThreat::guardian);
  EXPECT_EQ(read("eventPendingOffers", Json::array({offer})).eventPendingOffers->at(0).threat, FoeThreat::guardian);
  EXPECT_EQ(read("slainStored", Json::parse(R"([{"name":"Ogre","level":9,"threat":"boss","realmID":"r"}])"))
                .slainStored->at(0)
                .threat,
            FoeThreat::guardian);
  // Written back as a guardian.
  EXPECT_NE(encodeJsonText(unknownOffer)->find(R"("threat":"guardian")"), std::string::npos);

  // Nulls read as absent; unknown keys are ignored; a long command line keeps its first character.
  const RoguelikeRun nulls = read("petStored", nullptr);
  EXPECT_FALSE(nulls.petStored);
  EXPECT_EQ(read("somethingNew", 42), nulls);
  EXPECT_EQ(read("vimCommandLine", "wq").vimCommandLine, "w");
}

TEST(RunRecordTest, EqualityEdges) {
  const RoguelikeRun run = *decodeJsonValue<RoguelikeRun>(storedRun());
  RoguelikeRun copy = run;
  EXPECT_EQ(copy, run);

  copy.metNames = {"Kobold", "Goblin"};
  RoguelikeRun reversed = run;
  reversed.metNames = {"Goblin", "Kobold"};
  EXPECT_NE(copy, reversed);

  RoguelikeRun gear = run;
  gear.heroGear = std::map<std::string, std::string>{};
  EXPECT_NE(gear, run);  // present but empty is not absent

  RoguelikeRun nan = run;
  nan.enemyHP = std::numeric_limits<double>::quiet_NaN();
  const RoguelikeRun nanCopy = nan;
  EXPECT_NE(nan, nanCopy);
  EXPECT_FALSE(nan == nan);
  RoguelikeRun nanOptional = run;
  nanOptional.barrierStored = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(nanOptional, RoguelikeRun(nanOptional));

  RoguelikeRun mechanics = run;
  mechanics.recentApps = {"Terminal"};
  EXPECT_NE(mechanics, run);
  RoguelikeRun offer = run;
  offer.offers[0].revealed = true;
  EXPECT_NE(offer, run);
  RoguelikeRun last = run;
  last.lootUpgradesStored = std::vector<std::string>{};
  EXPECT_NE(last, run);
}

TEST(RunRecordTest, ANewRunHasOnlyEmptyDoorsOfItsClassState) {
  const RoguelikeRun run;
  EXPECT_TRUE(run.recentApps.empty());
  EXPECT_EQ(static_cast<const HeroClassState&>(run), HeroClassState{});
  EXPECT_FALSE(run.heroGear);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingRealm);
  // No realmsStored counts six realm steps, five after the prologue.
  EXPECT_EQ(run.totalRealms(), 5);
  RoguelikeRun stored = run;
  stored.realmsStored = 5;
  EXPECT_EQ(stored.totalRealms(), 4);

  for (auto phase : {RoguelikeRun::Phase::choosingRealm, RoguelikeRun::Phase::choosingFoe,
                     RoguelikeRun::Phase::fighting, RoguelikeRun::Phase::looting, RoguelikeRun::Phase::dead,
                     RoguelikeRun::Phase::cleared})
    EXPECT_EQ(RoguelikeRun::phaseFromStored(RoguelikeRun::phaseName(phase)), phase);
  EXPECT_EQ(RoguelikeRun::phaseName(RoguelikeRun::Phase::choosingRealm), "choosingRealm");
}

TEST(RunRecordTest, ANonFiniteNumberCannotBeWritten) {
  RoguelikeRun run = *decodeJsonValue<RoguelikeRun>(storedRun());
  run.fightXP = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(encodeJsonText(run));
}

}  // namespace
}  // namespace tarnwick
