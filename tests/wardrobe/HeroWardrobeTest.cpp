// The hero wardrobe over a small catalogue of its own: what a hero wears,
// what it may wear, what loads from a stored record and what a save writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/FailingStore.h"
#include "support/ManualScheduler.h"
#include "support/Task.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {
namespace {

using Selection = HeroWardrobe::Selection;
using Unlocks = HeroWardrobe::Unlocks;

class HeroWardrobeTest : public ::testing::Test {
 protected:
  HeroWardrobeTest() {
    catalog.heroes["knight"] = {std::nullopt,
                                {{"default", "Knight", "knight-sheet"},
                                 {"gilded", "Gilded", "knight-gilded"},
                                 {"studio", "Studio", "knight-studio"},
                                 {"nightsteel", "Nightsteel", "knight-nightsteel"}}};
    // A hero whose first skin is not "default".
    catalog.heroes["archer"] = {std::nullopt, {{"autumn", "Autumn", "archer-autumn"}, {"default", "Archer", "archer"}}};
    // A hero without a "default" skin at all.
    catalog.heroes["bare"] = {std::nullopt, {{"plain", "Plain", "bare-plain"}}};
  }

  void store(std::string_view text) {
    defaults.setData(HeroWardrobe::kDefaultsKey, PrefValue::Data(text.begin(), text.end()));
  }
  std::optional<std::string> stored(std::string_view key) const {
    auto data = defaults.dataValue(key);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
  }
  std::string worn(std::string_view hero) const {
    auto skin = wardrobe.equippedSkin(hero);
    return skin ? skin->id : "<none>";
  }

  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe{&catalog};
  testing::FailingStore defaults;
};

TEST_F(HeroWardrobeTest, AHeroWearsItsFirstSkinUntilOneIsSelectedAndDefaultRemovesTheEntry) {
  EXPECT_EQ(worn("archer"), "autumn");  // first in the list, whatever its id
  EXPECT_EQ(worn("knight"), "default");

  wardrobe.select("nightsteel", "knight");
  EXPECT_EQ(wardrobe.selected.peek(), (Selection{{"knight", "nightsteel"}}));
  EXPECT_EQ(worn("knight"), "nightsteel");

  wardrobe.select("default", "knight");
  EXPECT_TRUE(wardrobe.selected.peek().empty());
  EXPECT_EQ(worn("knight"), "default");
  wardrobe.select("default", "archer");
  EXPECT_TRUE(wardrobe.selected.peek().empty());
  EXPECT_EQ(worn("archer"), "autumn");

  // A skin the catalogue lacks is worn as the first one.
  wardrobe.select("lost", "knight");
  EXPECT_EQ(worn("knight"), "default");
}

TEST_F(HeroWardrobeTest, AnUnknownHeroWearsTheDefaultHerosSkinsByItsOwnSelection) {
  wardrobe.select("nightsteel", "knight");
  EXPECT_EQ(worn("ghost"), "default");  // not the knight's choice
  wardrobe.select("gilded", "ghost");
  EXPECT_EQ(worn("ghost"), "gilded");
  EXPECT_EQ(worn("knight"), "nightsteel");
  ASSERT_EQ(wardrobe.catalogueSkins("ghost").size(), 4u);
  EXPECT_EQ(wardrobe.catalogueSkins("ghost")[1].sheet, "knight-gilded");
}

TEST_F(HeroWardrobeTest, TheWornSkinIsATrackedReadOfTheSelection) {
  bool changed = false;
  auto tracking = trackReads([&] { (void)wardrobe.equippedSkin("knight"); }, [&] { changed = true; });
  wardrobe.select("default", "knight");  // no entry to remove: nothing changes
  EXPECT_FALSE(changed);
  wardrobe.select("gilded", "knight");
  EXPECT_TRUE(changed);
}

TEST_F(HeroWardrobeTest, AvailabilityFollowsTheFourRulesInOrder) {
  wardrobe.unlocked.set(
      {{"knight", {"gilded", "studio", "lost"}}, {"ghost", {"nightsteel"}}, {"archer", {"autumn"}}, {"bare", {}}});
  struct Case {
    const char* skin;
    const char* hero;
    bool wearable;
  };
  const Case cases[] = {
      {"studio", "knight", false},     // never, even when unlocked lists it
      {"lost", "knight", false},       // not in the catalogue, though unlocked
      {"default", "knight", true},     // always
      {"default", "ghost", true},      // judged against the default hero's skins
      {"default", "bare", false},      // but only where the catalogue lists it
      {"gilded", "knight", true},      // unlocked
      {"nightsteel", "knight", false}, // not unlocked
      {"nightsteel", "ghost", true},   // unlocked under the id as passed...
      {"gilded", "ghost", false},      // ...not under the default hero's
      {"autumn", "archer", true},
      {"plain", "bare", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wardrobe.isUnlocked(c.skin, c.hero), c.wearable) << c.skin << " on " << c.hero;
  }
}

TEST_F(HeroWardrobeTest, LoadingKeepsOnlyWearableSelectionsAndAnythingUndecodableLoadsEmpty) {
  struct Case {
    const char* what;
    const char* record;  // null: nothing stored
    Selection selected;
    Unlocks unlocked;
  };
  const Case cases[] = {
      {"nothing stored", nullptr, {}, {}},
      {"an unlocked selection",
       R"({"selected":{"knight":"gilded","archer":"default"},"unlocked":{"knight":["gilded"]}})",
       {{"knight", "gilded"}, {"archer", "default"}},
       {{"knight", {"gilded"}}}},
      {"a locked selection is dropped", R"({"selected":{"knight":"gilded"},"unlocked":{}})", {}, {}},
      {"studio is dropped though unlocked", R"({"selected":{"knight":"studio"},"unlocked":{"knight":["studio"]}})",
       {},
       {{"knight", {"studio"}}}},
      {"a skin that left the catalogue is dropped", R"({"selected":{"knight":"lost"},"unlocked":{"knight":["lost"]}})",
       {},
       {{"knight", {"lost"}}}},
      {"an unknown hero by its own unlocks",
       R"({"selected":{"ghost":"gilded","wraith":"gilded"},"unlocked":{"ghost":["gilded"],"knight":["gilded"]}})",
       {{"ghost", "gilded"}},
       {{"ghost", {"gilded"}}, {"knight", {"gilded"}}}},
      {"unknown members are ignored",
       R"({"selected":{"knight":"gilded"},"unlocked":{"knight":["gilded","gilded"]},"favourites":[1]})",
       {{"knight", "gilded"}},
       {{"knight", {"gilded"}}}},
      {"only selected", R"({"selected":{"knight":"default"}})", {}, {}},
      {"only unlocked", R"({"unlocked":{"knight":["gilded"]}})", {}, {}},
      {"a selection that is not a string", R"({"selected":{"knight":7},"unlocked":{}})", {}, {}},
      {"unlocks that are not an array", R"({"selected":{},"unlocked":{"knight":"gilded"}})", {}, {}},
      {"unlocks that are not strings", R"({"selected":{},"unlocked":{"knight":[1]}})", {}, {}},
      {"a null member", R"({"selected":null,"unlocked":{}})", {}, {}},
      {"not an object", R"([{"selected":{},"unlocked":{}}])", {}, {}},
      {"not JSON", "{\"selected\":", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FailingStore fresh;
    if (c.record) fresh.setData(HeroWardrobe::kDefaultsKey, PrefValue::Data(c.record, c.record + strlen(c.record)));
    const int writesBefore = fresh.transactions;
    wardrobe.select("nightsteel", "knight");  // whatever was in memory goes
    wardrobe.attach(&fresh);
    EXPECT_EQ(wardrobe.selected.peek(), c.selected);
    EXPECT_EQ(wardrobe.unlocked.peek(), c.unlocked);
    EXPECT_EQ(fresh.transactions, writesBefore);  // loading never writes
  }
}

TEST_F(HeroWardrobeTest, ASaveWritesTheWearableSelectionsAndEveryUnlockAsTheyAre) {
  store(R"({"selected":{"knight":"gilded"},"unlocked":{"knight":["lost","gilded"],"ghost":["x"]}})");
  wardrobe.attach(&defaults);
  // Chosen without the availability test: worn now, but not recorded.
  wardrobe.select("nightsteel", "knight");
  wardrobe.save();
  EXPECT_EQ(stored(HeroWardrobe::kDefaultsKey),
            R"({"selected":{},"unlocked":{"ghost":["x"],"knight":["gilded","lost"]}})");
  EXPECT_EQ(wardrobe.selected.peek(), (Selection{{"knight", "nightsteel"}}));
  EXPECT_FALSE(defaults.contains("Mirefold.heroWardrobe.unreadable"));  // a sound record is simply replaced

  wardrobe.select("gilded", "knight");
  wardrobe.save();
  EXPECT_EQ(stored(HeroWardrobe::kDefaultsKey),
            R"({"selected":{"knight":"gilded"},"unlocked":{"ghost":["x"],"knight":["gilded","lost"]}})");
  // As after a restart.
  HeroWardrobe again{&catalog};
  again.attach(&defaults);
  EXPECT_EQ(again.equippedSkin("knight")->id, "gilded");
}

TEST_F(HeroWardrobeTest, WithoutAStoreAChoiceLastsOnlyUntilTheNextStart) {
  wardrobe.attach(nullptr);
  wardrobe.select("nightsteel", "knight");
  wardrobe.save();
  EXPECT_EQ(worn("knight"), "nightsteel");
  HeroWardrobe restarted{&catalog};
  restarted.attach(nullptr);
  EXPECT_EQ(restarted.equippedSkin("knight")->id, "default");
}

TEST_F(HeroWardrobeTest, AnUndecodableRecordIsKeptAsideByTheFirstSaveOverIt) {
  const std::string newer = R"({"selected":{"knight":"gilded"},"unlocked":{"knight":["gilded"]},"pets":{"wolf":1},)"
                            R"("version":2,"selectedV2":[)";
  store(newer);
  wardrobe.attach(&defaults);
  EXPECT_TRUE(wardrobe.selected.peek().empty());
  EXPECT_EQ(worn("knight"), "default");
  EXPECT_FALSE(defaults.contains("Mirefold.heroWardrobe.unreadable"));  // loading writes nothing

  // A failed save keeps nothing and forgets nothing.
  wardrobe.select("default", "archer");
  defaults.failing = true;
  wardrobe.save();
  EXPECT_EQ(stored(HeroWardrobe::kDefaultsKey), newer);

  defaults.failing = false;
  wardrobe.save();
  EXPECT_EQ(stored("Mirefold.heroWardrobe.unreadable"), newer);
  EXPECT_EQ(stored(HeroWardrobe::kDefaultsKey), R"({"selected":{},"unlocked":{}})");
  ASSERT_FALSE(defaults.batches.empty());
  EXPECT_EQ(defaults.batches.back(),
            (std::vector<std::string>{"Mirefold.heroWardrobe.unreadable", "Mirefold.heroWardrobe"}));

  // The copy is made once; later saves write the record alone.
  wardrobe.save();
  EXPECT_EQ(defaults.batches.back(), std::vector<std::string>{"Mirefold.heroWardrobe"});
  EXPECT_EQ(defaults.keys().size(), 2u);
}

// Artwork whose preparation waits until the test lets it finish.
struct HeldArtwork {
  explicit HeldArtwork(Scheduler& scheduler) : scheduler(scheduler) {}

  static Async<void> wait(Future<bool> done) { co_await done; }

  HeroWardrobe::Artwork hook() {
    HeroWardrobe::Artwork artwork;
    artwork.scheduler = &scheduler;
    artwork.prepareHero = [this](std::string heroID) {
      prepared.push_back(std::move(heroID));
      auto [promise, future] = makePromise<bool>(scheduler);
      waiting.push_back(promise);
      return wait(std::move(future));
    };
    artwork.raiseRevision = [this] { ++raised; };
    return artwork;
  }
  void finishAll() {
    for (const auto& promise : waiting) promise.fulfill(true);
    waiting.clear();
  }

  Scheduler& scheduler;
  std::vector<std::string> prepared;
  std::vector<Promise<bool>> waiting;
  int raised = 0;
};

TEST_F(HeroWardrobeTest, SelectingReturnsAtOnceThenPreparesTheHeroAndRaisesTheRevisionOnce) {
  ManualScheduler clock;
  HeldArtwork art(clock);
  wardrobe.attach(&defaults, art.hook());
  wardrobe.select("gilded", "knight");
  EXPECT_EQ(worn("knight"), "gilded");  // worn before any art work
  EXPECT_TRUE(art.prepared.empty());
  EXPECT_EQ(defaults.transactions, 0);  // and nothing saved

  clock.runUntilIdle();
  EXPECT_EQ(art.prepared, std::vector<std::string>{"knight"});
  EXPECT_EQ(art.raised, 0);  // still preparing
  art.finishAll();
  clock.runUntilIdle();
  EXPECT_EQ(art.raised, 1);
  clock.runUntilIdle();
  EXPECT_EQ(art.raised, 1);

  // Letting go of the store cancels a refresh under way and keeps the maps.
  wardrobe.select("nightsteel", "knight");
  clock.runUntilIdle();
  wardrobe.letGo(&defaults);
  art.finishAll();
  clock.runUntilIdle();
  EXPECT_EQ(art.raised, 1);
  EXPECT_EQ(wardrobe.defaults(), nullptr);
  EXPECT_EQ(worn("knight"), "nightsteel");
  wardrobe.save();
  EXPECT_EQ(defaults.transactions, 0);
}

}  // namespace
}  // namespace tarnwick
