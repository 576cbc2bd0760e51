// The bestiary as the model stores it: a change encodes only its own record
// and writes without reading the store back, so what is stored must still be
// the whole bestiary exactly as one encoding of it, across kills, new foes,
// restarts, old stored forms and writes of the bestiary from elsewhere (a
// load after the cloud copy, a reset).
#include "ModelFixture.h"
#include "progress/CreatureBestiary.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kKey = "Mirefold.creatureBestiary.v1";

class BestiaryStoreTest : public ModelTest {
 protected:
  // What the store holds is the bestiary's own encoding, byte for byte, and
  // reads back as the bestiary in memory.
  void expectStoredAs(const CreatureBestiary& bestiary) {
    const std::optional<std::string> stored = data(kKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, encodeJsonText(bestiary).value());
    EXPECT_EQ(CreatureBestiary::load(*stored).value(), bestiary);
  }
};

TEST_F(BestiaryStoreTest, EveryChangeStoresTheWholeBestiaryAndARestartReadsItBack) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.recordCreatureEncounter("Kobold", "classic-1", 10));
  ASSERT_TRUE(m.recordCreatureEncounter("Goblin", "classic-1", 12));
  expectStoredAs(m.creatureBestiary.peek());
  ASSERT_TRUE(m.recordCreatureDefeat("Kobold"));
  ASSERT_TRUE(m.recordCreatureEncounter("Kobold", "classic-2", 30));  // a new biome, a higher HP
  ASSERT_TRUE(m.recordCreatureEncounter("Goblin", "classic-1", 5));   // a lower HP
  expectStoredAs(m.creatureBestiary.peek());
  EXPECT_FALSE(m.recordCreatureEncounter("Kobold", "classic-2", 20));  // nothing new
  EXPECT_FALSE(m.recordCreatureDefeat("Nobody At All"));
  const CreatureBestiary before = m.creatureBestiary.peek();
  expectStoredAs(before);

  GameViewModel& next = build();
  EXPECT_EQ(next.creatureBestiary.peek(), before);
  const CreatureDiscovery& kobold = next.creatureBestiary.peek().discoveries.at("Kobold");
  EXPECT_EQ(kobold.defeats, 1);
  EXPECT_EQ(kobold.highestHP, 30);
  EXPECT_EQ(kobold.biomeIDs, (std::set<std::string>{"classic-1", "classic-2"}));
  ASSERT_TRUE(next.recordCreatureDefeat("Goblin"));
  expectStoredAs(next.creatureBestiary.peek());
}

// The Bestiary tab redraws on the model's notice: each edit that changes a
// record gives one, an edit that changes nothing gives none and stores nothing.
TEST_F(BestiaryStoreTest, AChangedRecordNotifiesTheReadersOnceAndAnUnchangedOneNotAtAll) {
  GameViewModel& m = build();
  int notices = 0;
  const Subscription watch = m.creatureBestiary.observe([&] { ++notices; });
  ASSERT_TRUE(m.recordCreatureEncounter("Kobold", "classic-1", 10));
  EXPECT_EQ(notices, 1);
  const std::optional<std::string> stored = data(kKey);
  EXPECT_FALSE(m.recordCreatureEncounter("Kobold", "classic-1", 10));
  EXPECT_FALSE(m.recordCreatureDefeat("Goblin"));  // never met
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(data(kKey), stored);
  ASSERT_TRUE(m.recordCreatureDefeat("Kobold"));
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(m.creatureBestiary.get().discoveries.at("Kobold").defeats, 1);
  expectStoredAs(m.creatureBestiary.peek());
}

TEST_F(BestiaryStoreTest, AnOldStoredFormLoadsAndItsFirstChangeStoresEveryRecord) {
  // Written by an earlier game: spaced out, fields in another order, a
  // monster under its former name and an entry that does not pass the check.
  putData(kKey, R"({ "discoveries" : {
      "Acererak" : { "defeats" : 3, "biomeIDs" : [ "classic-9" ], "highestHP" : 900,
                     "lowestHP" : 800, "firstEncountered" : 5, "name" : "Acererak" },
      "Kobold" : { "name" : "Kobold", "firstEncountered" : 10, "lowestHP" : 5, "highestHP" : 9,
                   "biomeIDs" : [ "classic-1" ], "defeats" : 2 },
      "Goblin" : { "name" : "Goblin", "firstEncountered" : 10, "lowestHP" : 5, "highestHP" : 9,
                   "biomeIDs" : [ ], "defeats" : 0 } } })");
  GameViewModel& m = build();
  const auto& loaded = m.creatureBestiary.peek().discoveries;
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.at("Crypt King").defeats, 3);
  EXPECT_EQ(loaded.at("Kobold").defeats, 2);

  ASSERT_TRUE(m.recordCreatureDefeat("Kobold"));
  expectStoredAs(m.creatureBestiary.peek());
  EXPECT_EQ(build().creatureBestiary.peek().discoveries.at("Crypt King").defeats, 3);
}

TEST_F(BestiaryStoreTest, AChangeAfterTheBestiaryWasReplacedStoresTheReplacement) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.recordCreatureEncounter("Kobold", "classic-1", 10));
  ASSERT_TRUE(m.recordCreatureEncounter("Goblin", "classic-1", 12));

  // Another bestiary reaches the store (as the cloud copy does) and is
  // loaded: the next change builds on it, not on the records kept before.
  CreatureBestiary other;
  ASSERT_TRUE(other.recordEncounter("Bandit", "classic-3", Date{0}, 40));
  putData(kKey, encodeJsonText(other).value());
  m.creatureBestiary.set(CreatureBestiary{});
  m.loadCreatureBestiary();
  ASSERT_TRUE(m.recordCreatureDefeat("Bandit"));
  expectStoredAs(m.creatureBestiary.peek());
  EXPECT_FALSE(m.creatureBestiary.peek().discoveries.contains("Kobold"));

  // The key removed underneath and the bestiary emptied (a new game).
  store.remove(kKey);
  m.creatureBestiary.set(CreatureBestiary{});
  m.loadCreatureBestiary();
  ASSERT_TRUE(m.recordCreatureEncounter("Goblin", "classic-1", 12));
  expectStoredAs(m.creatureBestiary.peek());
  EXPECT_EQ(m.creatureBestiary.peek().discoveries.size(), 1u);

  // Replaced in memory alone: the whole replacement is stored with the change.
  CreatureBestiary set;
  ASSERT_TRUE(set.recordEncounter("Bandit", "classic-3", Date{0}, 40));
  ASSERT_TRUE(set.recordEncounter("Kobold", "classic-3", Date{0}, 40));
  m.creatureBestiary.set(set);
  ASSERT_TRUE(m.recordCreatureDefeat("Kobold"));
  expectStoredAs(m.creatureBestiary.peek());
  EXPECT_EQ(m.creatureBestiary.peek().discoveries.size(), 2u);
}

}  // namespace
}  // namespace tarnwick::testing_model
