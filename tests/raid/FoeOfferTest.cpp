#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "raid/rules/FoeOffer.h"
#include "raid/rules/FoeSkill.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

FoeOffer offer(std::string name, int level, FoeThreat threat = FoeThreat::standard) {
  FoeOffer o;
  o.name = std::move(name);
  o.level = level;
  o.threat = threat;
  o.realmID = "goblin-warrens";
  return o;
}

FoeOffer withDifficulty(FoeOffer o, std::optional<int> difficulty, std::optional<int> climbFrom = std::nullopt) {
  o.difficulty = difficulty;
  o.climbFrom = climbFrom;
  return o;
}

FoeOffer asPrologue(FoeOffer o) {
  o.prologue = true;
  return o;
}

// ------------------------------------------------------------------ threats

TEST(FoeThreatTest, RawValuesTextsAndNumbers) {
  const struct {
    FoeThreat threat;
    const char* raw;
    double health;
    int experience;
    bool extraSkill;
  } cases[] = {
      {FoeThreat::standard, "standard", 1.0, 600, false},
      {FoeThreat::elite, "elite", 1.4, 900, true},
      {FoeThreat::challenge, "challenge", 0.65, 1300, false},
      {FoeThreat::guardian, "guardian", 1.0, 1300, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rawValue(c.threat), c.raw);
    EXPECT_EQ(foeThreatFromRawValue(c.raw), c.threat);
    EXPECT_EQ(*encodeJsonText(c.threat), std::string("\"") + c.raw + "\"");
    EXPECT_EQ(healthFactor(c.threat), c.health);
    EXPECT_EQ(experienceBase(c.threat), c.experience);
    EXPECT_EQ(hasExtraSkill(c.threat), c.extraSkill);
  }
  EXPECT_EQ(*decodeJsonText<FoeThreat>(R"("elite")"), FoeThreat::elite);
  for (const char* bad : {R"("Elite")", R"("boss")", "1", "null"}) EXPECT_FALSE(decodeJsonText<FoeThreat>(bad)) << bad;

  EXPECT_EQ(summary(FoeThreat::standard), "A fair fight for this stage of the dungeon.");
  EXPECT_EQ(summary(FoeThreat::elite),
            "Tougher than a fair foe of its level: 40% more health and one more skill. Adds a boon to its drop.");
  EXPECT_EQ(summary(FoeThreat::challenge), "Well above the fair foe. Slow and dangerous, richly rewarded.");
  EXPECT_EQ(summary(FoeThreat::guardian), "The last fight of a realm: beat it to move on.");
}

// ------------------------------------------------------------------ rewards

TEST(FoeRewardTest, TextsAndPayloads) {
  EXPECT_EQ(FoeReward::none().summary(), "Experience only");
  EXPECT_EQ(FoeReward().summary(), "Experience only");
  EXPECT_EQ(FoeReward::boon({BoonKind::fury, 2}).summary(), "Boon: Fury II");
  EXPECT_EQ(FoeReward::loot(0).summary(), "Common gear");
  EXPECT_EQ(FoeReward::loot(1).summary(), "Common gear");
  EXPECT_EQ(FoeReward::loot(2).summary(), "Rare gear");
  EXPECT_EQ(FoeReward::loot(3).summary(), "Legendary gear");
  EXPECT_EQ(FoeReward::loot(9).summary(), "Legendary gear");
  EXPECT_EQ(FoeReward::lootAndBoon(1, {BoonKind::flask, 1}).summary(), "Common gear + Mending I");

  EXPECT_EQ(FoeReward::lootAndBoon(2, {BoonKind::grit, 3}).lootTier(), 2);
  EXPECT_EQ(FoeReward::lootAndBoon(2, {BoonKind::grit, 3}).grantedBoon(), (Boon{BoonKind::grit, 3}));
  EXPECT_EQ(FoeReward::boon({BoonKind::grit, 3}).lootTier(), std::nullopt);
  EXPECT_EQ(FoeReward::loot(2).grantedBoon(), std::nullopt);

  EXPECT_EQ(FoeReward::loot(2), FoeReward::loot(2));
  EXPECT_NE(FoeReward::loot(2), FoeReward::loot(3));
  EXPECT_NE(FoeReward::loot(2), FoeReward::lootAndBoon(2, {BoonKind::might, 1}));
  EXPECT_NE(FoeReward::boon({BoonKind::might, 1}), FoeReward::boon({BoonKind::might, 2}));
  EXPECT_EQ(FoeReward::none(), FoeReward());
}

