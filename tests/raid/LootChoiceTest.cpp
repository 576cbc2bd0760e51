#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootChoice.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;
using Ids = std::vector<std::string>;

const std::string blade = "whetstone-blade";   // weapon, tier 1, flat damage
const std::string knife = "ember-knife";       // weapon, tier 1, damage multiplier
const std::string mail = "iron-will-mail";     // armor
const std::string buckler = "oak-buckler";     // the knight's gear
const std::string charm = "whetstone-charm";   // trinket
const std::string seal = "seal-of-the-crypt";  // relic

const RelicItem& item(const std::string& id) { return RelicCatalog::itemsByID().at(id); }

// A knight's full run in the first realm, looting `loot`; `upgrades` are
// marked as upgrades of what is worn.
RoguelikeRun lootingRun(Ids loot, Ids upgrades = {}) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.startedAt = Date{1000};
  run.realmsStored = 6;
  run.realmIDs = {"forgotten-catacomb"};
  run.phase = Phase::looting;
  run.wins = 1;
  run.health = run.unroundedMaxHealth();
  run.lootIDs = std::move(loot);
  if (!upgrades.empty()) run.lootUpgradesStored = std::move(upgrades);
  return run;
}

Ids ids(const std::vector<RelicItem>& items) {
  Ids out;
  for (const RelicItem& i : items) out.push_back(i.id);
  return out;
}

int bestCount(const LootChoice& choice) {
  int n = 0;
  for (const auto& [id, verdict] : choice.verdicts) n += verdict.best ? 1 : 0;
  return n;
}

// ------------------------------------------------------------ verdicts

TEST(LootChoiceTest, TheBiggestDamageGainIsTheOneBestAndAGainUnderHalfAPercentIsNone) {
  const RoguelikeRun run = lootingRun({mail, blade, knife});
  const LootChoice choice(run, {});
  ASSERT_EQ(choice.verdicts.size(), 3u);
  EXPECT_EQ(bestCount(choice), 1);
  const LootVerdict* best = nullptr;
  for (const auto& [id, v] : choice.verdicts) {
    if (v.best) best = &v;
    EXPECT_DOUBLE_EQ(v.damage, run.previewWearing(id)->strokeDamage() / run.strokeDamage() - 1) << id;
    EXPECT_EQ(v.health, 0) << "left for the comparison to fill";
  }
  ASSERT_NE(best, nullptr);
  for (const auto& [id, v] : choice.verdicts) EXPECT_LE(v.damage, best->damage) << id;
  EXPECT_FALSE(choice.verdict(mail)->best) << "armor adds no stroke damage";
  EXPECT_NEAR(choice.verdict(mail)->damage, 0, 1e-12);

  // Armor and a trinket that add no damage: no item is best.
  const LootChoice flat(lootingRun({mail, buckler}), {});
  EXPECT_EQ(flat.verdicts.size(), 2u);
  EXPECT_EQ(bestCount(flat), 0);

  // Outside looting there is no verdict at all.
  RoguelikeRun idle = lootingRun({blade, knife});
  idle.phase = Phase::choosingFoe;
  EXPECT_TRUE(LootChoice(idle, {}).verdicts.empty());
}

TEST(LootChoiceTest, ThePickedItemFallsBackToTheFirstNewItemThenToTheFirstOffer) {
  const RoguelikeRun run = lootingRun({blade, mail, charm});
  struct Case {
    std::optional<std::string> picked;
    std::string shown;
    std::size_t index;
  } const cases[] = {
      {std::nullopt, blade, 0},
      {mail, mail, 1},
      {charm, charm, 2},
      {"no-such-item", blade, 0},  // gone from the chest: the first, its dot lit
      {seal, blade, 0},
  };
  for (const Case& c : cases) {
    const LootChoice choice(run, {c.picked, false, std::nullopt});
    ASSERT_TRUE(choice.picked) << c.shown;
    EXPECT_EQ(choice.picked->id, c.shown);
    EXPECT_EQ(choice.pickedIndex, c.index) << c.shown;
    EXPECT_TRUE(LootChoiceView::positionDot(c.index, choice.pickedIndex).lit);
    EXPECT_FALSE(choice.pickedIsUpgrade);
  }

  // A chest of upgrades only: no new loot, the first offer at index 0.
  RoguelikeRun upgrades = lootingRun({blade, mail}, {blade, mail});
  upgrades.weaponID = blade;
  upgrades.armorID = mail;
  const LootChoice offers(upgrades, {mail, false, std::nullopt});
  EXPECT_TRUE(offers.newLoot.empty());
  EXPECT_EQ(ids(offers.upgradeOffers), (Ids{blade, mail}));
  ASSERT_TRUE(offers.picked);
  EXPECT_EQ(offers.picked->id, blade);
  EXPECT_EQ(offers.pickedIndex, 0u);
  EXPECT_TRUE(offers.pickedIsUpgrade);
}

