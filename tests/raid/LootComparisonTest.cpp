#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "heroes/KeyCondition.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootComparison.h"
#include "raid/screens/RaidPalette.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;
using Ids = std::vector<std::string>;
using E = ItemEffect;
using K = KeyCondition;
namespace LC = LootChoiceView;

const std::string blade = "whetstone-blade";      // weapon, tier 1: +0.5 flat damage
const std::string pike = "voidreach-pike";        // weapon, tier 1: keyed damage on Space
const std::string axe = "ogrebane-axe";           // weapon, tier 1: overmatch
const std::string darts = "sparrow-darts";        // weapon, tier 1: keyed crits on the home row
const std::string longsword = "tempered-longsword";  // weapon, tier 1: flat damage and a multiplier
const std::string mail = "iron-will-mail";        // armor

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

LC::StatComparison compare(const RoguelikeRun& run, const std::string& id) {
  const RelicItem loot = *run.lootItem(id);
  auto list = LC::statComparison(run, loot, "en_US");
  if (!list) throw std::runtime_error("no preview of " + id);
  return *list;
}

std::vector<std::string> perkTexts(const LC::StatComparison& list) {
  std::vector<std::string> out;
  for (const auto& p : list.perks) out.push_back(p.word + ": " + p.summary);
  return out;
}

// ------------------------------------------------------------ number texts

TEST(LootComparisonTest, ValueTextsFollowTheLocale) {
  struct Case {
    bool multiplier, percent;
    double value;
    const char* locale;
    std::string text;
  } const cases[] = {
      {true, false, 2, "en_US", "\u00D72"},
      {true, false, 2.5, "en_US", "\u00D72.5"},
      {true, false, 2.25, "en_US", "\u00D72.2"},  // one fraction digit at most
      {false, true, 0.125, "en_US", "12.5%"},
      {false, true, 0.05, "en_US", "5%"},
      {false, true, 0.75, "en_US", "75%"},
      {false, false, 12345, "en_US", "12.3K"},
      {false, false, 104.5, "en_US", "105"},
      {false, false, 14.55, "en_US", "14.6"},
      {true, false, 2.5, "de_DE", "\u00D72,5"},
      {false, true, 0.125, "de_DE", "12,5\u00A0%"},
      {false, false, 12345, "de_DE", "12.3K"},  // the compact figures are the game's own
  };
  for (const Case& c : cases)
    EXPECT_EQ(LC::statValueText(c.multiplier, c.percent, c.value, c.locale), c.text) << c.value << " " << c.locale;

  EXPECT_EQ(percentTimesText(0.25, 2, "en_US"), "25% \u00D72");
  EXPECT_EQ(percentTimesText(0.125, 1.5, "en_US"), "13% \u00D71.5") << "halves away from zero";
  EXPECT_EQ(percentTimesText(0.125, 1.5, "de_DE"), "13% \u00D71,5");
  EXPECT_EQ(percentTimesText(std::numeric_limits<double>::quiet_NaN(), 2, "en_US"), "0% \u00D72")
      << "a chance that is no number never reaches an integer conversion";
}

// ------------------------------------------------------------ numeric rows

TEST(LootComparisonTest, AnEmptySlotGainsEveryPerkAndFlatDamageOnlyTurnsTheDamageRowGreen) {
  const RoguelikeRun run = lootingRun({blade, axe});

  const LC::StatComparison flat = compare(run, blade);
  ASSERT_EQ(flat.numeric.size(), 2u) << "no crit rows while crits stay as they are";
  const LC::StatRow& damage = flat.numeric[0];
  EXPECT_EQ(damage.label, "Damage / hit");
  EXPECT_EQ(damage.help, LC::kDamageHelp);
  EXPECT_EQ(damage.tone, ChangeTone::gain);
  EXPECT_EQ(damage.before, formatCompactNumber(run.strokeDamage()));
  EXPECT_EQ(damage.after, formatCompactNumber(run.previewWearing(blade)->strokeDamage()));
  EXPECT_EQ(damage.accessibilityLabel(), "Damage / hit: " + damage.before + " to " + damage.after);
  EXPECT_EQ(&toneColor(damage.tone), &LootPalette::gainGreen());
  const LC::StatRow& health = flat.numeric[1];
  EXPECT_EQ(health.label, "Max health");
  EXPECT_TRUE(health.help.empty());
  EXPECT_EQ(health.tone, ChangeTone::same);
  EXPECT_EQ(&toneColor(health.tone), &LootPalette::mutedGrey());
  EXPECT_TRUE(flat.keyedCrits.empty());
  EXPECT_FALSE(flat.upgradeForm);
  EXPECT_TRUE(flat.perks.empty()) << "flat damage is a number, never a perk";

  const LC::StatComparison overmatch = compare(run, axe);
  EXPECT_EQ(perkTexts(overmatch), (std::vector<std::string>{"Gain: " + item(axe).effects()[0].summary()}));
  EXPECT_TRUE(overmatch.perks[0].gained);
  EXPECT_EQ(overmatch.perks[0].symbol(), "plus.circle.fill");
}

