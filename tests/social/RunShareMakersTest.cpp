// The payload makers with fake art: what the card and the payload carry, and
// the order of the awaits.
#include <gtest/gtest.h>

#include <memory>

#include "common/RunAsync.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "social/RunShareMakers.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

BitmapRef pixel() { return Bitmap::make(1, 1, {255, 0, 0, 255}); }

Async<void> noted(Log log, std::string entry) {
  log->push_back(std::move(entry));
  co_return;
}
Async<BitmapRef> thumbnailNoted(Log log, std::string entry) {
  log->push_back(std::move(entry));
  co_return pixel();
}
Async<std::vector<BitmapRef>> stillsNoted(Log log, std::size_t count) {
  log->push_back("foes " + std::to_string(count));
  co_return std::vector<BitmapRef>(count, pixel());
}

// Art that notes every call, and a renderer that keeps the card it was given.
struct FakeArt {
  Log log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::optional<RunShareCard>> card = std::make_shared<std::optional<RunShareCard>>();
  bool renders = true;

  ShareArt art() const {
    ShareArt a;
    a.prepareHero = [log = log](std::string id) { return noted(log, "hero " + id); };
    a.load = [log = log](std::vector<std::string> names) { return noted(log, "load " + names.at(0)); };
    a.thumbnail = [log = log](std::string name, int size) {
      return thumbnailNoted(log, "thumb " + name + "@" + std::to_string(size));
    };
    a.foeStills = [log = log](std::vector<SharedFoe> foes) { return stillsNoted(log, foes.size()); };
    a.renderCard = [log = log, card = card, renders = renders](const RunShareCard& c) {
      log->push_back("render");
      *card = c;
      return renders ? std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3}) : std::nullopt;
    };
    return a;
  }
};

class RunShareMakers : public ::testing::Test {
 protected:
  std::optional<RunSharePayload> raid(RoguelikeRun run, const FakeArt& fake) {
    return testing::runToEnd(clock, makeRaidSharePayload(std::move(run), "Ann", fake.art()), 5).value();
  }
  std::optional<RunSharePayload> classic(ClassicShareValues values, const FakeArt& fake) {
    return testing::runToEnd(clock, makeClassicSharePayload(std::move(values), "Ann", fake.art()), 5).value();
  }
  static ClassicShareValues completeRush() {
    ClassicShareValues v;
    v.isComplete = true;
    v.classicHeroID = "bard";
    for (int level = 1; level <= 99; ++level) v.encounterNames.push_back("Boss " + std::to_string(level));
    v.availableWeapons = std::vector<Weapon>(Weapon::catalog().begin(), Weapon::catalog().end());
    v.equippedWeaponID = v.availableWeapons.front().id;
    v.availableWeapons.front().artworkName = "weapon-gutter-dagger";
    v.currentDamage = 12;
    v.classicElapsed = 3725.9;
    return v;
  }
  ManualScheduler clock;
};

TEST_F(RunShareMakers, ARaidRunFillsCardAndPayloadAlike) {
  RoguelikeRun run;
  run.heroID = "bard";
  run.level = 42;
  run.wins = 7;
  run.petStored = "fox";
  run.boons = {{BoonKind::flask, 3}, {BoonKind::might, 0}, {BoonKind::fury, 12}};
  run.foe = FoeOffer{};
  run.foe->name = std::string(100, 'x');
  FakeArt fake;
  const std::optional<RunSharePayload> p = raid(run, fake);
  ASSERT_TRUE(p);
  ASSERT_TRUE(*fake.card);
  const RunShareCard& card = **fake.card;
  EXPECT_EQ(card.bosses, 7);
  EXPECT_EQ(card.realms, 2);
  EXPECT_EQ(p->bosses, 7);
  EXPECT_EQ(p->realms, 2);
  EXPECT_EQ(card.level, 42);
  EXPECT_FALSE(card.classic);
  EXPECT_EQ(card.pet, RaidPet::fox);
  // The long name is whole on the card and cut in the payload.
  EXPECT_EQ(card.boss.size(), 100u);
  EXPECT_EQ(p->boss, std::string(80, 'x'));
  EXPECT_EQ(p->mode, std::nullopt);
  EXPECT_EQ(p->hero, "bard");
  EXPECT_EQ(p->image, "AQID");
  EXPECT_EQ(p->boons, (std::vector<std::string>{"Mending III", "Might I", "Fury VII"}));
  EXPECT_EQ(*fake.log, (std::vector<std::string>{"hero bard", "load raid-pet-fox", "render", "foes 0"}));
}

