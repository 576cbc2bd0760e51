// The hero appearance rules and the browser's steps and events, over a
// wardrobe of the test's own catalogue: which skins are listed, what the
// preview falls back to, the wrap of a step, the drag rule, the status and
// action of each kind of skin, and which events each step sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ScopedAnalytics.h"
#include "support/Analytics.h"
#include "support/PreferencesStore.h"
#include "wardrobe/HeroAppearance.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {
namespace {

HeroSpriteCatalog testCatalog() {
  HeroSpriteCatalog catalog;
  catalog.heroes["knight"] = {std::nullopt,
                              {{"default", "Knight", "knight-sheet"},
                               {"gilded", "Gilded", "knight-gilded"},
                               {"studio", "Studio", "knight-studio"},
                               {"nightsteel", "Nightsteel", "knight-nightsteel"}}};
  catalog.heroes["solo"] = {std::nullopt, {{"default", "Solo", "solo-sheet"}}};
  catalog.heroes["bare"] = {std::nullopt, {}};
  return catalog;
}

class HeroAppearanceTest : public ::testing::Test {
 protected:
  HeroAppearanceTest() { wardrobe.unlocked.set({{"knight", {"gilded"}}}); }

  std::vector<std::string> events() const { return analytics->eventNames(); }
  const nlohmann::ordered_json& lastProperties() const { return *analytics->calls().back().properties; }

  HeroSpriteCatalog catalog = testCatalog();
  HeroWardrobe wardrobe{&catalog};
  std::shared_ptr<MemoryPreferencesStore> standard = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  testing::ScopedAnalytics scoped{standard, analytics};
};

std::vector<std::string> ids(const HeroAppearance& shown) {
  std::vector<std::string> out;
  for (const auto& skin : shown.skins) out.push_back(skin.id);
  return out;
}

TEST_F(HeroAppearanceTest, TheListLeavesStudioOutAndAnUnknownPreviewShowsTheFirstSkin) {
  HeroAppearance shown = HeroAppearance::make(wardrobe, "knight", std::nullopt);
  EXPECT_EQ(ids(shown), (std::vector<std::string>{"default", "gilded", "nightsteel"}));
  EXPECT_EQ(shown.equippedID, "default");
  EXPECT_EQ(appearanceDisplayName(*shown.previewSkin()), "Original");

  // Wearing the gilded skin: no preview shows it, an unknown one the first.
  wardrobe.select("gilded", "knight");
  EXPECT_EQ(HeroAppearance::make(wardrobe, "knight", std::nullopt).previewSkin()->id, "gilded");
  shown = HeroAppearance::make(wardrobe, "knight", "studio");
  EXPECT_EQ(shown.previewSkin()->id, "default");
  EXPECT_EQ(shown.previewIndex(), 0u);

  // A hero the catalogue lacks is shown the default hero's skins.
  EXPECT_EQ(ids(HeroAppearance::make(wardrobe, "no-such-hero", std::nullopt)), ids(shown));
  // One without skins shows nothing and wears "default".
  const HeroAppearance bare = HeroAppearance::make(wardrobe, "bare", std::nullopt);
  EXPECT_EQ(bare.previewSkin(), nullptr);
  EXPECT_EQ(bare.neighbour(1), nullptr);
  EXPECT_EQ(bare.equippedID, "default");
}

TEST(HeroAppearanceRulesTest, StepsWrapAtBothEndsAndOnlyAWideEnoughDragBrowses) {
  struct Step {
    std::size_t index;
    int steps;
    std::size_t count;
    std::size_t expected;
  };
  for (const Step& c : std::vector<Step>{{0, -1, 3, 2}, {2, 1, 3, 0}, {1, -4, 3, 0}, {0, 7, 3, 1}, {0, 1, 1, 0},
                                         {0, -1, 1, 0}, {4, -9, 5, 0}}) {
    EXPECT_EQ(appearanceStep(c.index, c.steps, c.count), c.expected) << c.index << " " << c.steps << " " << c.count;
  }

  struct Drag {
    double width, height;
    std::optional<int> step;
  };
  for (const Drag& c : std::vector<Drag>{{-41, 0, 1},
                                         {41, 0, -1},
                                         {-40, 0, std::nullopt},
                                         {40, 0, std::nullopt},
                                         {-50, 50, std::nullopt},
                                         {-50, -49, 1},
                                         {80, -90, std::nullopt},
                                         {0, 0, std::nullopt}}) {
    EXPECT_EQ(appearanceDragStep(c.width, c.height), c.step) << c.width << " × " << c.height;
  }
}

TEST_F(HeroAppearanceTest, EachKindOfSkinHasItsStatusAndItsActionArea) {
  // Worn though no longer wearable: still "Currently equipped" and "Equipped".
  wardrobe.select("nightsteel", "knight");
  struct Case {
    std::string preview;
    HeroAppearance::Status status;
    HeroAppearance::Action action;
    std::string_view text;
  };
  for (const Case& c : std::vector<Case>{
           {"nightsteel", HeroAppearance::Status::equipped, HeroAppearance::Action::equipped, "Currently equipped"},
           {"gilded", HeroAppearance::Status::preview, HeroAppearance::Action::equip, "Preview"},
           {"default", HeroAppearance::Status::preview, HeroAppearance::Action::equip, "Preview"}}) {
    const HeroAppearance shown = HeroAppearance::make(wardrobe, "knight", c.preview);
    EXPECT_EQ(shown.status(), c.status) << c.preview;
    EXPECT_EQ(shown.action(), c.action) << c.preview;
    EXPECT_EQ(appearanceStatusText(shown.status()), c.text) << c.preview;
  }
  // A locked skin that is not worn: "Not yet unlocked" and the placeholder.
  wardrobe.select("default", "knight");
  const HeroAppearance locked = HeroAppearance::make(wardrobe, "knight", "nightsteel");
  EXPECT_EQ(appearanceStatusText(locked.status()), "Not yet unlocked");
  EXPECT_EQ(locked.action(), HeroAppearance::Action::placeholder);

  // The counter and the labels, "default" named "Original" in each.
  EXPECT_EQ(locked.counterText(), "3 / 3");
  EXPECT_EQ(locked.counterLabel(), "Skin 3 of 3");
  EXPECT_EQ(appearanceNeighbourLabel(+1, *locked.neighbour(+1)), "Next skin: Original");
  EXPECT_EQ(appearanceNeighbourLabel(-1, *locked.neighbour(-1)), "Previous skin: Gilded");
  EXPECT_EQ(appearanceDotLabel(locked.skins[0]), "Preview Original");
  EXPECT_TRUE(locked.browses());
  EXPECT_FALSE(HeroAppearance::make(wardrobe, "solo", std::nullopt).browses());
}

TEST_F(HeroAppearanceTest, BrowsingSendsAPreviewOnlyWhenThePreviewedSkinChanges) {
  HeroAppearanceBrowser browser(wardrobe, "knight", std::nullopt);
  browser.appear();
  ASSERT_EQ(events(), (std::vector<std::string>{"skin_wardrobe_opened"}));
  EXPECT_EQ(lastProperties(), (nlohmann::ordered_json{{"kind", "hero"}, {"subject", "knight"}}));

  browser.step(-1);  // from the worn first skin back to the last
  EXPECT_EQ(browser.previewID.peek(), "nightsteel");
  EXPECT_EQ(lastProperties(), (nlohmann::ordered_json{
                                  {"kind", "hero"}, {"subject", "knight"}, {"skin", "nightsteel"}, {"unlocked", false}}));
  browser.step(+1);
  EXPECT_EQ(browser.previewID.peek(), "default");
  EXPECT_EQ(lastProperties()["unlocked"], true);
  browser.preview("default");  // no change: no event
  browser.drag(-40, 0);        // too short
  browser.drag(-41, 10);
  EXPECT_EQ(browser.previewID.peek(), "gilded");
  EXPECT_EQ(events().size(), 4u);

  // Another hero opens on its worn skin, silently.
  browser.setHero("solo");
  EXPECT_EQ(browser.previewID.peek(), std::nullopt);
  EXPECT_EQ(events().size(), 4u);
  // With one skin a step still lands on it, and says so once.
  browser.step(+1);
  EXPECT_EQ(browser.previewID.peek(), "default");
  browser.step(+1);
  browser.drag(60, 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"skin_wardrobe_opened", "skin_previewed", "skin_previewed",
                                                "skin_previewed", "skin_previewed"}));
  // Without skins nothing happens.
  browser.setHero("bare");
  browser.step(1);
  EXPECT_EQ(browser.previewID.peek(), std::nullopt);
  EXPECT_EQ(events().size(), 5u);
}