TEST(LootComparisonTest, MaxHealthTakesTheLevelFactorOnlyWithADifficulty) {
  RoguelikeRun run = lootingRun({mail});
  run.level = 11;
  const auto health = [](const RoguelikeRun& r) { return r.baseHealth() + r.powerSheet()->maxHealthBonus; };
  ASSERT_GT(health(*run.previewWearing(mail)), health(run));
  LC::StatComparison list = compare(run, mail);
  EXPECT_EQ(list.numeric[1].before, formatCompactNumber(health(run))) << "no difficulty: factor 1 at any level";
  EXPECT_EQ(list.numeric[1].after, formatCompactNumber(health(*run.previewWearing(mail))));
  EXPECT_EQ(list.numeric[1].tone, ChangeTone::gain);

  run.difficultyStored = RaidDifficulty(0);
  list = compare(run, mail);
  EXPECT_EQ(list.numeric[1].before, formatCompactNumber(health(run) * 1.4));
  EXPECT_EQ(list.numeric[1].after, formatCompactNumber(health(*run.previewWearing(mail)) * 1.4));
}

TEST(LootComparisonTest, CritRowsShowTogetherOnlyWhenTheClampedChanceOrTheMultiplierChanges) {
  const auto sheet = [](std::vector<ItemEffect> effects) { return PowerSheet(effects, 0); };
  const auto labels = [](const std::vector<LC::StatRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.label);
    return out;
  };
  // Both past the cap: the same 75 %, so nothing to show.
  const PowerSheet high = sheet({E::critical(0.8, 2)}), higher = sheet({E::critical(0.9, 2)});
  EXPECT_EQ(labels(LC::numericRows(10, 10, 100, 100, high, higher, "en_US")),
            (std::vector<std::string>{"Damage / hit", "Max health"}));

  // A stronger multiplier shows both rows, the chances held at 75 %.
  const PowerSheet harder = sheet({E::critical(0.9, 3)});
  const auto rows = LC::numericRows(10, 10, 100, 100, high, harder, "en_US");
  ASSERT_EQ(labels(rows), (std::vector<std::string>{"Damage / hit", "Max health", "Crit chance", "Crit damage"}));
  EXPECT_EQ(rows[2].before, "75%");
  EXPECT_EQ(rows[2].after, "75%");
  EXPECT_EQ(rows[2].tone, ChangeTone::same);
  EXPECT_EQ(rows[2].help, LC::kCritChanceHelp);
  EXPECT_EQ(rows[3].before, "\u00D72");
  EXPECT_EQ(rows[3].after, "\u00D73");
  EXPECT_EQ(rows[3].tone, ChangeTone::gain);
  EXPECT_EQ(rows[3].help, LC::kCritDamageHelp);

  // A chance change alone shows the pair too; a drop reads red.
  const auto drop = LC::numericRows(10, 9, 100, 90, sheet({E::critical(0.1, 2)}), sheet({}), "en_US");
  ASSERT_EQ(drop.size(), 4u);
  EXPECT_EQ(drop[0].tone, ChangeTone::loss);
  EXPECT_EQ(drop[1].tone, ChangeTone::loss);
  EXPECT_EQ(drop[2].before, "10%");
  EXPECT_EQ(drop[2].after, "0%");
  EXPECT_EQ(drop[2].tone, ChangeTone::loss);
  EXPECT_EQ(drop[3].before, "\u00D72");
  EXPECT_EQ(drop[3].after, "\u00D71");
  EXPECT_EQ(drop[3].tone, ChangeTone::loss);
}

// ------------------------------------------------------------ keyed crits

