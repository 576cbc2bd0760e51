#include "progress/CreatureBestiary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

constexpr Date kMet{700000000};
constexpr Date kLater{700086400};

std::optional<std::string> fakeDungeons(std::string_view id) {
  if (id == "ember-halls") return "Ember Halls";
  if (id == "a-frost-keep") return "Frost Keep";
  return std::nullopt;
}

CreatureDiscovery discovery(std::string name, double highestHP, std::set<std::string> biomes = {"classic-1"}) {
  return CreatureDiscovery{name, kMet, 1, highestHP, std::move(biomes), 0};
}

std::vector<std::string> namesOf(const std::vector<CreatureDiscovery>& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry.name);
  return names;
}

// ------------------------------------------------------------- recording

TEST(CreatureBestiary, AFirstEncounterCreatesTheDiscovery) {
  CreatureBestiary bestiary;
  EXPECT_TRUE(bestiary.recordEncounter("Goblin", "classic-1", kMet, 7));
  ASSERT_EQ(bestiary.discoveries.size(), 1u);
  const CreatureDiscovery& goblin = bestiary.discoveries.at("Goblin");
  EXPECT_EQ(goblin, (CreatureDiscovery{"Goblin", kMet, 7, 7, {"classic-1"}, 0}));
}

TEST(CreatureBestiary, LaterEncountersWidenTheRecordOnlyWhenSomethingIsNew) {
  CreatureBestiary bestiary;
  ASSERT_TRUE(bestiary.recordEncounter("Goblin", "classic-1", kMet, 7));
  EXPECT_TRUE(bestiary.recordEncounter("Goblin", "classic-1", kLater, 5));
  EXPECT_FALSE(bestiary.recordEncounter("Goblin", "classic-1", kLater, 5)) << "nothing new";
  EXPECT_FALSE(bestiary.recordEncounter("Goblin", "classic-1", kLater, 6)) << "inside the range";
  EXPECT_TRUE(bestiary.recordEncounter("Goblin", "ember-halls", kLater, 7)) << "a new biome";
  EXPECT_TRUE(bestiary.recordEncounter("Goblin", "ember-halls", kLater, 9)) << "a new highest";
  ASSERT_TRUE(bestiary.recordDefeat("Goblin"));
  EXPECT_FALSE(bestiary.recordEncounter("Goblin", "classic-1", kLater, 9));

  const CreatureDiscovery& goblin = bestiary.discoveries.at("Goblin");
  EXPECT_EQ(goblin.firstEncountered, kMet) << "the first date stays";
  EXPECT_EQ(goblin.lowestHP, 5);
  EXPECT_EQ(goblin.highestHP, 9);
  EXPECT_EQ(goblin.biomeIDs, (std::set<std::string>{"classic-1", "ember-halls"}));
  EXPECT_EQ(goblin.defeats, 1) << "encounters keep the defeats";
}

TEST(CreatureBestiary, BadEncountersChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    const char* biome;
    double hp;
    const char* what;
  };
  const std::vector<Case> cases{
      {"Goblin King of Nowhere", "classic-1", 7, "outside the catalogue"},
      {"goblin", "classic-1", 7, "names are case-sensitive"},
      {"", "classic-1", 7, "no name"},
      {"Goblin", "classic-1", 0, "hp 0"},
      {"Goblin", "classic-1", -1, "negative hp"},
      {"Goblin", "classic-1", inf, "infinite hp"},
      {"Goblin", "classic-1", nan, "hp not a number"},
      {"Goblin", "", 7, "no biome"},
  };
  for (const Case& c : cases) {
    CreatureBestiary bestiary;
    EXPECT_FALSE(bestiary.recordEncounter(c.name, c.biome, kMet, c.hp)) << c.what;
    EXPECT_TRUE(bestiary.discoveries.empty()) << c.what;
  }
}

TEST(CreatureBestiary, DefeatsCountOnlyCreaturesMetAndSaturate) {
  CreatureBestiary bestiary;
  EXPECT_FALSE(bestiary.recordDefeat("Goblin")) << "never met";
  EXPECT_FALSE(bestiary.recordDefeat(""));
  EXPECT_TRUE(bestiary.discoveries.empty()) << "a defeat creates nothing";

  ASSERT_TRUE(bestiary.recordEncounter("Goblin", "classic-1", kMet, 7));
  EXPECT_TRUE(bestiary.recordDefeat("Goblin"));
  EXPECT_TRUE(bestiary.recordDefeat("Goblin"));
  EXPECT_EQ(bestiary.discoveries.at("Goblin").defeats, 2);

  bestiary.discoveries.at("Goblin").defeats = std::numeric_limits<std::int64_t>::max();
  const CreatureBestiary full = bestiary;
  EXPECT_FALSE(bestiary.recordDefeat("Goblin")) << "already at the largest count";
  EXPECT_EQ(bestiary, full);
}

