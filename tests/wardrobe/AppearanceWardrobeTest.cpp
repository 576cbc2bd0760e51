// The generic wardrobe panel's rules and events, and the pet wardrobe that
// fills it: what the status, the cells and the equip button say for each
// kind of skin, that a failed equip changes nothing, that a successful one
// closes the wardrobe, and the one "a wardrobe is open" rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ScopedAnalytics.h"
#include "support/Analytics.h"
#include "wardrobe/AppearanceWardrobe.h"
#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {
namespace {

class AppearanceWardrobeTest : public ::testing::Test {
 protected:
  void TearDown() override { WardrobePresenter::resetSharedForTesting(); }

  // "a" worn, "b" and "d" wearable, "c" locked; equip takes "b" only.
  AppearanceWardrobeSetup threeSkins() {
    AppearanceWardrobeSetup setup;
    setup.title = "Test’s wardrobe";
    setup.kind = "hero";
    setup.subject = "tester";
    setup.skins = {{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}, {"d", "Delta"}};
    setup.equippedID = "a";
    setup.isUnlocked = [](std::string_view id) { return id == "a" || id == "b" || id == "d"; };
    setup.equip = [this](std::string_view id) {
      equips.emplace_back(id);
      return id == "b";
    };
    return setup;
  }
  std::vector<std::string> events() const { return analytics->eventNames(); }
  const nlohmann::ordered_json& lastProperties() const { return *analytics->calls().back().properties; }

