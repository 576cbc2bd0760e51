#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "raid/catalogue/Bestiary.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

std::vector<std::string> monsterNames() {
  std::vector<std::string> names;
  for (const auto& monster : Bestiary::monsters()) names.push_back(monster.name);
  return names;
}

TEST(MonsterCatalogueTest, TablesHoldTheWholeCatalogue) {
  EXPECT_EQ(Bestiary::monsters().size(), 774u);
  EXPECT_EQ(Bestiary::ratings().size(), 774u);
  EXPECT_EQ(Bestiary::knownNames().size(), 774u);
  EXPECT_EQ(Bestiary::allNames().size(), 774u);
  EXPECT_EQ(Bestiary::namesByRating().size(), 774u);
  EXPECT_EQ(Bestiary::classicLevels().size(), 774u);

  // The built-in text parses without a skipped line and keeps to its format.
  const std::string_view text = Bestiary::catalogueText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 773);
  EXPECT_NE(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string_view::npos);
  EXPECT_EQ(text.find('\t'), std::string_view::npos);
  EXPECT_EQ(Bestiary::parseCatalogue(text).size(), 774u);

  // allNames is strictly ascending by bytes and names exactly the catalogue.
  const auto all = Bestiary::allNames();
  EXPECT_TRUE(std::adjacent_find(all.begin(), all.end(), std::greater_equal<>()) == all.end());
  EXPECT_EQ(all.front(), "Aarakocra");
  EXPECT_EQ(all.back(), "Zombie");
  for (const auto name : all) {
    EXPECT_TRUE(Bestiary::ratings().contains(name)) << name;
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80 && c != ',';
    })) << name;
  }
}

TEST(MonsterCatalogueTest, EveryRatingIsFiniteAndInRange) {
  for (const auto& monster : Bestiary::monsters()) {
    EXPECT_TRUE(std::isfinite(monster.cr)) << monster.name;
    EXPECT_GE(monster.cr, 0.0) << monster.name;
    EXPECT_LE(monster.cr, 30.0) << monster.name;
  }
}

TEST(MonsterCatalogueTest, RatingCountsAndOrder) {
  const std::map<double, int> expected = {
      {0, 11},  {0.125, 17}, {0.25, 56}, {0.5, 44}, {1, 42},  {2, 68},  {3, 68},
      {4, 43},  {5, 64},     {6, 30},    {7, 20},   {8, 34},  {9, 30},  {10, 23},
      {11, 22}, {12, 24},    {13, 23},   {14, 13},  {15, 13}, {16, 15}, {17, 18},
      {18, 5},  {19, 8},     {20, 16},   {21, 9},   {22, 7},  {23, 14}, {24, 9},
      {25, 4},  {26, 10},    {27, 3},    {28, 1},   {30, 10}};
  std::map<double, int> counted;
  for (const auto& monster : Bestiary::monsters()) ++counted[monster.cr];
  EXPECT_EQ(counted, expected);

  const auto& byRating = Bestiary::namesByRating();
  EXPECT_EQ(byRating, monsterNames());
  const std::vector<std::string> first(byRating.begin(), byRating.begin() + 3);
  const std::vector<std::string> last(byRating.end() - 2, byRating.end());
  EXPECT_EQ(first, (std::vector<std::string>{"Awakened Shrub", "Brainback Rat", "Crawling Claw"}));
  EXPECT_EQ(last, (std::vector<std::string>{"Three-Crowned Tyrant", "Dawn Pterosaur"}));

  // A renamed monster keeps the place of its former name among its equals:
  // Shrieker sorts after Wind-up Drone (once Servo), and Sporeling (once
  // Myconid Sprout) before both.
  const auto position = [&](std::string_view name) {
    return std::find(byRating.begin(), byRating.end(), name) - byRating.begin();
  };
  EXPECT_LT(position("Sporeling"), position("Wind-up Drone"));
  EXPECT_LT(position("Wind-up Drone"), position("Shrieker"));
  EXPECT_EQ(position("Shrieker"), 10);

  for (std::size_t i = 1; i < byRating.size(); ++i) {
    EXPECT_TRUE(Bestiary::ratedBefore(byRating[i - 1], byRating[i])) << byRating[i];
    EXPECT_FALSE(Bestiary::ratedBefore(byRating[i], byRating[i - 1])) << byRating[i];
  }
  EXPECT_FALSE(Bestiary::ratedBefore("Kobold", "Kobold"));
  // A name outside the catalogue rates 0.
  EXPECT_TRUE(Bestiary::ratedBefore("Nobody", "Kobold"));
}

TEST(MonsterCatalogueTest, SpotRatings) {
  EXPECT_EQ(Bestiary::rating("Kobold"), 0.125);
  EXPECT_EQ(Bestiary::rating("Bandit"), 0.125);
  EXPECT_EQ(Bestiary::rating("Goblin"), 0.25);
  EXPECT_EQ(Bestiary::rating("Orc"), 0.5);
  EXPECT_EQ(Bestiary::rating("Orb Stalker"), 13);
  EXPECT_EQ(Bestiary::rating("Metallic Greatwyrm"), 28);
  EXPECT_EQ(Bestiary::rating("Tarrasque"), 30);
  EXPECT_EQ(Bestiary::rating("Dragon Queen"), 30);
  EXPECT_EQ(Bestiary::rating("Beholder"), 0);  // a former name is not a catalogue name
  EXPECT_EQ(Bestiary::rating("kobold"), 0);    // names are case-sensitive
  EXPECT_EQ(Bestiary::rating(""), 0);
}

