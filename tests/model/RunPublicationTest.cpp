// How run changes reach the views: the pulse, the 2 s publication throttle,
// the window coming on screen, the two run accessors, and the pet find.

#include <functional>

#include "RaidRuns.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr std::string_view kLegacy = "Mirefold.roguelike.legacy.v1";

class RunPublicationTest : public ModelTest {
 protected:
  GameViewModel& raid() {
    store.setString("Mirefold.mode", "roguelike");
    return build();
  }
  // A raid model with a fight stored (not yet announced to anyone).
  GameViewModel& raidWithRun() {
    GameViewModel& m = raid();
    m.runStorage = fightingRun();
    return m;
  }
  static void change(GameViewModel& m) {
    m.runStorage->hits += 1;
    m.runChanged();
  }
};

TEST_F(RunPublicationTest, ABurstPublishesAtOnceAndOnceMoreWhenTwoSecondsAreUp) {
  GameViewModel& m = raidWithRun();
  const auto revision = m.runRevision.peek();
  const auto pulse = m.runPulse.peek();
  const double start = clock.uptime();

  m.runChanged();  // nothing was ever published: at once
  EXPECT_EQ(m.runRevision.peek(), revision + 1);

  clock.advance(0.5);
  change(m);  // owed for 2 s after the first publication
  EXPECT_EQ(m.runRevision.peek(), revision + 1);
  clock.advance(0.5);
  change(m);  // already owed: nothing more
  clock.advanceTo(start + 1.999);
  EXPECT_EQ(m.runRevision.peek(), revision + 1);
  clock.advanceTo(start + 2.0);
  EXPECT_EQ(m.runRevision.peek(), revision + 2);
  clock.advance(10);
  EXPECT_EQ(m.runRevision.peek(), revision + 2);
  EXPECT_EQ(m.runPulse.peek(), pulse + 3);  // the pulse followed every change

  change(m);  // long after the last one: at once again
  EXPECT_EQ(m.runRevision.peek(), revision + 3);
}

TEST_F(RunPublicationTest, OffScreenChangesAreOwedUntilAWindowShows) {
  GameViewModel& m = raidWithRun();
  m.runChanged();
  const double published = clock.uptime();
  const auto revision = m.runRevision.peek();

  clock.advance(0.5);
  change(m);  // arms the timer
  m.setOnScreen(false);
  const auto pulse = m.runPulse.peek();
  change(m);
  clock.advanceTo(published + 2);  // a timer armed on screen still fires
  EXPECT_EQ(m.runRevision.peek(), revision + 1);

  clock.advance(0.1);
  change(m);
  change(m);
  clock.advance(10);
  EXPECT_EQ(m.runPulse.peek(), pulse);  // off screen nobody is told
  EXPECT_EQ(m.runRevision.peek(), revision + 1);

  m.setOnScreen(true);  // owed: published at once, though the last was recent
  EXPECT_EQ(m.runPulse.peek(), pulse + 1);
  EXPECT_EQ(m.runRevision.peek(), revision + 2);
  clock.advance(10);
  EXPECT_EQ(m.runRevision.peek(), revision + 2);

  m.setOnScreen(true);  // no change of visibility: nothing
  EXPECT_EQ(m.runPulse.peek(), pulse + 1);
  m.setOnScreen(false);
  m.setOnScreen(true);  // nothing owed: only the pulse moves
  EXPECT_EQ(m.runPulse.peek(), pulse + 2);
  EXPECT_EQ(m.runRevision.peek(), revision + 2);
}

TEST_F(RunPublicationTest, ScreensFollowTheRevisionAndSpritesThePulse) {
  GameViewModel& m = raidWithRun();
  m.runChanged();
  ASSERT_EQ(m.activeRun(), &*m.runStorage);
  ASSERT_EQ(m.liveRun(), &*m.runStorage);
  EXPECT_TRUE(m.isRaidRunActive());

  auto screen = trackReads([&] { (void)m.activeRun(); }, [] {});
  auto sprites = trackReads([&] { (void)m.liveRun(); }, [] {});
  clock.advance(0.1);
  change(m);
  EXPECT_FALSE(screen->hasFired());
  EXPECT_TRUE(sprites->hasFired());
  clock.advance(2);
  EXPECT_TRUE(screen->hasFired());

  // Classic mode hides the stored run from both, but it is still stored.
  m.mode.set(GameMode::free);
  EXPECT_EQ(m.activeRun(), nullptr);
  EXPECT_EQ(m.liveRun(), nullptr);
  EXPECT_TRUE(m.hasRun.peek());
  EXPECT_FALSE(m.isRaidRunActive());
}