// ------------------------------------------------------------- loading

TEST(CreatureBestiary, LoadingDropsInvalidEntriesOneByOne) {
  const std::string stored = R"({"discoveries":{)"
      R"("Goblin":{"name":"Goblin","firstEncountered":100,"lowestHP":5,"highestHP":7,"biomeIDs":["classic-1"],"defeats":2},)"
      R"("Kobold":{"name":"Goblin","firstEncountered":100,"lowestHP":5,"highestHP":7,"biomeIDs":["classic-1"],"defeats":0},)"
      R"("Pixie":{"name":"Pixie","firstEncountered":100,"lowestHP":8,"highestHP":7,"biomeIDs":["classic-1"],"defeats":0},)"
      R"("Wolf":{"name":"Wolf","firstEncountered":100,"lowestHP":0,"highestHP":7,"biomeIDs":["classic-1"],"defeats":0},)"
      R"("Orc":{"name":"Orc","firstEncountered":100,"lowestHP":1,"highestHP":7,"biomeIDs":["classic-2"],"defeats":-1},)"
      R"("Imp":{"name":"Imp","firstEncountered":100,"lowestHP":1,"highestHP":7,"biomeIDs":[],"defeats":0},)"
      R"("Nobody":{"name":"Nobody","firstEncountered":100,"lowestHP":1,"highestHP":7,"biomeIDs":["x"],"defeats":0},)"
      R"("Tarrasque":{"name":"Tarrasque","firstEncountered":-5,"lowestHP":900,"highestHP":900,"biomeIDs":["classic-10","classic-10"],"defeats":0})"
      R"(}})";
  const auto loaded = CreatureBestiary::load(stored);
  ASSERT_TRUE(loaded);
  std::vector<std::string> kept;
  for (const auto& [key, entry] : loaded->discoveries) kept.push_back(key);
  EXPECT_EQ(kept, (std::vector<std::string>{"Goblin", "Tarrasque"}));
  EXPECT_EQ(loaded->discoveries.at("Goblin"), (CreatureDiscovery{"Goblin", Date{100}, 5, 7, {"classic-1"}, 2}));
  EXPECT_EQ(loaded->discoveries.at("Tarrasque").biomeIDs, (std::set<std::string>{"classic-10"}));
}

TEST(CreatureBestiary, LoadingMigratesFormerNamesInKeysAndValues) {
  ASSERT_EQ(Bestiary::nameChanges().at("Yeenoghu"), "Hyena Lord");
  const auto loaded = CreatureBestiary::load(
      R"({"discoveries":{"Yeenoghu":{"name":"Yeenoghu","firstEncountered":1,"lowestHP":40,)"
      R"("highestHP":50,"biomeIDs":["classic-3"],"defeats":1}}})");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->discoveries.size(), 1u);
  EXPECT_EQ(loaded->discoveries.begin()->first, "Hyena Lord");
  EXPECT_EQ(loaded->discoveries.begin()->second.name, "Hyena Lord");
}

TEST(CreatureBestiary, UndecodableBytesFailAsAWhole) {
  for (const char* stored : {
           R"({})",
           R"({"entries":{}})",
           R"({"discoveries":[]})",
           R"({"discoveries":{"Goblin":{"name":"Goblin","lowestHP":5,"highestHP":7,"biomeIDs":["classic-1"],"defeats":0}}})",
           R"({"discoveries":{"Goblin":{"name":"Goblin","firstEncountered":1,"lowestHP":5,"highestHP":7,"biomeIDs":["classic-1"],"defeats":0.5}}})",
           R"({"discoveries":{"Goblin":{"name":"Goblin","firstEncountered":1,"lowestHP":"5","highestHP":7,"biomeIDs":["classic-1"],"defeats":0}}})",
           "not json",
           "",
       }) {
    EXPECT_FALSE(CreatureBestiary::load(stored)) << stored;
  }
  EXPECT_TRUE(CreatureBestiary::load(R"({"discoveries":{}})"));
}

TEST(CreatureBestiary, JsonRoundTripsInTheStoredForm) {
  CreatureBestiary bestiary;
  ASSERT_TRUE(bestiary.recordEncounter("Goblin", "classic-1", Date{12.5}, 7));
  ASSERT_TRUE(bestiary.recordEncounter("Goblin", "ember-halls", Date{99}, 9.5));
  ASSERT_TRUE(bestiary.recordDefeat("Goblin"));
  const auto text = encodeJsonText(bestiary);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            R"({"discoveries":{"Goblin":{"name":"Goblin","firstEncountered":12.5,"lowestHP":7.0,)"
            R"("highestHP":9.5,"biomeIDs":["classic-1","ember-halls"],"defeats":1}}})");
  const auto back = CreatureBestiary::load(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, bestiary);
  EXPECT_EQ(encodeJsonText(CreatureBestiary{}).value(), R"({"discoveries":{}})");
}