// ------------------------------------------------------------ layouts and labels

TEST(LootChoiceTest, TheChestDecidesTheLayoutHeaderAndButtons) {
  struct Case {
    const char* label;
    Ids loot;
    Ids worn;  // worn before the chest
    Ids upgrades;
    std::optional<std::string> picked;
    LootLayout layout;
    std::string title;
    bool dots;
    bool actionRow;
    std::string leave;  // the footer's lone leave, or the action row's
    std::string wear;   // the action row's wear, when it shows
  } const cases[] = {
      {"one new item", {blade}, {}, {}, {}, LootLayout::main, "New loot", false, true, "Leave it", "Wear it"},
      {"two new and an upgrade", {blade, charm, mail}, {mail}, {mail}, {}, LootLayout::main, "Choose 1 of 3", true,
       true, "Leave all", "Wear Whetstone Blade"},
      {"a weapon among three", {mail, blade, charm}, {}, {}, blade, LootLayout::main, "Choose 1 of 3", true, true,
       "Leave all", "Wear Whetstone Blade"},
      {"one upgrade", {blade}, {blade}, {blade}, {}, LootLayout::main, "New loot", false, false, "Leave it", ""},
      {"two upgrades", {blade, mail}, {blade, mail}, {blade, mail}, {}, LootLayout::main, "Choose 1 of 2", false,
       false, "Leave all", ""},
      {"a lone relic", {seal}, {}, {}, {}, LootLayout::relic, "New loot", false, true, "Leave it", "Wear it now"},
      {"a relic among several", {blade, seal, mail}, {}, {}, seal, LootLayout::relic, "Choose 1 of 3", true, true,
       "Leave all", "Wear it now"},
      {"upgrades led by a relic", {seal, blade}, {seal, blade}, {seal, blade}, {}, LootLayout::relic,
       "Choose 1 of 2", false, false, "Leave all", ""},
      // A stored chest of items the catalogue lost: only a leave, which goes on.
      {"an empty chest", {"lost-sword", "lost-mail"}, {}, {}, {}, LootLayout::relic, "New loot", false, false,
       "Leave it", ""},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = lootingRun(c.loot, c.upgrades);
    for (const std::string& id : c.worn) run.wearItem(item(id));
    const LootChoice choice(run, {c.picked, false, std::nullopt});
    EXPECT_EQ(choice.layout, c.layout) << c.label;
    EXPECT_EQ(choice.title, c.title) << c.label;
    EXPECT_EQ(choice.showsDots, c.dots) << c.label;
    EXPECT_EQ(choice.footerIsActionRow, c.actionRow) << c.label;
    EXPECT_EQ(c.actionRow ? choice.actionLeaveLabel : choice.footerLeaveLabel, c.leave) << c.label;
    if (c.actionRow) {
      EXPECT_EQ(choice.wearLabel(), c.wear) << c.label;
    }
  }

  // An empty chest has nothing picked; its relic layout's leave counts no new loot.
  const LootChoice empty(lootingRun({"lost-sword", "lost-mail"}), {});
  EXPECT_FALSE(empty.picked);
  EXPECT_EQ(empty.actionLeaveLabel, "Leave it");
}

TEST(LootChoiceTest, ARelicNamesTheFoesRealmElseTheCurrentDungeon) {
  RoguelikeRun run = lootingRun({seal});
  run.realmIDs = {RoguelikeDungeon::all()[2].id};
  EXPECT_EQ(LootChoice(run, {}).dungeon.id, RoguelikeDungeon::all()[2].id) << "no foe: the current dungeon";
  FoeOffer foe;
  foe.name = "Troll";
  foe.realmID = RoguelikeDungeon::all()[4].id;
  run.foe = foe;
  EXPECT_EQ(LootChoice(run, {}).dungeon.id, RoguelikeDungeon::all()[4].id);
}

