#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick {
namespace {

using Names = std::vector<std::string>;

bool contains(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RealmCatalogueTest, TwentyRealmsInCatalogueOrderWithTheirLists) {
  const auto& all = RoguelikeDungeon::all();
  const struct {
    const char* id;
    std::size_t monsters;
  } expected[] = {
      {"forgotten-catacomb", 30}, {"cursed-tree", 36},      {"dragons-volcano", 26},    {"scorched-sands", 33},
      {"steaming-jungle", 34},    {"frozen-wastes", 26},    {"sunken-depths", 32},      {"goblin-warrens", 31},
      {"crystal-caverns", 29},    {"haunted-moor", 35},     {"nine-hells", 39},         {"clockwork-citadel", 28},
      {"giants-peak", 26},        {"fey-wildwood", 28},     {"the-underdark", 39},      {"fallen-cathedral", 38},
      {"serpent-temple", 34},     {"whispering-savanna", 30}, {"witchwood-hollow", 35}, {"starless-void", 44},
  };
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const RoguelikeDungeon& realm = all[i];
    SCOPED_TRACE(realm.id);
    EXPECT_EQ(realm.id, expected[i].id);
    EXPECT_EQ(realm.monsters.size(), expected[i].monsters);
    EXPECT_EQ(realm.bosses.size(), 3u);
    for (double component : realm.accent) {
      EXPECT_GE(component, 0.0);
      EXPECT_LE(component, 1.0);
    }
    // Every listed monster and boss is a catalogue name.
    EXPECT_EQ(realm.knownMonsters(), realm.monsters);
    for (const auto& boss : realm.bosses) EXPECT_TRUE(Bestiary::knownNames().contains(boss)) << boss;
  }

  const RoguelikeDungeon& catacomb = all.front();
  EXPECT_EQ(catacomb.title, "Forgotten Catacomb");
  EXPECT_EQ(catacomb.subtitle, "The dead keep poor company. Skeletons, wraiths and worse waiting below.");
  EXPECT_EQ(catacomb.bosses, (Names{"Revenant", "Vampire", "Lich"}));
  EXPECT_EQ(catacomb.accent, (std::array<double, 3>{0.62, 0.5, 1}));
  EXPECT_EQ(catacomb.monsters.front(), "Skeleton");
  EXPECT_EQ(catacomb.monsters.back(), "Ashen God-Lich");

  const RoguelikeDungeon& underdark = RoguelikeDungeon::named("the-underdark");
  EXPECT_EQ(underdark.title, "The Deep Hollows");
  EXPECT_EQ(underdark.bosses, (Names{"Drider", "Orb Stalker", "Aboleth"}));
  EXPECT_EQ(RoguelikeDungeon::named("dragons-volcano").title, "Dragon's Volcano");
  EXPECT_EQ(RoguelikeDungeon::named("giants-peak").title, "Giants' Peak");
  EXPECT_EQ(RoguelikeDungeon::named("starless-void").monsters.back(), "Gale Sovereign");
  EXPECT_EQ(RoguelikeDungeon::named("sunken-depths").accent, (std::array<double, 3>{0.2, 0.6, 0.85}));

  // Mummy lives in three realms.
  int mummies = 0;
  for (const auto& realm : all) mummies += contains(realm.monsters, "Mummy") ? 1 : 0;
  EXPECT_EQ(mummies, 3);
}

TEST(RealmCatalogueTest, NamedFallsBackToTheFirstRealm) {
  EXPECT_EQ(RoguelikeDungeon::named("witchwood-hollow").id, "witchwood-hollow");
  EXPECT_EQ(&RoguelikeDungeon::named(""), &RoguelikeDungeon::all().front());
  EXPECT_EQ(RoguelikeDungeon::named("marsh").id, "forgotten-catacomb");
  EXPECT_EQ(RoguelikeDungeon::named("The-Underdark").id, "forgotten-catacomb");  // ids are exact
}

TEST(RealmCatalogueTest, ListNamesCutsAtCommasAndTrimsOnlySpacesAndTabs) {
  const struct {
    const char* text;
    Names names;
  } cases[] = {
      {"", {}},
      {",,,", {}},
      {"Skeleton, Zombie,Ghoul", {"Skeleton", "Zombie", "Ghoul"}},
      {"\tGhast \t,,  Shadow  ", {"Ghast", "Shadow"}},
      {"Wight, ,Wraith", {"Wight", "", "Wraith"}},  // a piece of blanks stays as an empty name
      {"Lich\n, Mummy", {"Lich\n", "Mummy"}},         // line breaks are not trimmed
      {"Ashen God-Lich,", {"Ashen God-Lich"}},
  };
  for (const auto& c : cases) EXPECT_EQ(RoguelikeDungeon::listNames(c.text), c.names) << c.text;
}