TEST_F(RunPublicationTest, AFoundPetIsAdoptedAndShownOnceUntilAcknowledged) {
  GameViewModel& m = raidWithRun();
  m.runStorage->petFoundStored = "fox";
  m.runStorage->petStored = "fox";
  m.runStorage->slainStored = std::vector<SlainFoe>{{"Ogre", 7, FoeThreat::guardian, realmID(2)}};
  int shown = 0;
  auto counting = m.petFind.observe([&] { ++shown; });

  m.runChanged();
  EXPECT_EQ(m.legacy.peek().pets(), std::vector<RaidPet>{RaidPet::fox});
  EXPECT_EQ(json(kLegacy)["petIDs"], Json::array({"fox"}));  // stored at once
  EXPECT_EQ(m.stage.peek().pet, RaidPet::fox);
  ASSERT_TRUE(m.petFind.peek());
  EXPECT_EQ(*m.petFind.peek(), (PetFind{RaidPet::fox, "Ogre", realmID(2), "Wizard", true, 1}));

  change(m);
  EXPECT_EQ(shown, 1);

  m.acknowledgePetFind();
  EXPECT_FALSE(m.petFind.peek());
  EXPECT_EQ(m.runStorage->petFindAcknowledgedStored, true);
  EXPECT_EQ(json(kRun)["petFindAcknowledgedStored"], true);
  change(m);
  EXPECT_FALSE(m.petFind.peek());
  EXPECT_EQ(shown, 2);
}

TEST_F(RunPublicationTest, WhereAFindCameFromAndWhoWalksAlong) {
  struct Case {
    const char* name;
    std::function<void(RoguelikeRun&)> edit;
    std::optional<PetFind> find;
    std::vector<RaidPet> pets;
  };
  const Case cases[] = {
      {"no slain foe: the current foe's realm",
       [](RoguelikeRun& r) { r.foe->realmID = realmID(3); },
       PetFind{RaidPet::fox, "The Dungeon Boss", realmID(3), "Wizard", false, 2},
       {RaidPet::wolf, RaidPet::fox}},
      {"no foe: the last realm entered",
       [](RoguelikeRun& r) {
         r.foe.reset();
         r.phase = RoguelikeRun::Phase::choosingFoe;
         r.realmIDs = {realmID(0), realmID(5)};
       },
       PetFind{RaidPet::fox, "The Dungeon Boss", realmID(5), "Wizard", false, 2},
       {RaidPet::wolf, RaidPet::fox}},
      {"no foe and no realm: the first realm",
       [](RoguelikeRun& r) {
         r.foe.reset();
         r.phase = RoguelikeRun::Phase::choosingRealm;
         r.realmIDs.clear();
       },
       PetFind{RaidPet::fox, "The Dungeon Boss", realmID(0), "Wizard", false, 2},
       {RaidPet::wolf, RaidPet::fox}},
      {"another pet walks along", [](RoguelikeRun& r) { r.petStored = "wolf"; },
       PetFind{RaidPet::fox, "The Dungeon Boss", realmID(0), "Wizard", false, 2},
       {RaidPet::wolf, RaidPet::fox}},
      {"an unknown hero reads as the default one", [](RoguelikeRun& r) { r.heroID = "jester"; },
       PetFind{RaidPet::fox, "The Dungeon Boss", realmID(0), "Knight", false, 2},
       {RaidPet::wolf, RaidPet::fox}},
      {"an owned pet is not adopted twice", [](RoguelikeRun& r) { r.petFoundStored = "wolf"; },
       PetFind{RaidPet::wolf, "The Dungeon Boss", realmID(0), "Wizard", false, 1},
       {RaidPet::wolf}},
      {"acknowledged already: adopted, not shown", [](RoguelikeRun& r) { r.petFindAcknowledgedStored = true; },
       std::nullopt,
       {RaidPet::wolf, RaidPet::fox}},
      {"no such pet", [](RoguelikeRun& r) { r.petFoundStored = "unicorn"; }, std::nullopt, {RaidPet::wolf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    GameViewModel& m = raidWithRun();
    m.legacy.modify([](RoguelikeLegacy& l) { l.adoptPet(RaidPet::wolf); });
    m.runStorage->petFoundStored = "fox";
    m.runStorage->petStored = "unicorn";  // not one of the pets: walks along with nobody
    c.edit(*m.runStorage);
    m.runChanged();
    EXPECT_EQ(m.petFind.peek(), c.find);
    EXPECT_EQ(m.legacy.peek().pets(), c.pets);
  }
}

TEST_F(RunPublicationTest, AcknowledgingWithoutAFoundPetOnlyClearsTheCard) {
  GameViewModel& m = raidWithRun();
  m.runChanged();
  m.petFind.set(PetFind{RaidPet::moth, "Ogre", realmID(1), "Wizard", false, 1});
  m.acknowledgePetFind();
  EXPECT_FALSE(m.petFind.peek());
  EXPECT_FALSE(m.runStorage->petFindAcknowledgedStored);
}

TEST_F(RunPublicationTest, TheChosenPetShowsOnTheClassicStageAndIsStored) {
  GameViewModel& m = build();
  m.legacy.modify([](RoguelikeLegacy& l) {
    l.adoptPet(RaidPet::wolf);
    l.adoptPet(RaidPet::fox);
  });
  EXPECT_EQ(m.stage.peek().pet, RaidPet::wolf);  // the first adopted is chosen

  m.choosePet(RaidPet::fox);
  EXPECT_EQ(m.stage.peek().pet, RaidPet::fox);
  EXPECT_EQ(json(kLegacy)["petChoice"], "fox");

  m.choosePet(RaidPet::raven);  // not owned: the choice stands
  EXPECT_EQ(m.stage.peek().pet, RaidPet::fox);

  m.choosePet(std::nullopt);
  EXPECT_FALSE(m.stage.peek().pet);
  EXPECT_FALSE(json(kLegacy).contains("petChoice"));
}

}  // namespace
}  // namespace tarnwick::testing_model