TEST(MonsterCatalogueTest, ParseRowEdgeCases) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* line;
    std::optional<Bestiary::Monster> expected;
  };
  const Case cases[] = {
      {"Kobold|1/8", Bestiary::Monster{"Kobold", 0.125}},
      {"Kobold| 1/8 ", Bestiary::Monster{"Kobold", 0.125}},
      {"Kobold|\t1/8\t", Bestiary::Monster{"Kobold", 0.125}},
      {"Kobold|\xC2\xA0"
       "1/8\xE3\x80\x80",
       Bestiary::Monster{"Kobold", 0.125}},  // other spaces
      {"  Guard  |1/8", Bestiary::Monster{"Guard", 0.125}},
      {"Ogre|2", Bestiary::Monster{"Ogre", 2}},
      {"Ogre|0.125", Bestiary::Monster{"Ogre", 0.125}},
      {"Ogre|23.0", Bestiary::Monster{"Ogre", 23}},
      {"Ogre|1e1", Bestiary::Monster{"Ogre", 10}},
      {"Ogre|+4", Bestiary::Monster{"Ogre", 4}},
      {"Ogre|1//2", Bestiary::Monster{"Ogre", 0.5}},
      {"Ogre|1 / 8", Bestiary::Monster{"Ogre", 0}},
      {"Ogre|abc/2", Bestiary::Monster{"Ogre", 0}},
      {"Ogre|3/abc", Bestiary::Monster{"Ogre", 3}},
      {"Ogre|1/0", Bestiary::Monster{"Ogre", inf}},
      {"Ogre|inf", Bestiary::Monster{"Ogre", inf}},
      {"|5", Bestiary::Monster{"", 5}},
      {"Ogre|/8", std::nullopt},
      {"Ogre|1/2/3", std::nullopt},
      {"Ogre|abc", std::nullopt},
      {"Ogre|", std::nullopt},
      {"Ogre|   ", std::nullopt},
      {"Ogre|5x", std::nullopt},
      {"Ogre|\n5", std::nullopt},  // a line break is not trimmed, and strtod may not skip it
      {"Ogre 5", std::nullopt},
      {"Ogre|5|extra", std::nullopt},
      {"", std::nullopt},
      // Not-a-number is no rating: it would poison every rating comparison.
      {"Ogre|nan", std::nullopt},
      {"Ogre|0/0", std::nullopt},
      {"Ogre|nan/2", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bestiary::parseRow(c.line), c.expected) << c.line;
  }
}

TEST(MonsterCatalogueTest, ParseCatalogueSkipsBlankAndMalformedLines) {
  const std::vector<Bestiary::Monster> expected = {{"Kobold", 0.125}, {"Ogre", 2}, {"Lich", 21}};
  EXPECT_EQ(Bestiary::parseCatalogue("Kobold|1/8\nOgre|2\nLich|21"), expected);
  EXPECT_EQ(Bestiary::parseCatalogue("\n\nKobold|1/8\n\n\nOgre|2\nbroken\nLich|21\n"), expected);
  EXPECT_TRUE(Bestiary::parseCatalogue("").empty());
}

TEST(MonsterCatalogueTest, ClassicLevels) {
  struct Case {
    const char* name;
    int level;
  };
  const Case cases[] = {
      {"Kobold", 5},       {"Bandit", 5},     {"Not A Monster", 1}, {"Awakened Shrub", 1},
      {"Hyena", 1},        {"Tarrasque", 98}, {"Archlich", 98},     {"Dragon Queen", 99},
      {"Orb Stalker", 78},  // rating 13: Bone Colossus at 78 is the first boss rated 13
  };
  for (const Case& c : cases) EXPECT_EQ(Bestiary::classicLevel(c.name), c.level) << c.name;

  const auto ladder = Bestiary::legacyBosses();
  ASSERT_EQ(ladder.size(), 99u);
  EXPECT_EQ(std::set<std::string_view>(ladder.begin(), ladder.end()).size(), 99u);
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    EXPECT_TRUE(Bestiary::knownNames().contains(ladder[i])) << ladder[i];
    EXPECT_EQ(Bestiary::classicLevel(ladder[i]), static_cast<int>(i) + 1) << ladder[i];
    if (i > 0) {
      EXPECT_LE(Bestiary::rating(ladder[i - 1]), Bestiary::rating(ladder[i])) << ladder[i];
    }
  }
  for (const auto& [name, level] : Bestiary::classicLevels()) {
    EXPECT_EQ(level, Bestiary::classicLevel(name)) << name;
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 99);
  }
}