// ------------------------------------------------------------ the step rule

TEST(LootChoiceTest, StepsWrapThroughNewLootAndEveryStepClosesThePopover) {
  struct Case {
    Ids loot;
    std::optional<std::string> from;
    int d;
    std::string to;
  } const cases[] = {
      {{blade}, {}, +1, blade},  // one item: itself again
      {{blade}, {}, -1, blade},
      {{blade, mail}, mail, +1, blade},
      {{blade, mail, charm}, {}, -1, charm},
      {{blade, mail, charm}, charm, +1, blade},
      {{blade, mail, charm}, mail, -2, charm},
  };
  for (const Case& c : cases) {
    const RoguelikeRun run = lootingRun(c.loot);
    LootChoiceState state{c.from, true, std::nullopt};
    LootChoiceView::step(state, LootChoice(run, state), c.d);
    EXPECT_EQ(state.picked, c.to);
    EXPECT_FALSE(state.zoomed) << c.to;
  }

  // Three items with the first shown: the third leads, the second trails.
  const RoguelikeRun three = lootingRun({blade, mail, charm});
  const LootChoice choice(three, {});
  EXPECT_EQ(LootChoiceView::neighbour(choice, -1).id, charm);
  EXPECT_EQ(LootChoiceView::neighbour(choice, +1).id, mail);
  EXPECT_EQ(LootChoiceView::peekLabel(choice, -1), "Previous item: Whetstone Charm");
  EXPECT_EQ(LootChoiceView::peekLabel(choice, +1), "Next item: Iron Will Mail");

  // A dot picks directly; without new loot a step changes nothing.
  LootChoiceState dot{{}, true, std::nullopt};
  LootChoiceView::select(dot, choice, 2);
  EXPECT_EQ(dot.picked, charm);
  EXPECT_FALSE(dot.zoomed);
  RoguelikeRun upgrades = lootingRun({blade}, {blade});
  upgrades.weaponID = blade;
  LootChoiceState untouched{{}, true, std::nullopt};
  LootChoiceView::step(untouched, LootChoice(upgrades, untouched), +1);
  EXPECT_EQ(untouched, (LootChoiceState{{}, true, std::nullopt}));
}

// ------------------------------------------------------------ heading and swap line

TEST(LootChoiceTest, TagsNameTheSlotInCapitalsCountTierPipsAndMarkOnlyTheBest) {
  RelicItem top = item(blade);
  top.tier = 3;
  const RoguelikeHero& knight = RoguelikeHero::lookup("knight");
  const LootVerdict best{.damage = 0.2, .best = true};
  const auto tags = LootChoiceView::itemTags(top, knight, &best);
  EXPECT_EQ(tags.slotWord, "WEAPON");
  EXPECT_EQ(tags.filledPips, 3);
  EXPECT_TRUE(tags.best);
  for (int pip = 1; pip <= 3; ++pip) EXPECT_EQ(LootChoiceView::tierPipOpacity(pip, top), 1.0);
  EXPECT_EQ(LootChoiceView::tierPipOpacity(1, item(blade)), 1.0);
  EXPECT_EQ(LootChoiceView::tierPipOpacity(2, item(blade)), 0.15);
  EXPECT_EQ(LootChoiceView::tierPipOpacity(3, item(blade)), 0.15);
  EXPECT_FALSE(LootChoiceView::itemTags(top, knight, nullptr).best);

  EXPECT_EQ(LootChoiceView::itemTags(item(buckler), knight, nullptr).slotWord, "SHIELD");
  RelicItem tank = item(buckler);
  tank.heroID = "engineer";
  EXPECT_EQ(LootChoiceView::itemTags(tank, RoguelikeHero::lookup("engineer"), nullptr).slotWord, "FUEL TANK");

  EXPECT_EQ(LootChoiceView::positionDot(1, 1).width, 14);
  EXPECT_EQ(LootChoiceView::positionDot(0, 1).width, 6);
  EXPECT_FALSE(LootChoiceView::positionDot(0, 1).lit);
}