TEST_F(RunShareMakers, WornItemsGiveOneThumbnailEachInSlotOrder) {
  RoguelikeRun run;
  run.heroID = "knight";
  EXPECT_TRUE(testing::runToEnd(clock, wornItemThumbnails(run, FakeArt().art()), 5)->empty());

  run.weaponID = RelicCatalog::weapons().front().id;
  run.ringID = RelicCatalog::familylessRelics().front().id;
  FakeArt fake;
  const std::optional<RunSharePayload> p = raid(run, fake);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->art);
  EXPECT_EQ(p->art->items, 2);
  std::vector<std::string> thumbs;
  for (const std::string& entry : *fake.log)
    if (entry.starts_with("thumb ")) thumbs.push_back(entry);
  ASSERT_EQ(thumbs.size(), 2u);
  EXPECT_TRUE(thumbs[0].ends_with("@88"));
  // No foe and no offers: the boss is empty, on the card and in the payload.
  EXPECT_EQ((*fake.card)->boss, "");
  EXPECT_EQ(p->boss, "");
  // Without a pet nothing is loaded for one.
  for (const std::string& entry : *fake.log) EXPECT_FALSE(entry.starts_with("load ")) << entry;
}

TEST_F(RunShareMakers, ACardThatDoesNotRenderGivesNoPayload) {
  FakeArt fake;
  fake.renders = false;
  RoguelikeRun run;
  EXPECT_FALSE(raid(run, fake));
  EXPECT_FALSE(classic(completeRush(), fake));
}

TEST_F(RunShareMakers, AClassicRushSharesItsWholeLadder) {
  FakeArt fake;
  ClassicShareValues rush = completeRush();
  rush.pet = RaidPet::wolf;
  const std::optional<RunSharePayload> p = classic(rush, fake);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->mode, "classic");
  EXPECT_EQ(p->level, 99);
  EXPECT_EQ(p->bosses, 99);
  EXPECT_EQ(p->realms, 10);
  EXPECT_TRUE(p->boons.empty());
  EXPECT_EQ(p->seconds, 3725);
  EXPECT_EQ(p->boss, "Boss 99");
  EXPECT_EQ(p->foes.size(), 99u);
  const RunShareCard& card = **fake.card;
  EXPECT_TRUE(card.classic);
  EXPECT_EQ(card.heroID, "bard");
  EXPECT_EQ(card.journey, "1h 2m");
  EXPECT_EQ(card.bosses, 99);
  ASSERT_EQ(fake.log->size(), 5u);
  EXPECT_EQ((*fake.log)[0], "hero bard");
  EXPECT_EQ((*fake.log)[1], "load raid-pet-wolf");
  EXPECT_EQ((*fake.log)[2], "render");
  EXPECT_TRUE((*fake.log)[3].starts_with("thumb ")) << (*fake.log)[3];
  EXPECT_TRUE((*fake.log)[3].ends_with("@96"));
  EXPECT_EQ((*fake.log)[4], "foes 99");
}

TEST_F(RunShareMakers, AClassicWeaponWithoutArtworkStillHoldsItsCell) {
  ClassicShareValues rush = completeRush();
  rush.availableWeapons.front().artworkName.reset();
  rush.classicElapsed.reset();
  rush.classicHeroID.reset();
  FakeArt fake;
  const std::optional<RunSharePayload> p = classic(rush, fake);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->build.size(), 1u);
  ASSERT_TRUE(p->art);
  EXPECT_EQ(p->art->items, 1);
  EXPECT_EQ(p->art->foes, 99);
  EXPECT_EQ(p->seconds, std::nullopt);
  EXPECT_EQ((*fake.card)->journey, "—");
  EXPECT_EQ(p->hero, "knight");
  for (const std::string& entry : *fake.log) EXPECT_FALSE(entry.starts_with("thumb ")) << entry;
}

TEST_F(RunShareMakers, OnlyACompleteRealRushIsShared) {
  ClassicShareValues test = completeRush();
  test.classicTest = true;
  ClassicShareValues unfinished = completeRush();
  unfinished.isComplete = false;
  ClassicShareValues shortLadder = completeRush();
  shortLadder.encounterNames.resize(98);
  for (const ClassicShareValues& refused : {test, unfinished}) {
    FakeArt fake;
    EXPECT_FALSE(classic(refused, fake));
    EXPECT_TRUE(fake.log->empty()) << "nothing loaded for a rush that is not shared";
  }
  FakeArt fake;
  const std::optional<RunSharePayload> p = classic(shortLadder, fake);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->boss, "");
}

}  // namespace
}  // namespace tarnwick