TEST(LootComparisonTest, KeyedCritRowsShowEachConditionThatChangesWornFirst) {
  const auto sheet = [](std::vector<ItemEffect> effects) { return PowerSheet(effects, 0); };
  const K home = K::homeRow(), vowels = K::vowels(), digits = K::digits();

  EXPECT_TRUE(KeyedCritRows::rows(sheet({E::keyedCritical(home, 0.25, 3)}), sheet({E::keyedCritical(home, 0.25, 3)}))
                  .empty());
  EXPECT_TRUE(KeyedCritRows::rows(sheet({}), sheet({})).empty());

  // A new condition: its before side is the base crits of the current sheet.
  const PowerSheet base = sheet({E::critical(0.05, 2)});
  auto rows = KeyedCritRows::rows(base, sheet({E::critical(0.05, 2), E::keyedCritical(vowels, 0.2, 3)}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].title, "Crits " + vowels.summary());
  EXPECT_EQ(rows[0].before, (KeyedCritRows::Pair{0.05, 2}));
  EXPECT_EQ(rows[0].after, (KeyedCritRows::Pair{0.25, 3}));
  EXPECT_EQ(rows[0].tone(), ChangeTone::gain);

  // Taking the bonus off: the after side falls back to the base, in red.
  rows = KeyedCritRows::rows(sheet({E::critical(0.05, 2), E::keyedCritical(vowels, 0.2, 3)}), base);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].after, (KeyedCritRows::Pair{0.05, 2}));
  EXPECT_EQ(rows[0].tone(), ChangeTone::loss);

  // A higher chance with a lower multiplier at the same expected factor
  // (1 + 0.2 × 1 = 1 + 0.4 × 0.5): shown, in grey.
  rows = KeyedCritRows::rows(sheet({E::keyedCritical(home, 0.2, 2)}), sheet({E::keyedCritical(home, 0.4, 1.5)}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].tone(), ChangeTone::same);

  // Worn conditions first, in their order, then the new ones; a chance past
  // the cap reads 75 %.
  rows = KeyedCritRows::rows(sheet({E::keyedCritical(digits, 0.1, 2), E::keyedCritical(home, 0.1, 2)}),
                             sheet({E::keyedCritical(vowels, 0.9, 2), E::keyedCritical(home, 0.3, 2)}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].title, "Crits " + digits.summary());
  EXPECT_EQ(rows[1].title, "Crits " + home.summary());
  EXPECT_EQ(rows[2].title, "Crits " + vowels.summary());
  EXPECT_EQ(percentTimesText(rows[2].after.chance, rows[2].after.multiplier, "en_US"), "75% \u00D72");

  // Through the list, with its texts: keyed crits are rows, never perks.
  const RoguelikeRun run = lootingRun({darts});
  const LC::StatComparison list = compare(run, darts);
  ASSERT_EQ(list.keyedCrits.size(), 1u);
  EXPECT_EQ(list.keyedCrits[0].title, "Crits on home-row letters");
  EXPECT_EQ(list.keyedCrits[0].tone, ChangeTone::gain);
  EXPECT_EQ(list.keyedCrits[0].accessibilityLabel(),
            "Crits on home-row letters: " + list.keyedCrits[0].before + " to " + list.keyedCrits[0].after);
  EXPECT_TRUE(list.perks.empty());
}

// ------------------------------------------------------------ effect rows

TEST(LootComparisonTest, PerksGainedThenLostAndEqualEffectsNeither) {
  // Keyed damage worn, overmatch offered: one of each, gains first.
  RoguelikeRun run = lootingRun({axe});
  run.weaponID = pike;
  LC::StatComparison list = compare(run, axe);
  EXPECT_EQ(perkTexts(list), (std::vector<std::string>{"Gain: " + item(axe).effects()[0].summary(),
                                                       "Lose: " + item(pike).effects()[0].summary()}));
  EXPECT_EQ(list.perks[1].symbol(), "minus.circle.fill");
  EXPECT_EQ(&list.perks[1].color(), &LootPalette::lossRed());

  // The worn item found again, not marked as an upgrade: equal effects, so
  // equal grey numbers, no crit rows, no perks.
  run = lootingRun({pike});
  run.weaponID = pike;
  ASSERT_FALSE(run.isLootUpgrade(pike));
  list = compare(run, pike);
  ASSERT_EQ(list.numeric.size(), 2u);
  for (const auto& row : list.numeric) {
    EXPECT_EQ(row.before, row.after) << row.label;
    EXPECT_EQ(row.tone, ChangeTone::same) << row.label;
  }
  EXPECT_TRUE(list.keyedCrits.empty());
  EXPECT_FALSE(list.upgradeForm);
  EXPECT_TRUE(list.perks.empty());

  // With given lists: numeric kinds never count; equal effects cancel.
  const std::vector<ItemEffect> worn{E::thorns(0.1), E::keyedDamage(K::vowels(), 0.2), E::maxHealth(5)};
  const std::vector<ItemEffect> offered{E::keyedCritical(K::vowels(), 0.1, 2), E::thorns(0.1),
                                        E::keyedDamage(K::digits(), 0.2), E::flatDamage(1), E::critical(0.1, 2),
                                        E::damageMultiplier(0.1)};
  list = LC::statComparison(run, run, item(pike), offered, worn, "en_US");
  EXPECT_EQ(perkTexts(list), (std::vector<std::string>{"Gain: " + offered[2].summary(), "Lose: " + worn[1].summary()}));
}