TEST(LootChoiceTest, TheSwapLineTakesOffTheWornItemOrShowsTheEmptySlot) {
  RoguelikeRun run = lootingRun({knife});
  const auto empty = LootChoiceView::swapLine(run, item(knife));
  EXPECT_FALSE(empty.worn);
  EXPECT_EQ(empty.wornCaption, "EMPTY SLOT");
  EXPECT_EQ(empty.wornName, "Nothing worn here");
  EXPECT_EQ(empty.wornTierLine, "");
  EXPECT_EQ(empty.itemCaption, "PUTS ON");
  EXPECT_EQ(empty.itemName, "Ember Knife");
  EXPECT_EQ(empty.itemTierLine, "Tier I");

  RelicItem fine = item(blade);
  fine.quality = ItemQuality::fine;
  run.wearItem(fine);
  const auto swap = LootChoiceView::swapLine(run, item(knife));
  ASSERT_TRUE(swap.worn);
  EXPECT_EQ(swap.wornCaption, "TAKES OFF");
  EXPECT_EQ(swap.wornName, "Whetstone Blade");
  EXPECT_EQ(swap.wornTierLine, "Tier I · Fine");
}

// ------------------------------------------------------------ inventory and relic panels

TEST(LootChoiceTest, TheInventoryCountsTheSlotsAndDropsTheHuntOnceTheRunIsOver) {
  RoguelikeRun bare = lootingRun({});
  bare.phase = Phase::choosingFoe;
  const RunInventory none = runInventory(bare);
  EXPECT_EQ(none.title, "INVENTORY");
  EXPECT_EQ(none.fillCount, "0 / 5");
  ASSERT_EQ(none.cards.size(), 5u);
  for (const auto& card : none.cards) EXPECT_FALSE(card.item);
  EXPECT_EQ(none.cards[4].slot, ItemSlot::relic);
  EXPECT_TRUE(none.relicStatus);
  EXPECT_EQ(none.survivalRule, "Weapon, armor, shield and trinket last this run. Only the relic survives death.");
  EXPECT_TRUE(none.boons.empty()) << "no boons section";

  // Everything worn, the relic found this run: its note while the run goes on.
  RoguelikeRun full = bare;
  for (const std::string& id : {blade, mail, buckler, charm, seal}) full.wearItem(item(id));
  full.heirloomFoundID = seal;
  full.boons = {Boon{BoonKind::fury, 2}, Boon{BoonKind::fury, 2}};
  const RunInventory worn = runInventory(full);
  EXPECT_EQ(worn.fillCount, "5 / 5");
  EXPECT_EQ(worn.cards[4].mark, full.foundRelicNote(seal));
  EXPECT_TRUE(worn.cards[4].mark);
  ASSERT_EQ(worn.boons.size(), 2u) << "equal boons are two rows";
  EXPECT_EQ(worn.boons[0].title, "Fury II");
  EXPECT_EQ(worn.boons[1].title, "Fury II");
  EXPECT_FALSE(worn.boons[0].summary.empty());
  ASSERT_TRUE(worn.relicStatus);
  EXPECT_EQ(relicStatusSymbol(*worn.relicStatus), "gift.fill");
  EXPECT_EQ(relicStatusSymbol(*none.relicStatus), "gift");

  RoguelikeRun test = full;
  test.length = RunLength::test;
  EXPECT_FALSE(runInventory(test).cards[4].mark) << "a test run's relic carries no note";

  for (Phase end : {Phase::dead, Phase::cleared}) {
    RoguelikeRun over = full;
    over.phase = end;
    const RunInventory last = runInventory(over);
    EXPECT_EQ(last.title, "FINAL INVENTORY");
    EXPECT_FALSE(last.relicStatus);
    EXPECT_FALSE(last.survivalRule);
    EXPECT_FALSE(last.cards[4].mark);
    EXPECT_EQ(last.boons.size(), 2u);
  }

  RoguelikeRun engineer = bare;
  engineer.heroID = "engineer";
  EXPECT_EQ(runInventory(engineer).survivalRule,
            "Weapon, armor, fuel tank and trinket last this run. Only the relic survives death.");
}

TEST(LootChoiceTest, TheRelicRuleOfATestRunNeverPromisesToKeepIt) {
  const RelicRule test = relicRule(RunLength::test);
  EXPECT_EQ(test.title, "A relic for this test run");
  EXPECT_EQ(test.rule, "Test run: the relic is lent for this journey only.");
  EXPECT_EQ(test.note, "Wear it for this test run. It will not unlock for future runs.");
  EXPECT_EQ(relicRule(RunLength::full).title, "Keep it for your next run");
}

}  // namespace
}  // namespace tarnwick::screens