TEST_F(HeroAppearanceTest, EquippingWearsAndSavesAWearableSkinAndNeverALockedOne) {
  MemoryPreferencesStore store;
  wardrobe.attach(&store);
  wardrobe.unlocked.set({{"knight", {"gilded"}}});
  HeroAppearanceBrowser browser(wardrobe, "knight", "nightsteel");
  EXPECT_FALSE(browser.equip("nightsteel"));
  EXPECT_EQ(wardrobe.equippedSkin("knight")->id, "default");
  EXPECT_FALSE(store.contains(HeroWardrobe::kDefaultsKey));
  EXPECT_TRUE(events().empty());

  ASSERT_TRUE(browser.equip("gilded"));
  EXPECT_EQ(wardrobe.equippedSkin("knight")->id, "gilded");
  const auto record = store.dataValue(HeroWardrobe::kDefaultsKey);
  ASSERT_TRUE(record);
  EXPECT_EQ(HeroWardrobe::decode(std::string(record->begin(), record->end()))->selected.at("knight"), "gilded");
  ASSERT_EQ(events(), (std::vector<std::string>{"skin_equipped"}));
  EXPECT_EQ(lastProperties(), (nlohmann::ordered_json{{"kind", "hero"}, {"subject", "knight"}, {"skin", "gilded"}}));
  // The preview stays where it was.
  EXPECT_EQ(browser.previewID.peek(), "nightsteel");
  wardrobe.letGo(&store);
}

TEST_F(HeroAppearanceTest, NothingIsSentWithAnalyticsOff) {
  Analytics::setEnabled(false);
  analytics->clear();
  HeroAppearanceBrowser browser(wardrobe, "knight", std::nullopt);
  browser.appear();
  browser.step(1);
  EXPECT_TRUE(browser.equip("gilded"));
  EXPECT_TRUE(analytics->eventNames().empty());
}

}  // namespace
}  // namespace tarnwick