TEST(RealmCatalogueTest, FixedTables) {
  const auto tiers = RoguelikeDungeon::tierRatings();
  EXPECT_EQ((std::vector<RatingRange>(tiers.begin(), tiers.end())),
            (std::vector<RatingRange>{{0, 2}, {2, 5}, {5, 10}, {10, 16}, {16, 1000}}));
  const auto ranks = RoguelikeDungeon::rankRatings();
  EXPECT_EQ((std::vector<RatingRange>(ranks.begin(), ranks.end())),
            (std::vector<RatingRange>{{0, 1}, {1, 4}, {4, 9}, {9, 16}, {16, 1000}}));

  EXPECT_EQ(RoguelikeDungeon::seaCreatures().size(), 35u);
  EXPECT_TRUE(RoguelikeDungeon::seaCreatures().contains("Reef Shark"));
  EXPECT_TRUE(RoguelikeDungeon::seaCreatures().contains("Gillfolk"));
  EXPECT_FALSE(RoguelikeDungeon::seaCreatures().contains("Sea Hag"));
  for (const auto& name : RoguelikeDungeon::seaCreatures()) EXPECT_TRUE(Bestiary::knownNames().contains(name)) << name;
  EXPECT_EQ(RoguelikeDungeon::seaRealms(), (NameSet{"sunken-depths"}));

  // The routes walk every realm exactly once, four per rank.
  std::multiset<std::string> routed;
  for (const auto& route : RoguelikeDungeon::routes())
    for (const auto id : route) {
      routed.emplace(id);
      EXPECT_EQ(RoguelikeDungeon::named(id).id, id);
    }
  EXPECT_EQ(routed.size(), 20u);
  for (const auto& realm : RoguelikeDungeon::all()) EXPECT_EQ(routed.count(realm.id), 1u) << realm.id;
  EXPECT_EQ(RoguelikeDungeon::routes()[0][0], "goblin-warrens");
  EXPECT_EQ(RoguelikeDungeon::routes()[4][3], "starless-void");

  // The pools are catalogue names with the ratings the design gives them.
  const std::vector<std::vector<double>> poolRatings = {
      {3, 3, 3, 3, 4, 4}, {6, 6, 8, 9, 9, 9}, {13, 13, 13, 11, 12, 14, 14}, {19, 20, 21, 21, 20, 22},
      {30, 30, 30, 30, 24, 27}};
  const auto pools = RoguelikeDungeon::rankBosses();
  for (std::size_t rank = 0; rank < 5; ++rank) {
    ASSERT_EQ(pools[rank].size(), poolRatings[rank].size()) << rank;
    for (std::size_t i = 0; i < pools[rank].size(); ++i) {
      const std::string& name = pools[rank][i];
      EXPECT_TRUE(Bestiary::knownNames().contains(name)) << name;
      EXPECT_EQ(Bestiary::rating(name), poolRatings[rank][i]) << name;
    }
  }
  EXPECT_EQ(pools[2].back(), "Adult Black Dragon");
}

TEST(RealmCatalogueTest, CatacombAtTierOneAddsOneExtraFoeAfterItsSevenOwn) {
  const auto& catacomb = RoguelikeDungeon::named("forgotten-catacomb");
  const Names foes = catacomb.foesForTier(1);
  ASSERT_EQ(foes.size(), 8u);
  EXPECT_EQ(Names(foes.begin(), foes.begin() + 7),
            (Names{"Skeleton", "Zombie", "Ghoul", "Shadow", "Specter", "Crawling Claw", "Skeleton Warrior"}));
  // The extra is the catalogue's monster at the realm's hashed place.
  EXPECT_EQ(foes[7], "Grippli");
  EXPECT_FALSE(contains(catacomb.monsters, foes[7]));
  EXPECT_LT(Bestiary::rating(foes[7]), 2.0);
}

TEST(RealmCatalogueTest, HauntedMoorAtTierFiveIsAllExtraFoes) {
  const auto& moor = RoguelikeDungeon::named("haunted-moor");
  for (const auto& name : moor.knownMonsters()) EXPECT_LT(Bestiary::rating(name), 16.0) << name;
  const Names foes = moor.foesForTier(5);
  EXPECT_EQ(foes, (Names{"Gem Greatwyrm", "Stormscale Dragon", "Orcus", "Ashen God-Lich", "Hellfire Seraph",
                         "Chromatic Greatwyrm", "Forge Guardian", "Mephistopheles"}));
  for (const auto& name : foes) {
    EXPECT_GE(Bestiary::rating(name), 16.0) << name;
    EXPECT_FALSE(RoguelikeDungeon::seaCreatures().contains(name)) << name;
  }
}

TEST(RealmCatalogueTest, EightOrMoreOwnFoesComeAlone) {
  const auto& catacomb = RoguelikeDungeon::named("forgotten-catacomb");
  EXPECT_EQ(catacomb.foesRatedThrough(0, 30), catacomb.monsters);
  for (const auto& realm : RoguelikeDungeon::all())
    for (int tier = 1; tier <= 5; ++tier) {
      const Names foes = realm.foesForTier(tier);
      const RatingRange range = RoguelikeDungeon::tierRatings()[static_cast<std::size_t>(tier - 1)];
      Names own;
      for (const auto& name : realm.monsters) {
        const double r = Bestiary::rating(name);
        if (r >= range.low && r < range.high) own.push_back(name);
      }
      SCOPED_TRACE(realm.id + " tier " + std::to_string(tier));
      // Own foes always come first, and the list is topped up to eight only.
      ASSERT_GE(foes.size(), own.size());
      EXPECT_EQ(Names(foes.begin(), foes.begin() + static_cast<std::ptrdiff_t>(own.size())), own);
      EXPECT_EQ(foes.size(), std::max<std::size_t>(own.size(), 8));
    }
}