TEST(FoeRewardTest, JsonKeepsItsSavedShape) {
  const struct {
    FoeReward reward;
    const char* json;
  } cases[] = {
      {FoeReward::none(), R"({"none":{}})"},
      {FoeReward::boon({BoonKind::fury, 2}), R"({"boon":{"_0":{"kind":"fury","rank":2}}})"},
      {FoeReward::loot(2), R"({"loot":{"tier":2}})"},
      {FoeReward::lootAndBoon(3, {BoonKind::flask, 1}),
       R"({"lootAndBoon":{"tier":3,"boon":{"kind":"flask","rank":1}}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(*encodeJsonText(c.reward), c.json);
    const auto decoded = decodeJsonText<FoeReward>(c.json);
    ASSERT_TRUE(decoded) << c.json << ": " << decoded.error().describe();
    EXPECT_EQ(*decoded, c.reward);
  }
  // Keys beside the payload's own are ignored.
  EXPECT_EQ(*decodeJsonText<FoeReward>(R"({"loot":{"tier":1,"extra":true}})"), FoeReward::loot(1));
}

TEST(FoeRewardTest, DecodingNeedsExactlyOneKnownKey) {
  for (const char* bad : {R"({"loot":{"tier":2},"none":{}})", "{}", R"({"treasure":{}})", R"({"None":{}})"}) {
    const auto decoded = decodeJsonText<FoeReward>(bad);
    ASSERT_FALSE(decoded) << bad;
    EXPECT_EQ(decoded.error().describe(), "Invalid number of keys found, expected one.") << bad;
  }
  for (const char* bad : {R"({"loot":{}})", R"({"loot":{"tier":"2"}})", R"({"loot":{"tier":1.5}})",
                          R"({"none":null})", R"({"none":[]})", R"({"boon":{"kind":"fury","rank":2}})",
                          R"({"boon":{"_0":{"kind":"fury"}}})", R"({"lootAndBoon":{"tier":2}})", "[]", R"("none")"})
    EXPECT_FALSE(decodeJsonText<FoeReward>(bad)) << bad;
}

// ------------------------------------------------------------------- offers

TEST(FoeOfferTest, JsonWritesFieldsInOrderAndOptionalsOnlyWhenPresent) {
  FoeOffer full = offer("Lich", 120, FoeThreat::guardian);
  full.realmID = "forgotten-catacomb";
  full.reward = FoeReward::lootAndBoon(3, {BoonKind::fury, 2});
  full.revealed = true;
  full.prologue = false;
  full.difficulty = 2;
  full.climbFrom = 110;
  full.worldEvent = WorldEventTag{"abc", Date{1000.5}};
  const std::string fullText =
      R"({"name":"Lich","level":120,"threat":"guardian","realmID":"forgotten-catacomb",)"
      R"("reward":{"lootAndBoon":{"tier":3,"boon":{"kind":"fury","rank":2}}},"revealed":true,)"
      R"("prologue":false,"difficulty":2,"climbFrom":110,"worldEvent":{"id":"abc","endsAt":1000.5}})";
  EXPECT_EQ(*encodeJsonText(full), fullText);
  EXPECT_EQ(*decodeJsonText<FoeOffer>(fullText), full);

  const FoeOffer plain = offer("Kobold", 2);
  const std::string plainText =
      R"({"name":"Kobold","level":2,"threat":"standard","realmID":"goblin-warrens","reward":{"none":{}},)"
      R"("revealed":false})";
  EXPECT_EQ(*encodeJsonText(plain), plainText);
  EXPECT_EQ(*decodeJsonText<FoeOffer>(plainText), plain);

  // Null optionals read as absent; a missing prologue counts as false.
  const auto nulls = decodeJsonText<FoeOffer>(
      R"({"name":"Kobold","level":2,"threat":"standard","realmID":"goblin-warrens","reward":{"none":{}},)"
      R"("revealed":false,"prologue":null,"difficulty":null,"climbFrom":null,"worldEvent":null})");
  ASSERT_TRUE(nulls);
  EXPECT_EQ(*nulls, plain);
  EXPECT_FALSE(nulls->isPrologue());

  Json missing = Json::parse(plainText);
  for (const char* key : {"name", "level", "threat", "realmID", "reward", "revealed"}) {
    Json without = missing;
    without.erase(key);
    EXPECT_FALSE(decodeJsonValue<FoeOffer>(without)) << key;
  }
  Json badTag = Json::parse(fullText);
  badTag["worldEvent"].erase("endsAt");
  EXPECT_FALSE(decodeJsonValue<FoeOffer>(badTag));
}

TEST(FoeOfferTest, IdentityOfWorldEventBossesAndOrdinaryOffers) {
  FoeOffer boss = offer("Kraken", 50, FoeThreat::guardian);
  EXPECT_EQ(boss.id(), "Kraken");
  EXPECT_EQ(offer("Kraken", 3).id(), boss.id());  // ordinary offers of one name share an id
  boss.worldEvent = WorldEventTag{"abc", Date{5}};
  EXPECT_EQ(boss.id(), "world-event-abc");
  EXPECT_NE(boss, offer("Kraken", 50, FoeThreat::guardian));
}

TEST(FoeOfferTest, MaximumHealthForFullAndTestRuns) {
  const struct {
    const char* what;
    FoeOffer offer;
    double full;
    double test;
  } cases[] = {
      {"level 1 without a difficulty", offer("Kobold", 1), 46200, 252},
      {"elite at the start of its band", withDifficulty(offer("Kobold", 60, FoeThreat::elite), 1), 17903520, 97656},
      {"level 150 without a difficulty", offer("Kobold", 150), 6402422382, 34474582},
      {"legacy climb start 110 ends at 150", withDifficulty(offer("Kobold", 130, FoeThreat::guardian), 2, 110),
       2904451968, 15732448},
      {"climb start 115 keeps the band end 180", withDifficulty(offer("Kobold", 130, FoeThreat::guardian), 2, 115),
       2579285855, 14021621},
      {"a band of width 0", withDifficulty(offer("Kobold", 300), 4, 300), 12154500084, 66297273},
      {"prologue without a difficulty", asPrologue(offer("Kobold", 90, FoeThreat::elite)), 14424022, 1081802},
      {"prologue with a difficulty", asPrologue(withDifficulty(offer("Kobold", 90, FoeThreat::elite), 3)), 11360208,
       852016},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.offer.maxHealth(RunLength::full), c.full) << c.what;
    EXPECT_EQ(c.offer.maxHealth(RunLength::test), c.test) << c.what;
  }
  EXPECT_EQ(offer("Kobold", 150, FoeThreat::challenge).maxHealth(RunLength::test), 22408478);

  // Out-of-range ranks are priced at the nearest rank.
  EXPECT_EQ(withDifficulty(offer("Kobold", 200), 7).maxHealth(RunLength::full),
            withDifficulty(offer("Kobold", 200), 4).maxHealth(RunLength::full));
  EXPECT_EQ(withDifficulty(offer("Kobold", 30), -1).maxHealth(RunLength::full), 916096);
  EXPECT_EQ(withDifficulty(offer("Kobold", 30), 0).maxHealth(RunLength::full), 916096);
}