// ------------------------------------------------------------- journal and biomes

TEST(CreatureJournal, NumbersTheWholeCatalogueByRatingThenName) {
  const auto& order = CreatureBestiary::journalOrder();
  ASSERT_EQ(order.size(), 774u);
  EXPECT_EQ(CreatureBestiary::journalNumbers().size(), 774u);
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(CreatureBestiary::journalNumber(order[i]), static_cast<int>(i) + 1);
    if (i == 0) continue;
    const double before = Bestiary::rating(order[i - 1]);
    const double here = Bestiary::rating(order[i]);
    ASSERT_TRUE(before < here || (before == here && order[i - 1] < order[i]))
        << order[i - 1] << " before " << order[i];
  }
  EXPECT_EQ(order.front(), "Awakened Shrub");
  EXPECT_EQ(Bestiary::rating(order.back()), 30);
  EXPECT_EQ(CreatureBestiary::journalNumber("Nobody"), 0);
}

TEST(CreatureJournal, ClassicBiomesBandTheLevelsByTens) {
  struct Case {
    std::int64_t level;
    const char* id;
  };
  for (const Case& c : std::vector<Case>{{-4, "classic-1"}, {1, "classic-1"}, {10, "classic-1"},
                                         {11, "classic-2"}, {25, "classic-3"}, {90, "classic-9"},
                                         {91, "classic-10"}, {99, "classic-10"}, {150, "classic-10"}}) {
    EXPECT_EQ(CreatureBestiary::classicBiomeID(c.level), c.id) << c.level;
  }
}

TEST(CreatureJournal, BiomeNames) {
  struct Case {
    const char* id;
    const char* name;
  };
  const std::vector<Case> cases{
      {"classic-1", "Original Dungeon"}, {"classic-3", "Lava Abyss"},  {"classic-10", "Overgrown Temple"},
      {"classic-+3", "Lava Abyss"},      {"classic-03", "Lava Abyss"}, {"classic-", "Classic"},
      {"classic-0", "Classic"},          {"classic-11", "Classic"},    {"classic-x", "Classic"},
      {"classic-3 ", "Classic"},         {"classic--1", "Classic"},    {"ember-halls", "Ember Halls"},
      {"sunken-vault", "sunken-vault"},  {"Classic-3", "Classic-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(CreatureBestiary::biomeName(c.id, fakeDungeons), c.name) << c.id;
  // The realm catalogue names its realms; an id it does not know (or one a
  // lookup by name would read as the first realm) shows as itself.
  EXPECT_EQ(CreatureBestiary::biomeName("forgotten-catacomb"), "Forgotten Catacomb");
  EXPECT_EQ(catalogueDungeonTitle("forgotten-catacomb"), "Forgotten Catacomb");
  EXPECT_EQ(CreatureBestiary::biomeName("ember-halls"), "ember-halls");
  EXPECT_EQ(catalogueDungeonTitle(""), std::nullopt);
  EXPECT_EQ(CreatureBestiary::biomeNames({"classic-2", "ember-halls"}, fakeDungeons),
            (std::vector<std::string>{"Crystal Cavern", "Ember Halls"}));
  EXPECT_EQ(CreatureBestiary::biomeLine(discovery("Goblin", 7, {"a-frost-keep", "classic-2", "ember-halls"}),
                                        fakeDungeons),
            "Crystal Cavern, Ember Halls, Frost Keep")
      << "names sorted, not ids";
}

// ------------------------------------------------------------- sorting and listing

TEST(BestiarySort, RawValuesAreTheLabels) {
  std::vector<std::string> labels;
  for (const BestiarySort sort : allBestiarySorts()) {
    labels.emplace_back(rawValue(sort));
    EXPECT_EQ(bestiarySortFromRawValue(rawValue(sort)), sort);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"No.", "Level", "HP", "Biome", "Name"}));
  EXPECT_FALSE(bestiarySortFromRawValue("no."));
  EXPECT_FALSE(bestiarySortFromRawValue("number"));
  EXPECT_FALSE(bestiarySortFromRawValue(""));
}