TEST(LootComparisonTest, AnUpgradeShowsEveryEffectOldToNewByPosition) {
  // The worn blade offered again better made: its one effect, old → new.
  RoguelikeRun run = lootingRun({blade}, {blade});
  run.weaponID = blade;
  run.lootQualityStored = std::map<std::string, ItemQuality>{{blade, ItemQuality::fine}};
  LC::StatComparison list = compare(run, blade);
  ASSERT_TRUE(list.upgradeForm);
  ASSERT_EQ(list.upgrades.size(), 1u);
  EXPECT_EQ(list.upgrades[0].position, 0u);
  EXPECT_EQ(list.upgrades[0].before, item(blade).effects()[0].summary());
  EXPECT_EQ(list.upgrades[0].after, run.lootItem(blade)->effects()[0].summary());
  EXPECT_TRUE(list.perks.empty());
  EXPECT_EQ(list.numeric[0].tone, ChangeTone::gain);

  // An offer with more effects than the worn item: "—" on the extra rows.
  run = lootingRun({longsword}, {longsword});
  run.weaponID = blade;
  list = compare(run, longsword);
  ASSERT_TRUE(list.upgradeForm);
  ASSERT_EQ(list.upgrades.size(), 2u);
  EXPECT_EQ(list.upgrades[0].before, item(blade).effects()[0].summary());
  EXPECT_EQ(list.upgrades[0].after, item(longsword).effects()[0].summary());
  EXPECT_EQ(list.upgrades[1].position, 1u);
  EXPECT_EQ(list.upgrades[1].before, "\u2014");
  EXPECT_EQ(list.upgrades[1].after, item(longsword).effects()[1].summary());
}

// ------------------------------------------------------------ upgrade offers

TEST(LootComparisonTest, AnOfferSaysWhetherItIsBetterMadeOrOneTierHigher) {
  const RoguelikeHero& knight = RoguelikeHero::lookup("knight");
  RelicItem worn = item(blade);
  RelicItem fine = worn;
  fine.quality = ItemQuality::fine;
  UpgradeOfferRow row = UpgradeOfferRow::describe(worn, fine, knight, "en_US");
  EXPECT_TRUE(row.qualityStep);
  EXPECT_EQ(row.shortLine, "Standard \u2192 Fine quality");
  EXPECT_EQ(row.longText, "The same Whetstone Blade you wear, better made: every effect it gives grows 10%.");
  EXPECT_EQ(row.caption, "\u25B2 OR UPGRADE YOUR WEAPON");
  EXPECT_EQ(row.buttonLabel, "Upgrade Whetstone Blade");

  RelicItem crude = worn;
  crude.quality = ItemQuality::crude;
  EXPECT_EQ(UpgradeOfferRow::describe(crude, worn, knight, "de_DE").longText,
            "The same Whetstone Blade you wear, better made: every effect it gives grows 18\u00A0%.");

  struct Case {
    int wornTier, offerTier;
    std::string shortLine;
  } const tiers[] = {{1, 2, "Tier I \u2192 II"}, {2, 3, "Tier II \u2192 III"}, {8, 9, "Tier VII \u2192 VII"},
                     {0, 1, "Tier I \u2192 I"}};
  for (const Case& c : tiers) {
    RelicItem low = item(blade), high = item(blade);
    low.tier = c.wornTier;
    high.id = "whetstone-blade-ii";
    high.name = "Honed Blade";
    high.tier = c.offerTier;
    row = UpgradeOfferRow::describe(low, high, knight, "en_US");
    EXPECT_FALSE(row.qualityStep);
    EXPECT_EQ(row.shortLine, c.shortLine);
    EXPECT_EQ(row.longText,
              "The same kind of item as your Whetstone Blade, one tier higher: every effect it gives is stronger.");
  }

  // The knight's gear slot reads its gear name.
  RelicItem buckler = item("oak-buckler");
  EXPECT_EQ(UpgradeOfferRow::describe(buckler, buckler, knight, "en_US").caption,
            "\u25B2 OR UPGRADE YOUR " + uppercased(knight.gearName));
}