TEST(FoeOfferTest, SkillFactorWeighsTheDealtSkills) {
  // An elite of level 1 has two skills.
  ASSERT_EQ(FoeSkill::dealt("Animated Armor", 2), (std::vector<FoeSkill>{FoeSkill::armored(), FoeSkill::ironhide()}));
  EXPECT_DOUBLE_EQ(offer("Animated Armor", 1, FoeThreat::elite).skillFactor(), 1.3);
  // Brittle, hexing and frenzied sum to −0.2: the floor.
  const auto& hag = FoeSkill::dealt("Glass Hag", 3);
  ASSERT_EQ(hag.size(), 3u);
  EXPECT_EQ(hag[0].which(), FoeSkill::Case::brittle);
  EXPECT_EQ(hag[1], FoeSkill::hexing());
  EXPECT_EQ(hag[2], FoeSkill::frenzied());
  EXPECT_DOUBLE_EQ(offer("Glass Hag", 81).skillFactor(), 0.8);
  EXPECT_EQ(offer("Giant Rat", 1).skillFactor(), 1.0);                            // frenzied
  EXPECT_DOUBLE_EQ(offer("Giant Rat", 60, FoeThreat::elite).skillFactor(), 1.1);  // + evasive, relentless
  EXPECT_DOUBLE_EQ(offer("Lich", 1).skillFactor(), 0.95);                         // warded
}

TEST(FoeOfferTest, Experience) {
  const FoeOffer rat = offer("Giant Rat", 1);  // one frenzied skill: factor 1
  ASSERT_EQ(rat.skillFactor(), 1.0);
  EXPECT_EQ(rat.experience(), 600);
  EXPECT_EQ(withDifficulty(rat, 0).experience(), 259);  // 3.6 × 72 = 259.2
  EXPECT_EQ(withDifficulty(rat, 2).experience(), 115);  // 1.6 × 72 = 115.2
  EXPECT_EQ(withDifficulty(rat, 7).experience(), 115);
  EXPECT_EQ(withDifficulty(rat, -1).experience(), 259);
  EXPECT_EQ(asPrologue(rat).experience(), 90);
  EXPECT_EQ(asPrologue(withDifficulty(rat, 0)).experience(), 39);  // 38.88
  EXPECT_EQ(offer("Giant Rat", 1, FoeThreat::challenge).experience(), 1300);

  // Elite at level 60, difficulty 0: 0.65 × 3.6 × 142 × 1.5 = 498.42, then × 1.1 for its skills.
  EXPECT_EQ(withDifficulty(offer("Giant Rat", 60, FoeThreat::elite), 0).experience(), 548);
  // At level 300 the 1.6 rule has taken its full 35% off.
  EXPECT_EQ(withDifficulty(offer("Giant Rat", 300), 1).experience(), 492);  // 0.65 × 1.6 × 430 × 1.1 = 491.92
}

}  // namespace
}  // namespace tarnwick