struct ListingFixture : ::testing::Test {
  CreatureBestiary bestiary;
  void SetUp() override {
    // Ratings: Kobold 0.125, Goblin 0.25, Wolf 0.25, Medusa 6, Tarrasque 30.
    for (auto entry : {discovery("Tarrasque", 900, {"classic-10"}), discovery("Goblin", 7, {"classic-1", "ember-halls"}),
                       discovery("Wolf", 11, {"classic-1"}), discovery("Kobold", 11, {"ember-halls"}),
                       discovery("Medusa", 120, {"classic-5"})})
      bestiary.discoveries.emplace(entry.name, entry);
  }
  std::vector<std::string> listed(BestiarySort sort, bool ascending, std::optional<std::string> biome = {},
                                  std::string_view query = "") {
    return namesOf(bestiary.filteredDiscoveries(sort, ascending, biome, query, "en_US", fakeDungeons));
  }
};

TEST_F(ListingFixture, SortsByEachKeyWithNameTieBreaks) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(listed(BestiarySort::number, true), (Names{"Kobold", "Goblin", "Wolf", "Medusa", "Tarrasque"}));
  EXPECT_EQ(listed(BestiarySort::number, false), (Names{"Tarrasque", "Medusa", "Wolf", "Goblin", "Kobold"}));
  EXPECT_EQ(listed(BestiarySort::strength, true), (Names{"Kobold", "Goblin", "Wolf", "Medusa", "Tarrasque"}));
  EXPECT_EQ(listed(BestiarySort::strength, false), (Names{"Tarrasque", "Medusa", "Goblin", "Wolf", "Kobold"}))
      << "equal ratings go by name A to Z in both directions";
  EXPECT_EQ(listed(BestiarySort::health, false), (Names{"Tarrasque", "Medusa", "Kobold", "Wolf", "Goblin"}));
  EXPECT_EQ(listed(BestiarySort::health, true), (Names{"Goblin", "Kobold", "Wolf", "Medusa", "Tarrasque"}));
  // Biome lines: Goblin "Ember Halls, Original Dungeon", Kobold "Ember
  // Halls", Medusa "Frozen Crypt", Tarrasque "Overgrown Temple", Wolf
  // "Original Dungeon".
  EXPECT_EQ(listed(BestiarySort::biome, true), (Names{"Kobold", "Goblin", "Medusa", "Wolf", "Tarrasque"}));
  EXPECT_EQ(listed(BestiarySort::name, true), (Names{"Goblin", "Kobold", "Medusa", "Tarrasque", "Wolf"}));
  EXPECT_EQ(listed(BestiarySort::name, false), (Names{"Wolf", "Tarrasque", "Medusa", "Kobold", "Goblin"}));

  const CreatureDiscovery goblin = bestiary.discoveries.at("Goblin");
  for (const BestiarySort sort : allBestiarySorts()) {
    EXPECT_FALSE(areInOrder(goblin, goblin, sort, true)) << rawValue(sort);
    EXPECT_FALSE(areInOrder(goblin, goblin, sort, false)) << rawValue(sort);
  }
}

TEST_F(ListingFixture, FiltersByBiomeAndByTrimmedCaseInsensitiveQuery) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(listed(BestiarySort::name, true, "ember-halls"), (Names{"Goblin", "Kobold"}));
  EXPECT_EQ(listed(BestiarySort::name, true, "classic-1"), (Names{"Goblin", "Wolf"}));
  EXPECT_EQ(listed(BestiarySort::name, true, "classic"), (Names{})) << "biome ids match exactly";
  EXPECT_EQ(listed(BestiarySort::name, true, {}, "  GOB \n"), (Names{"Goblin"}));
  EXPECT_EQ(listed(BestiarySort::name, true, {}, "o"), (Names{"Goblin", "Kobold", "Wolf"}));
  EXPECT_EQ(listed(BestiarySort::name, true, {}, " \t\n ").size(), 5u) << "only white space matches all";
  EXPECT_EQ(listed(BestiarySort::name, true, "ember-halls", "BOLD"), (Names{"Kobold"}));
  EXPECT_EQ(listed(BestiarySort::name, true, {}, "gobline"), (Names{}));
}

TEST(BestiaryListing, SearchFollowsTheLocaleCaseRules) {
  CreatureBestiary bestiary;
  bestiary.discoveries.emplace("Imp", discovery("Imp", 5));
  const auto found = [&](std::string_view query, std::string_view locale) {
    return bestiary.filteredDiscoveries(BestiarySort::name, true, {}, query, locale, fakeDungeons).size();
  };
  EXPECT_EQ(found("imp", "en_US"), 1u);
  EXPECT_EQ(found("IMP", "en_US"), 1u);
  // In Turkish "I" is the capital of the dotless "ı", not of "i".
  EXPECT_EQ(found("imp", "tr_TR"), 0u);
  EXPECT_EQ(found("ımp", "tr_TR"), 1u);
  EXPECT_EQ(found("IMP", "tr_TR"), 1u);
}

}  // namespace
}  // namespace tarnwick