  WardrobePresenter presenter;
  std::vector<std::string> equips;
  std::shared_ptr<MemoryPreferencesStore> standard = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  testing::ScopedAnalytics scoped{standard, analytics};
};

TEST_F(AppearanceWardrobeTest, EachKindOfSkinSaysWhatItIsAndWhatTheButtonDoes) {
  AppearanceWardrobe panel(threeSkins(), "a", &presenter);
  struct Case {
    std::string id;
    AppearanceLabel status;
    AppearanceLabel cell;
    AppearanceEquipButton button;
    bool lockNote;
    std::string spoken;
  };
  for (const Case& c : std::vector<Case>{
           {"a", {"Equipped", "checkmark.circle.fill", true}, {"Equipped", "checkmark.circle.fill", true},
            {{"Currently equipped", "checkmark", false}, false}, false, "Alpha, equipped, preview"},
           {"b", {"Unlocked", "checkmark.circle", false}, {"Unlocked", "checkmark.circle", false},
            {{"Wear this skin", "tshirt", false}, true}, false, "Beta, unlocked, preview"},
           {"c", {"Locked · Preview", "lock.fill", false}, {"Locked", "lock.fill", false},
            {{"Locked", "lock.fill", false}, false}, true, "Gamma, locked, preview"}}) {
    SCOPED_TRACE(c.id);
    panel.previewID.set(c.id);
    EXPECT_EQ(panel.previewStatusLabel(), c.status);
    EXPECT_EQ(AppearanceWardrobe::cellStatusLabel(panel.status(c.id)), c.cell);
    EXPECT_EQ(panel.equipButton(), c.button);
    EXPECT_EQ(panel.showsLockNote(), c.lockNote);
    EXPECT_EQ(panel.cellLabel(*panel.previewed()), c.spoken);
  }
  EXPECT_EQ(panel.stageLabel(), "Gamma idle preview");
  EXPECT_EQ(AppearanceWardrobe::cellHelp({"c", "Gamma"}), "Preview Gamma without changing your equipped skin");
  EXPECT_FALSE(panel.showsOneAppearanceNote());

  // An id not in the list: no name, the fallback stage label, locked.
  panel.previewID.set("zzz");
  EXPECT_EQ(panel.previewed(), nullptr);
  EXPECT_EQ(panel.stageLabel(), "Skin idle preview");
  EXPECT_EQ(panel.equipButton().label.text, "Locked");

  // Worn but not wearable: the status tests worn first, the button wearable.
  AppearanceWardrobeSetup setup = threeSkins();
  setup.equippedID = "c";
  AppearanceWardrobe worn(std::move(setup), "c", &presenter);
  EXPECT_EQ(worn.previewStatusLabel().text, "Equipped");
  EXPECT_EQ(worn.equipButton(), (AppearanceEquipButton{{"Locked", "lock.fill", false}, false}));

  setup = threeSkins();
  setup.skins.resize(1);
  EXPECT_TRUE(AppearanceWardrobe(std::move(setup), "a", &presenter).showsOneAppearanceNote());
}

TEST_F(AppearanceWardrobeTest, APreviewIsSentOnEveryClickAndOnlyASuccessfulEquipClosesTheWardrobe) {
  presenter.target.set(WardrobeTarget::hero("tester"));
  AppearanceWardrobe panel(threeSkins(), "a", &presenter);
  panel.opened();
  EXPECT_EQ(lastProperties(), (nlohmann::ordered_json{{"kind", "hero"}, {"subject", "tester"}}));
  panel.preview("c");
  panel.preview("c");  // the previewed cell again
  EXPECT_EQ(events(), (std::vector<std::string>{"skin_wardrobe_opened", "skin_previewed", "skin_previewed"}));
  EXPECT_EQ(lastProperties(),
            (nlohmann::ordered_json{{"kind", "hero"}, {"subject", "tester"}, {"skin", "c"}, {"unlocked", false}}));

  EXPECT_FALSE(panel.equipPreviewed());  // locked: nothing asked, nothing sent, still open
  EXPECT_TRUE(equips.empty());
  panel.preview("d");
  EXPECT_FALSE(panel.equipPreviewed());  // asked and refused: the same
  EXPECT_EQ(equips, (std::vector<std::string>{"d"}));
  EXPECT_EQ(events().size(), 4u);
  EXPECT_TRUE(presenter.isOpen());

  panel.preview("b");
  EXPECT_EQ(lastProperties()["unlocked"], true);
  EXPECT_TRUE(panel.equipPreviewed());
  EXPECT_EQ(events().back(), "skin_equipped");
  EXPECT_EQ(lastProperties(), (nlohmann::ordered_json{{"kind", "hero"}, {"subject", "tester"}, {"skin", "b"}}));
  EXPECT_FALSE(presenter.isOpen());

  Analytics::setEnabled(false);
  analytics->clear();
  panel.opened();
  panel.preview("a");
  EXPECT_TRUE(analytics->eventNames().empty());
}

TEST_F(AppearanceWardrobeTest, APetWardrobeWearsOnlyItsDefaultAndNeverSendsAnEquip) {
  const AppearanceWardrobeSetup setup = petWardrobeSetup(RaidPet::wolf);
  EXPECT_EQ(setup.title, std::string(displayName(RaidPet::wolf)) + "\u2019s wardrobe");
  EXPECT_EQ(setup.kind, "pet");
  EXPECT_EQ(setup.subject, "wolf");
  EXPECT_EQ(setup.skins, (std::vector<AppearanceSkin>{
                             {"default", "Original"}, {"frostfang", "Frostfang"}, {"cinderfang", "Cinderfang"}}));
  EXPECT_EQ(setup.equippedID, "default");
  EXPECT_EQ(setup.previewStageHeight, 110);

  presenter.target.set(WardrobeTarget::pet(RaidPet::wolf));
  AppearanceWardrobe panel(setup, "default", &presenter);
  EXPECT_EQ(panel.equipButton(), (AppearanceEquipButton{{"Currently equipped", "checkmark", false}, false}));
  EXPECT_FALSE(panel.equipPreviewed());  // "default" is worn already: nothing changes
  panel.preview("cinderfang");
  EXPECT_EQ(panel.equipButton(), (AppearanceEquipButton{{"Locked", "lock.fill", false}, false}));
  EXPECT_FALSE(panel.equipPreviewed());
  EXPECT_TRUE(presenter.isOpen());
  EXPECT_EQ(events(), (std::vector<std::string>{"skin_previewed"}));
  EXPECT_EQ(lastProperties(),
            (nlohmann::ordered_json{{"kind", "pet"}, {"subject", "wolf"}, {"skin", "cinderfang"}, {"unlocked", false}}));
}

TEST_F(AppearanceWardrobeTest, AWardrobeIsOpenExactlyWhileThePresenterHasATarget) {
  WardrobePresenter& shared = WardrobePresenter::shared();
  EXPECT_FALSE(wardrobeIsOpen());
  shared.target.set(WardrobeTarget::pet(RaidPet::fox));
  EXPECT_TRUE(wardrobeIsOpen());
  shared.target.set(WardrobeTarget::hero("knight"));
  EXPECT_TRUE(wardrobeIsOpen());
  shared.close();
  EXPECT_FALSE(wardrobeIsOpen());
}

}  // namespace
}  // namespace tarnwick