TEST(MonsterCatalogueTest, NameChanges) {
  const auto& changes = Bestiary::nameChanges();
  ASSERT_EQ(changes.size(), 111u);
  std::set<std::string> currents;
  for (const auto& [former, current] : changes) {
    EXPECT_FALSE(Bestiary::knownNames().contains(former)) << former;
    EXPECT_TRUE(Bestiary::knownNames().contains(current)) << current;
    EXPECT_FALSE(changes.contains(current)) << current;
    EXPECT_TRUE(currents.insert(current).second) << current;
    EXPECT_EQ(Bestiary::originalName(current), former);
  }
  EXPECT_EQ(changes.at("Beholder"), "Orb Stalker");
  EXPECT_EQ(changes.at("Etali, Primal Storm"), "Storm Sailback");
  EXPECT_EQ(changes.at("Fraz-Urb'luu"), "Trickster Fiend");
  EXPECT_EQ(changes.at("Ogr\xC3\xA9moch"), "Stone Sovereign");  // stored precomposed

  EXPECT_EQ(Bestiary::originalName("Dragon Queen"), "Tiamat");
  EXPECT_EQ(Bestiary::originalName("Kobold"), "Kobold");
  EXPECT_EQ(Bestiary::originalName("Not A Monster"), "Not A Monster");
  EXPECT_EQ(Bestiary::originalName("Tiamat"), "Tiamat");
}

TEST(MonsterCatalogueTest, MigrateNamesRewritesQuotedFormerNames) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {R"({"boss":"Beholder"})", R"({"boss":"Orb Stalker"})"},
      {R"({"Beholder":3,"Tiamat":{"kills":1}})", R"({"Orb Stalker":3,"Dragon Queen":{"kills":1}})"},
      {R"(["Beholder","Beholder","Kobold"])", R"(["Orb Stalker","Orb Stalker","Kobold"])"},
      {R"({"boss":"Etali, Primal Storm"})", R"({"boss":"Storm Sailback"})"},
      {R"({"boss":"Fraz-Urb'luu"})", R"({"boss":"Trickster Fiend"})"},
      {"{\"boss\":\"Ogr\xC3\xA9moch\"}", R"({"boss":"Stone Sovereign"})"},
      {"{\"boss\":\"Ogre\xCC\x81moch\"}", R"({"boss":"Stone Sovereign"})"},  // decomposed é
      // Not a whole quoted former name: left alone.
      {R"({"boss":"Beholders"})", R"({"boss":"Beholders"})"},
      {R"({"note":"a Beholder lair"})", R"({"note":"a Beholder lair"})"},
      {R"({"boss":"beholder"})", R"({"boss":"beholder"})"},
      {R"({"boss":"Orb Stalker"})", R"({"boss":"Orb Stalker"})"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Bestiary::migrateNames(c.in), c.out) << c.in;

  // Every pair migrates, and migrating twice changes nothing more.
  for (const auto& [former, current] : Bestiary::nameChanges()) {
    const std::string in = "{\"" + former + "\":[\"" + former + "\"]}";
    const std::string out = "{\"" + current + "\":[\"" + current + "\"]}";
    EXPECT_EQ(Bestiary::migrateNames(in), out) << former;
    EXPECT_EQ(Bestiary::migrateNames(out), out) << current;
  }
}

TEST(MonsterCatalogueTest, MigrateNamesLeavesNonUtf8BytesUnchanged) {
  const std::string cases[] = {
      std::string("{\"boss\":\"Beholder\",\"x\":\"\xFF\"}"),
      std::string("{\"boss\":\"Beholder\",\"x\":\"\xC3\"}"),              // cut short
      std::string("{\"boss\":\"Beholder\",\"x\":\"\xC0\xAF\"}"),          // overlong
      std::string("{\"boss\":\"Beholder\",\"x\":\"\xED\xA0\x80\"}"),      // surrogate
      std::string("{\"boss\":\"Beholder\",\"x\":\"\xF4\x90\x80\x80\"}"),  // above U+10FFFF
  };
  for (const std::string& bytes : cases) EXPECT_EQ(Bestiary::migrateNames(bytes), bytes);

  // Valid multi-byte text around a former name does not stop the rewrite.
  EXPECT_EQ(Bestiary::migrateNames("[\"\xF0\x9F\x90\x89\",\"Beholder\"]"),
            "[\"\xF0\x9F\x90\x89\",\"Orb Stalker\"]");
}

TEST(MonsterCatalogueTest, MigratedJsonDecodesWithCurrentNames) {
  const std::string stored = R"({"kills":{"Beholder":2,"Kobold":1},"current":"Mind Flayer"})";
  auto parsed = parseJson(Bestiary::migrateNames(stored));
  ASSERT_TRUE(parsed.ok());
  const Json& json = *parsed;
  EXPECT_EQ(json["kills"]["Orb Stalker"], 2);
  EXPECT_EQ(json["kills"]["Kobold"], 1);
  EXPECT_FALSE(json["kills"].contains("Beholder"));
  EXPECT_EQ(json["current"], "Thought Leech");
}

}  // namespace
}  // namespace tarnwick