TEST(LootComparisonTest, TheStatLineLeavesOutChangesUnderHalfAPercentAndSignsLosses) {
  struct Case {
    double damageNew, damageOld, healthNew, healthOld;
    const char* locale;
    std::string line;
  } const cases[] = {
      {11.2, 10, 103, 100, "en_US", "Damage +12% \u00B7 Health +3%"},
      {9.6, 10, 100, 100, "en_US", "Damage -4%"},
      {9.6, 10, 100, 100, "de_DE", "Damage -4\u00A0%"},
      {10.04, 10, 100.2, 100, "en_US", ""},      // both under 0.5 %
      {10.05, 10, 100, 100, "en_US", "Damage +1%"},  // half a percent is a change
      {12, 0, 110, 100, "en_US", "Health +10%"},  // no damage before: no damage part
      {12, -1, 110, 0, "en_US", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(upgradeStatLine(c.damageNew, c.damageOld, c.healthNew, c.healthOld, c.locale), c.line)
        << c.damageNew << " / " << c.damageOld;
  EXPECT_EQ(changeText("Damage", std::numeric_limits<double>::infinity(), 10, "en_US"), "")
      << "a change that is no finite number is no part";

  // The face: the short line alone without a stat line, else both.
  UpgradeOfferRow row;
  row.offer.name = "Whetstone Blade";
  row.shortLine = "Tier I \u2192 II";
  EXPECT_EQ(row.faceLine(), "Tier I \u2192 II");
  EXPECT_EQ(row.accessibilityLabel(false), "Expand upgrade of Whetstone Blade: Tier I \u2192 II. ");
  row.statLine = "Damage +12%";
  EXPECT_EQ(row.faceLine(), "Tier I \u2192 II  \u00B7  Damage +12%");
  EXPECT_EQ(row.accessibilityLabel(true), "Collapse upgrade of Whetstone Blade: Tier I \u2192 II. Damage +12%");
  EXPECT_EQ(row.toggleText(false), "Details");
  EXPECT_EQ(row.toggleText(true), "Less");
}

TEST(LootComparisonTest, AnOffersRowComesFromTheRunAndOneRowIsOpenAtATime) {
  RoguelikeRun run = lootingRun({mail, blade}, {blade});
  run.weaponID = blade;
  run.lootQualityStored = std::map<std::string, ItemQuality>{{blade, ItemQuality::fine}};
  const auto row = UpgradeOfferRow::make(run, *run.lootItem(blade), "en_US");
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->preview);
  EXPECT_TRUE(row->qualityStep);
  EXPECT_EQ(row->statLine, upgradeStatLine(row->preview->strokeDamage(), run.strokeDamage(),
                                           row->preview->unroundedMaxHealth(), run.unroundedMaxHealth(), "en_US"));
  EXPECT_NE(row->statLine.find("Damage +"), std::string::npos);
  EXPECT_FALSE(UpgradeOfferRow::make(run, item(mail), "en_US")) << "nothing worn in that slot";

  // The offers shown are those of the shown item's slot; the open one stays
  // open while another slot is shown.
  LootChoiceState state;
  const LootChoice armor(run, state);
  ASSERT_EQ(armor.picked->id, mail);
  EXPECT_TRUE(LC::shownUpgradeOffers(armor).empty());
  RoguelikeRun weapons = run;
  weapons.lootIDs = {longsword, blade};
  weapons.lootUpgradesStored = Ids{blade};
  const LootChoice weapon(weapons, state);
  ASSERT_EQ(LC::shownUpgradeOffers(weapon).size(), 1u);
  EXPECT_EQ(LC::shownUpgradeOffers(weapon)[0].id, blade);

  LC::toggleReforge(state, blade);
  EXPECT_EQ(state.expandedReforge, blade);
  LC::toggleReforge(state, "other");
  EXPECT_EQ(state.expandedReforge, "other") << "opening one closes the other";
  LC::toggleReforge(state, "other");
  EXPECT_EQ(state.expandedReforge, std::nullopt);
}

}  // namespace
}  // namespace tarnwick::screens