TEST(RealmCatalogueTest, SeaCreaturesAreExtraFoesOnlyInTheSeaRealm) {
  const auto& depths = RoguelikeDungeon::named("sunken-depths");
  const Names rated12 = depths.foesRatedThrough(12, 12);
  EXPECT_TRUE(contains(rated12, "Dragon Eel"));  // not on its list, offered as an extra
  EXPECT_FALSE(contains(depths.monsters, "Dragon Eel"));

  std::set<double> seaRatings;
  for (const auto& name : RoguelikeDungeon::seaCreatures()) seaRatings.insert(Bestiary::rating(name));
  for (const auto& realm : RoguelikeDungeon::all()) {
    if (realm.id == "sunken-depths") continue;
    for (double r : seaRatings)
      for (const auto& name : realm.foesRatedThrough(r, r)) {
        if (RoguelikeDungeon::seaCreatures().contains(name)) {
          EXPECT_TRUE(contains(realm.monsters, name)) << realm.id << " offers " << name;
        }
      }
  }
  // A realm that lists a sea creature still offers it as its own.
  EXPECT_TRUE(contains(RoguelikeDungeon::named("the-underdark").foesForTier(1), "Gillfolk"));
}

TEST(RealmCatalogueTest, RangeBoundsAndTierClamping) {
  const auto& catacomb = RoguelikeDungeon::named("forgotten-catacomb");
  EXPECT_TRUE(catacomb.foesRated(2, 2).empty());
  const Names exactlyTwo = catacomb.foesRatedThrough(2, 2);
  EXPECT_EQ(exactlyTwo.size(), 8u);
  for (const auto& name : exactlyTwo) EXPECT_EQ(Bestiary::rating(name), 2.0) << name;
  EXPECT_EQ(exactlyTwo.front(), "Ghast");  // own foes first

  EXPECT_EQ(catacomb.foesForTier(0), catacomb.foesForTier(1));
  EXPECT_EQ(catacomb.foesForTier(-3), catacomb.foesForTier(1));
  EXPECT_EQ(catacomb.foesForTier(9), catacomb.foesForTier(5));
  EXPECT_EQ(catacomb.foesForTier(2), catacomb.foesRated(2, 5));
  EXPECT_NE(catacomb.foesForTier(2), catacomb.foesForTier(3));
}

TEST(RealmCatalogueTest, BossCandidatesStrongestFirstEachOnce) {
  const auto& catacomb = RoguelikeDungeon::named("forgotten-catacomb");
  EXPECT_EQ(catacomb.bossCandidates(16, 30, 21), (Names{"Ashen God-Lich", "Crypt King", "Lich"}));

  // No candidate from the floor up: the foes between low and high instead.
  Names fallback = RoguelikeDungeon::strongestFirst(catacomb.foesRatedThrough(0, 1));
  EXPECT_EQ(catacomb.bossCandidates(0, 1, 40), fallback);

  // Revenant and Vampire are bosses and monsters: each appears once.
  const Names all = catacomb.bossCandidates(0, 30, 0);
  for (const char* name : {"Revenant", "Vampire"}) EXPECT_EQ(std::count(all.begin(), all.end(), name), 1) << name;
  EXPECT_EQ(all.size(), 31u);  // 3 bosses + 30 monsters less the two repeats
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
    return Bestiary::rating(a) > Bestiary::rating(b);
  }));
}

TEST(RealmCatalogueTest, StrongestFirstKeepsTiesInOrderAndRatesUnknownNamesZero) {
  // Ghast, Ogre Skeleton and Ogre Zombie all rate 2.
  EXPECT_EQ(RoguelikeDungeon::strongestFirst({"Ogre Zombie", "Skeleton", "Nobody", "Ghast", "Lich", "Ogre Skeleton"}),
            (Names{"Lich", "Ogre Zombie", "Ghast", "Ogre Skeleton", "Skeleton", "Nobody"}));
  EXPECT_TRUE(RoguelikeDungeon::strongerFirst({5, "Lich"}, {0, "Ghast"}));
  EXPECT_TRUE(RoguelikeDungeon::strongerFirst({0, "Ghast"}, {1, "Ogre Zombie"}));
  EXPECT_FALSE(RoguelikeDungeon::strongerFirst({1, "Ghast"}, {0, "Ogre Zombie"}));
  EXPECT_FALSE(RoguelikeDungeon::strongerFirst({0, "Nobody"}, {1, "Skeleton"}));
  EXPECT_TRUE(RoguelikeDungeon::strongestFirst({}).empty());
}

}  // namespace
}  // namespace tarnwick
