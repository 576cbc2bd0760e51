#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/RunAsync.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/HandThumbnails.h"
#include "raid/screens/DurationText.h"
#include "raid/screens/ItemArtwork.h"
#include "raid/screens/ItemCards.h"
#include "raid/screens/PixelControls.h"
#include "raid/screens/RaidPalette.h"
#include "raid/screens/RelicBanner.h"
#include "support/ManualScheduler.h"
#include "support/Text.h"

namespace tarnwick::screens {
namespace {

using layers::Color;
using layers::Point;

// ---- duration texts

TEST(DurationTexts, MinutesTextRoundsSecondsBelowAMinuteAndMinutesAbove) {
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0s"},          {0.5, "30s"},      {0.999, "60s"},   {1, "1m"},
      {59.4, "59m"},      {59.5, "1h 0m"},   {125.2, "2h 5m"}, {std::nan(""), "0s"},
      {-std::numeric_limits<double>::infinity(), "0s"},
  };
  for (const auto& [minutes, text] : cases) EXPECT_EQ(minutesText(minutes), text) << minutes;
  // A huge figure saturates instead of overflowing.
  EXPECT_EQ(minutesText(1e300), "153722867280912930h 7m");
}

TEST(DurationTexts, DurationTextCutsToWholeMinutesThenDaysAndHours) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<double, std::string>> cases{
      {59, "0s"},       {60, "1m"},        {3599, "59m"},      {3600, "1h 0m"},  {86399, "23h 59m"},
      {86400, "1d 0h"}, {90060, "1d 1h"},  {-5, "0s"},         {std::nan(""), "0s"},
      {inf, "0s"},      {-inf, "0s"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(durationText(seconds), text) << seconds;
  // 2^63 − 1 minutes, the saturated count: days and the hours left.
  EXPECT_EQ(durationText(1e300), "6405119470038038d 18h");
}

// ---- the best loot pick

TEST(LootVerdicts, TheBestDamageIsTheFirstOfEqualsInLootOrder) {
  using Entry = LootChoiceView::Entry;
  EXPECT_FALSE(LootChoiceView::bestDamageVerdict({}));
  const std::vector<Entry> one{{"a", {.damage = 3}}};
  EXPECT_EQ(LootChoiceView::bestDamageVerdict(one)->first, "a");

  const std::vector<Entry> ties{{"first", {.damage = 5}}, {"second", {.damage = 5}}, {"low", {.damage = 1}}};
  EXPECT_EQ(LootChoiceView::bestDamageVerdict(ties)->first, "first");
  const std::vector<Entry> rising{{"a", {.damage = 5}}, {"b", {.damage = 5.0001, .perks = 2}}};
  const auto best = LootChoiceView::bestDamageVerdict(rising);
  EXPECT_EQ(best->first, "b");
  EXPECT_EQ(best->second.perks, 2);
}

// ---- palette names

TEST(RaidPalette, EveryNameIsTheSharedPaletteEntryAndTheTrapsPointTheRightWay) {
  EXPECT_EQ(&paletteNight(), &Palette::midnight());
  EXPECT_EQ(&ScreenPalette::well(), &paletteDeep());
  EXPECT_EQ(&paletteDeep(), &Palette::night());
  EXPECT_EQ(&LootPalette::steelBlue(), &Palette::paleBlue());
  EXPECT_EQ(LootPalette::steelBlue(), (Color{0.66, 0.75, 0.86, 1}));
  EXPECT_EQ(&ScreenPalette::steel(), &Palette::steelBlue());
  EXPECT_EQ(ScreenPalette::steel(), (Color{0.19, 0.31, 0.48, 1}));
  EXPECT_EQ(&LootPalette::cardNavy(), &paletteNight());
  EXPECT_EQ(&LootPalette::selectedBrown(), &paletteBark());
  EXPECT_EQ(&ScreenPalette::pale(), &paletteSilver());
  EXPECT_EQ(&ScreenPalette::relic(), &relicColor());
  EXPECT_EQ(&paletteRelic(), &relicColor());
  EXPECT_EQ(relicColor(), (Color{0.93, 0.55, 0.30, 1}));
  EXPECT_EQ(upgradeColor(), (Color{0.25, 0.92, 0.80, 1}));
  EXPECT_EQ(paletteGoldInk(), (Color{0.12, 0.08, 0.02, 1}));
  EXPECT_EQ(paletteSlate(), (Color{0.16, 0.17, 0.20, 1}));
}

// ---- shapes and the gold button

TEST(PixelShapes, TheBorderHasTwelveCornersWithFourPointNotchesAtEverySize) {
  const auto p = InventoryPixelBorder::points({10, 20, 120, 60});
  const std::array<Point, 12> expected{{{14, 20}, {126, 20}, {126, 24}, {130, 24}, {130, 76}, {126, 76},
                                        {126, 80}, {14, 80}, {14, 76}, {10, 76}, {10, 24}, {14, 24}}};
  EXPECT_EQ(p, expected);
  const auto small = InventoryPixelBorder::points({0, 0, 10, 10});
  EXPECT_EQ(small[1], (Point{6, 0}));
  EXPECT_EQ(small[4], (Point{10, 6}));
}

TEST(PixelShapes, TheGoldButtonDimsOnlyWhenEnabledAndTheMasterworkOutlineOnlyForMasterwork) {
  const auto off = GoldButtonStyle::look(false, true);
  EXPECT_EQ(off.text, paletteSilver());
  EXPECT_EQ(off.fill, paletteSlate());
  EXPECT_EQ(off.opacity, 1) << "never dimmed";
  EXPECT_EQ(GoldButtonStyle::look(true, true).opacity, 0.75);
  EXPECT_EQ(GoldButtonStyle::look(true, false).opacity, 1);
  EXPECT_EQ(GoldButtonStyle::look(true, false).fill, paletteGold());
  EXPECT_EQ(GoldButtonStyle::look(true, false).text, paletteGoldInk());

  EXPECT_FALSE(masterworkBorderFrame(ItemQuality::fine, {0, 0, 52, 52}, 4));
  EXPECT_EQ(*masterworkBorderFrame(ItemQuality::masterwork, {10, 10, 52, 52}, 4), (layers::Rect{14, 14, 44, 44}));
}

// ---- item fixtures

RelicItem makeItem(ItemSlot slot, int tier, ItemQuality quality, std::vector<ItemEffect> effects = {}) {
  RelicItem item;
  item.id = "test-item";
  item.name = "Test Blade";
  item.story = "A blade for tests.";
  item.icon = "bolt.fill";
  item.slot = slot;
  item.tier = tier;
  item.quality = quality;
  item.baseEffects = std::move(effects);
  return item;
}

// ---- badges, tiers and categories

TEST(ItemBadges, QualitiesShowTheirMarksNamesAndTooltips) {
  EXPECT_FALSE(ItemQualityBadge::content(ItemQuality::standard, false));
  EXPECT_FALSE(ItemQualityBadge::content(ItemQuality::standard, true));

  const auto crude = *ItemQualityBadge::content(ItemQuality::crude, false);
  EXPECT_EQ(crude.name, "CRUDE");
  EXPECT_EQ(crude.mark, "") << "the full crude badge has no mark";
  EXPECT_EQ(crude.tooltip, "Crude drop: \u00D70.85 of its tier's bonuses");
  EXPECT_EQ(crude.color, qualityColor(ItemQuality::crude));
  const auto crudeCompact = *ItemQualityBadge::content(ItemQuality::crude, true);
  EXPECT_EQ(crudeCompact.mark, "\u25BC");
  EXPECT_EQ(crudeCompact.markSize, 6);
  EXPECT_EQ(crudeCompact.name, "");

  const auto fine = *ItemQualityBadge::content(ItemQuality::fine, true);
  EXPECT_EQ(fine.mark, "\u2605");
  EXPECT_EQ(fine.name, "");
  EXPECT_EQ(fine.tooltip, "Fine drop: \u00D71.1 of its tier's bonuses");
  EXPECT_EQ(fine.accessibilityLabel, "Fine");
  const auto master = *ItemQualityBadge::content(ItemQuality::masterwork, false);
  EXPECT_EQ(master.mark, "\u2605\u2605\u2605");
  EXPECT_EQ(master.markSize, 8);
  EXPECT_EQ(master.name, "MASTERWORK");
  EXPECT_EQ(qualityColor(ItemQuality::masterwork), (Color{0.62, 1.00, 0.68, 1}));
  EXPECT_EQ(qualityColor(ItemQuality::standard), paletteMuted());
}

TEST(ItemBadges, TiersClampToOneThroughSevenAndTheTierLineNamesOnlyUnusualQualities) {
  struct Case {
    int tier;
    std::string_view numeral, rarity;
    const Color* colour;
  };
  for (const Case& c : std::vector<Case>{{0, "I", "Common", &tierColor(1)},
                                         {1, "I", "Common", &tierColor(1)},
                                         {2, "II", "Rare", &tierColor(2)},
                                         {3, "III", "Legendary", &tierColor(3)},
                                         {7, "VII", "Legendary", &tierColor(3)},
                                         {9, "VII", "Legendary", &tierColor(3)}}) {
    EXPECT_EQ(tierNumeral(c.tier), c.numeral) << c.tier;
    EXPECT_EQ(rarityWord(c.tier), c.rarity) << c.tier;
    EXPECT_EQ(&tierColor(c.tier), c.colour) << c.tier;
  }
  EXPECT_EQ(tierColor(1), Color::grey(0.72, 1));
  EXPECT_EQ(tierLine(makeItem(ItemSlot::weapon, 1, ItemQuality::standard)), "Tier I");
  EXPECT_EQ(tierLine(makeItem(ItemSlot::weapon, 2, ItemQuality::fine)), "Tier II \u00B7 Fine");
}

TEST(ItemBadges, AnItemTakesTheCategoryOfItsFirstEffectAndPowerWithoutOne) {
  EXPECT_EQ(itemCategory(makeItem(ItemSlot::armor, 1, ItemQuality::standard)), ItemCategory::power);
  EXPECT_EQ(itemCategory(makeItem(ItemSlot::armor, 1, ItemQuality::standard,
                                  {ItemEffect::maxHealth(10), ItemEffect::flatDamage(2)})),
            ItemCategory::vitality);
  EXPECT_EQ(categoryRow(ItemCategory::typing).label, "Typing style");
  EXPECT_EQ(categoryRow(ItemCategory::guarding).symbol, "shield.fill");
  EXPECT_EQ(categoryRow(ItemCategory::mechanic).hint, "Sharpens your hero's own skill.");
  for (ItemCategory c : allItemCategories) EXPECT_EQ(categoryRow(c).category, c);
}

// ---- card faces

TEST(ItemCardFaces, ACardNamesItsSlotTierQualityCategoryAndEffects) {
  const RoguelikeHero& knight = RoguelikeHero::knight();
  RelicItem blade = makeItem(ItemSlot::weapon, 2, ItemQuality::fine, {ItemEffect::flatDamage(4)});
  const auto face = InventoryItemCard::face(ItemSlot::weapon, &blade, knight, false, std::nullopt);
  EXPECT_EQ(face.slotCaption, "WEAPON");
  EXPECT_EQ(face.tierCaption, "TIER II \u00B7 RARE");
  EXPECT_EQ(face.accent, tierColor(2));
  EXPECT_EQ(face.filledPips, 2);
  ASSERT_EQ(face.effectLines.size(), 1u);
  EXPECT_EQ(face.effectLines[0], blade.effects()[0].summary());
  EXPECT_EQ(face.accessibilityLabel,
            "Weapon: Test Blade, Rare, Fine, Power. " + ItemEffect::listSummary(blade.effects()));
  EXPECT_EQ(face.tooltip, "A blade for tests.");
  EXPECT_FALSE(face.familyCaption);

  RelicItem plain = makeItem(ItemSlot::armor, 0, ItemQuality::standard);
  const auto bare = InventoryItemCard::face(ItemSlot::armor, &plain, knight, true, std::string("kept"));
  EXPECT_EQ(bare.tierCaption, "TIER I \u00B7 COMMON");
  EXPECT_EQ(bare.category, ItemCategory::power);
  EXPECT_TRUE(bare.effectLines.empty());
  EXPECT_FALSE(bare.mark) << "only relic cards print the mark";
  EXPECT_EQ(bare.accessibilityLabel, "Armor: Test Blade, Common, Power. . kept");

  RelicItem high = makeItem(ItemSlot::trinket, 9, ItemQuality::standard);
  const auto top = InventoryItemCard::face(ItemSlot::trinket, &high, knight, false, std::nullopt);
  EXPECT_EQ(top.tierCaption, "TIER VII \u00B7 LEGENDARY");
  EXPECT_EQ(top.filledPips, 3);
}

TEST(ItemCardFaces, TheRelicSlotAccentsInRelicColourWhateverTheItemAndPrintsFamilyAndMark) {
  const ItemFamily& family = RelicCatalog::families().front();
  ASSERT_TRUE(family.relic());
  RelicItem relic = *family.relic();
  relic.tier = 3;
  const auto face = InventoryItemCard::face(ItemSlot::relic, &relic, RoguelikeHero::knight(), true,
                                            std::string("Found this run"));
  EXPECT_EQ(face.accent, relicColor());
  EXPECT_EQ(face.tierCaption, "RELIC");
  EXPECT_EQ(face.familyCaption, uppercased(family.name));
  EXPECT_EQ(face.mark, "Found this run");
  EXPECT_TRUE(face.accessibilityLabel.starts_with("Relic: " + relic.name + ", Relic, "));
  EXPECT_TRUE(face.accessibilityLabel.ends_with(". Found this run"));

  // A weapon shown in the relic slot still gets the relic treatment.
  RelicItem blade = makeItem(ItemSlot::weapon, 1, ItemQuality::standard);
  EXPECT_EQ(InventoryItemCard::face(ItemSlot::relic, &blade, RoguelikeHero::knight(), false, {}).tierCaption,
            "RELIC");
}

TEST(ItemCardFaces, AnEmptySlotIsNamedAfterTheHerosGear) {
  const RoguelikeHero& wizard = RoguelikeHero::lookup("wizard");
  ASSERT_EQ(wizard.gearName, "Grimoire");
  const auto face = InventoryItemCard::face(ItemSlot::gear, nullptr, wizard, true, std::nullopt);
  EXPECT_TRUE(face.empty);
  EXPECT_EQ(face.slotCaption, "GRIMOIRE");
  EXPECT_EQ(face.tooltip, "Empty grimoire slot");
  EXPECT_EQ(face.accessibilityLabel, "Grimoire: empty");
  EXPECT_EQ(face.symbol, "shippingbox");
  EXPECT_EQ(face.accent, paletteMuted());
  EXPECT_FALSE(face.tierCaption);
  EXPECT_EQ(face.quality, ItemQuality::standard);
}

// ---- loot icon tiles

TEST(LootIconLayouts, SizeDecidesOutlineInsetsAndBadgeAndASilhouetteIsPlain) {
  struct Case {
    ItemQuality quality;
    double size;
    bool silhouette;
    double width, opacity;
    std::optional<double> masterwork;
    bool badge;
    double badgeInset;
  };
  const std::vector<Case> cases{
      {ItemQuality::fine, 30, false, 1, 0.7, std::nullopt, true, 2},
      {ItemQuality::fine, 29, false, 1, 0.7, std::nullopt, false, 2},
      {ItemQuality::masterwork, 30, false, 1, 0.7, 3, true, 2},
      {ItemQuality::masterwork, 60, false, 2, 0.7, 3, true, 2},
      {ItemQuality::masterwork, 61, false, 2, 0.7, 5, true, 4},
      {ItemQuality::masterwork, 92, true, 2, 0.35, std::nullopt, false, 4},
      {ItemQuality::standard, 92, false, 2, 0.7, std::nullopt, false, 4},
  };
  for (const Case& c : cases) {
    const auto l = LootItemIcon::layout(c.quality, c.size, c.silhouette);
    SCOPED_TRACE(::testing::Message() << c.size << (c.silhouette ? " silhouette" : ""));
    EXPECT_EQ(l.outlineWidth, c.width);
    EXPECT_EQ(l.outlineOpacity, c.opacity);
    EXPECT_EQ(l.masterworkInset, c.masterwork);
    EXPECT_EQ(l.showsBadge, c.badge);
    EXPECT_EQ(l.badgeInset, c.badgeInset);
  }
  EXPECT_DOUBLE_EQ(LootItemIcon::layout(ItemQuality::fine, 55, false).imagePadding, 5);
  EXPECT_DOUBLE_EQ(LootItemIcon::layout(ItemQuality::fine, 50, false).symbolSize, 20);
  EXPECT_DOUBLE_EQ(LootItemIcon::layout(ItemQuality::fine, 50, true).symbolSize, 16);
}

// ---- the relic banner

TEST(RelicFlames, ACampfireOfThreeHundredPointsDrawsElevenFlamesThreeFramesApart) {
  const auto flames = RelicPixelFlames::layout(300, 68, 5, 4);
  ASSERT_EQ(flames.size(), 11u);
  EXPECT_EQ(flames[0].rect, (layers::Rect{-20, 8, 72, 68}));
  EXPECT_EQ(flames[1].rect, (layers::Rect{14, 20, 72, 56}));
  EXPECT_EQ(flames[2].rect.height, 56);
  EXPECT_EQ(flames[3].rect.height, 68);
  for (std::size_t i = 0; i < flames.size(); ++i) EXPECT_EQ(flames[i].frame, (5 + 3 * i) % 4) << i;

  EXPECT_TRUE(RelicPixelFlames::layout(300, 68, 5, 0).empty()) << "no campfire pictures, no flames";
  EXPECT_EQ(RelicPixelFlames::layout(34, 68, 0, 4).size(), 3u);
  EXPECT_EQ(RelicPixelFlames::layout(35, 68, 0, 4).size(), 4u);
  EXPECT_EQ(RelicPixelFlames::layout(300, 68, -1, 4)[0].frame, 3u) << "a tick before the reference date";
  EXPECT_EQ(RelicPixelFlames::layout(std::numeric_limits<double>::infinity(), 68, 0, 4).size(), 4098u);
  EXPECT_TRUE(RelicPixelFlames::layout(std::nan(""), 68, 0, 4).empty());
}

TEST(RelicFlames, TheTickStepsEveryFourteenHundredthsUnlessMotionIsReduced) {
  EXPECT_EQ(RelicPixelFlames::tick(Date{1.41}, false), 10);
  EXPECT_EQ(RelicPixelFlames::tick(Date{1.41}, true), 0);
  EXPECT_EQ(RelicPixelFlames::tick(Date{std::numeric_limits<double>::infinity()}, false), 0);
}

TEST(RelicFlames, CampfirePicturesAreCutToTheirTopRowsAndMissingOnesSkipped) {
  const BitmapRef tall = Bitmap::make(20, 80, std::vector<std::uint8_t>(20 * 80 * 4, 255));
  const BitmapRef short_ = Bitmap::make(20, 30, std::vector<std::uint8_t>(20 * 30 * 4, 255));
  const auto frames = RelicPixelFlames::cutFrames({tall, nullptr, short_});
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->width(), 20);
  EXPECT_EQ(frames[0]->height(), 52);
  EXPECT_EQ(frames[1]->height(), 30);
  EXPECT_EQ(RelicDiscoveryBanner::recoveredLine(RoguelikeDungeon::named("forgotten-catacomb")),
            "Recovered in " + RoguelikeDungeon::named("forgotten-catacomb").title);
}

// ---- item pictures

TEST(ItemPictures, ALoadedPictureShowsOnlyForItsItemAndACachedOneNeedsNoLoad) {
  ManualScheduler scheduler;
  testing::HandThumbnails source(scheduler);
  RelicItem knife = makeItem(ItemSlot::weapon, 1, ItemQuality::standard);
  knife.id = "ember-knife";  // "item_whetstone_blade"
  const BitmapRef cached = Bitmap::make(2, 2, std::vector<std::uint8_t>(16, 9));
  const BitmapRef mine = Bitmap::make(3, 3, std::vector<std::uint8_t>(36, 9));

  EXPECT_FALSE(ItemPicture::shown(std::nullopt, knife, source, 88));
  source.cache["item_whetstone_blade@88"] = cached;
  EXPECT_EQ(ItemPicture::shown(std::nullopt, knife, source, 88), cached);
  EXPECT_EQ(ItemPicture::shown(std::pair{std::string("ember-knife"), mine}, knife, source, 88), mine);
  EXPECT_EQ(ItemPicture::shown(std::pair{std::string("other"), mine}, knife, source, 88), cached);

  std::vector<std::string> delivered;
  auto deliver = [&](std::string id, BitmapRef) { delivered.push_back(id); };
  EXPECT_TRUE(testing::runToEnd(scheduler, [](testing::HandThumbnails& s, auto d) -> Async<bool> {
    co_await ItemPicture::load(s, "ember-knife", "item_whetstone_blade", 88, d);
    co_await ItemPicture::load(s, "plain-sword", std::nullopt, 88, d);
    co_return true;
  }(source, deliver)));
  EXPECT_TRUE(source.asked.empty()) << "in memory or without art: nothing is asked for";

  TaskScope tasks(scheduler);
  tasks.spawn(ItemPicture::load(source, "crown-of-thorns", "item_crown_of_thorns_thorns", 88, deliver));
  scheduler.runUntilIdle();
  ASSERT_EQ(source.asked, std::vector<std::string>{"item_crown_of_thorns_thorns@88"});
  source.pending[0].fulfill(mine);
  scheduler.runUntilIdle();
  EXPECT_EQ(delivered, std::vector<std::string>{"crown-of-thorns"});
}

}  // namespace
}  // namespace tarnwick::screens
