#include "raid/screens/LootComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "heroes/KeyCondition.h"
#include "raid/screens/ItemCards.h"
#include "raid/screens/RaidPalette.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

using Kind = ItemEffect::Kind;

// The base crit chance the numeric rows compare: a sheet's raw chance held
// to what a stroke can get.
double baseCritChance(const PowerSheet& sheet) { return std::clamp(sheet.rawCriticalChance, 0.0, 0.75); }

double expectedFactor(const KeyedCritRows::Pair& pair) { return 1 + pair.chance * (pair.multiplier - 1); }

bool contains(std::span<const ItemEffect> effects, const ItemEffect& effect) {
  return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

std::string arrowLabel(std::string_view label, std::string_view before, std::string_view after) {
  return std::string(label) + ": " + std::string(before) + " to " + std::string(after);
}

}  // namespace

ChangeTone changeTone(double before, double after) {
  if (after > before) return ChangeTone::gain;
  if (after < before) return ChangeTone::loss;
  return ChangeTone::same;
}

const layers::Color& toneColor(ChangeTone tone) {
  switch (tone) {
    case ChangeTone::gain: return LootPalette::gainGreen();
    case ChangeTone::loss: return LootPalette::lossRed();
    case ChangeTone::same: break;
  }
  return LootPalette::mutedGrey();
}

bool isNumericEffect(Kind kind) {
  return kind == Kind::flatDamage || kind == Kind::damageMultiplier || kind == Kind::critical ||
         kind == Kind::keyedCritical || kind == Kind::maxHealth;
}

std::string percentTimesText(double chance, double multiplier, std::string_view localeId) {
  return std::to_string(roundToInt64(chance * 100)) + "% \u00D7" + formatDecimal(multiplier, 1, 0, localeId);
}

// ------------------------------------------------------------ keyed crits

namespace KeyedCritRows {

ChangeTone Row::tone() const { return changeTone(expectedFactor(before), expectedFactor(after)); }

std::vector<Row> rows(const PowerSheet& before, const PowerSheet& after) {
  std::vector<KeyCondition> conditions = before.keyedCriticalConditions();
  const std::size_t known = conditions.size();
  for (KeyCondition& c : after.keyedCriticalConditions())
    if (std::find(conditions.begin(), conditions.begin() + static_cast<std::ptrdiff_t>(known), c) ==
        conditions.begin() + static_cast<std::ptrdiff_t>(known))
      conditions.push_back(std::move(c));

  std::vector<Row> out;
  for (const KeyCondition& c : conditions) {
    const PowerSheet::Critical b = before.criticalForCondition(c);
    const PowerSheet::Critical a = after.criticalForCondition(c);
    if (b == a) continue;
    out.push_back({"Crits " + c.summary(), {b.chance, b.multiplier}, {a.chance, a.multiplier}});
  }
  return out;
}

}  // namespace KeyedCritRows

// ------------------------------------------------------------ the list

namespace LootChoiceView {

std::string StatRow::accessibilityLabel() const { return arrowLabel(label, before, after); }
std::string KeyedCritRow::accessibilityLabel() const { return arrowLabel(title, before, after); }

const layers::Color& PerkChangeRow::color() const {
  return gained ? LootPalette::gainGreen() : LootPalette::lossRed();
}

std::string statValueText(bool isMultiplier, bool isPercent, double value, std::string_view localeId) {
  if (isMultiplier) return "\u00D7" + formatDecimal(value, 1, 0, localeId);
  if (isPercent) return formatPercentValue(value * 100, 1, localeId);
  return formatCompactNumber(value);
}

StatRow statRow(std::string_view label, bool isMultiplier, bool isPercent, double before, double after,
                std::string_view localeId) {
  return {std::string(label), {}, statValueText(isMultiplier, isPercent, before, localeId),
          statValueText(isMultiplier, isPercent, after, localeId), changeTone(before, after)};
}

std::vector<StatRow> numericRows(double damageBefore, double damageAfter, double healthBefore, double healthAfter,
                                 const PowerSheet& before, const PowerSheet& after, std::string_view localeId) {
  std::vector<StatRow> rows;
  StatRow damage = statRow(kDamageLabel, false, false, damageBefore, damageAfter, localeId);
  damage.help = kDamageHelp;
  rows.push_back(std::move(damage));
  rows.push_back(statRow(kHealthLabel, false, false, healthBefore, healthAfter, localeId));

  const double chanceBefore = baseCritChance(before), chanceAfter = baseCritChance(after);
  if (chanceBefore != chanceAfter || before.criticalMultiplier != after.criticalMultiplier) {
    StatRow chance = statRow(kCritChanceLabel, false, true, chanceBefore, chanceAfter, localeId);
    chance.help = kCritChanceHelp;
    StatRow multiplier =
        statRow(kCritDamageLabel, true, false, before.criticalMultiplier, after.criticalMultiplier, localeId);
    multiplier.help = kCritDamageHelp;
    rows.push_back(std::move(chance));
    rows.push_back(std::move(multiplier));
  }
  return rows;
}

StatComparison statComparison(const RoguelikeRun& before, const RoguelikeRun& after, const RelicItem& item,
                              std::span<const ItemEffect> newEffects, std::span<const ItemEffect> wornEffects,
                              std::string_view localeId) {
  StatComparison list;
  const auto beforeSheet = before.powerSheet();
  const auto afterSheet = after.powerSheet();
  list.numeric = numericRows(before.strokeDamage(), after.strokeDamage(), before.unroundedMaxHealth(),
                             after.unroundedMaxHealth(), *beforeSheet, *afterSheet, localeId);

  for (const KeyedCritRows::Row& row : KeyedCritRows::rows(*beforeSheet, *afterSheet))
    list.keyedCrits.push_back({row.title, percentTimesText(row.before.chance, row.before.multiplier, localeId),
                               percentTimesText(row.after.chance, row.after.multiplier, localeId), row.tone()});

  list.upgradeForm = before.isLootUpgrade(item.id);
  if (list.upgradeForm) {
    for (std::size_t i = 0; i < newEffects.size(); ++i)
      list.upgrades.push_back(
          {i, i < wornEffects.size() ? wornEffects[i].summary() : std::string("\u2014"), newEffects[i].summary()});
  } else {
    for (const ItemEffect& e : newEffects)
      if (!isNumericEffect(e.kind()) && !contains(wornEffects, e)) list.perks.push_back({true, "Gain", e.summary()});
    for (const ItemEffect& e : wornEffects)
      if (!isNumericEffect(e.kind()) && !contains(newEffects, e)) list.perks.push_back({false, "Lose", e.summary()});
  }
  return list;
}

std::optional<StatComparison> statComparison(const RoguelikeRun& run, const RelicItem& item,
                                             std::string_view localeId) {
  const std::optional<RoguelikeRun> preview = run.previewWearing(item.id);
  if (!preview) return std::nullopt;
  const std::vector<ItemEffect> effects = item.effects();
  const std::optional<RelicItem> worn = run.wornItem(item.slot);
  const std::vector<ItemEffect> wornEffects = worn ? worn->effects() : std::vector<ItemEffect>{};
  return statComparison(run, *preview, item, effects, wornEffects, localeId);
}

std::vector<RelicItem> shownUpgradeOffers(const LootChoice& choice) {
  std::vector<RelicItem> out;
  if (!choice.picked) return out;
  for (const RelicItem& offer : choice.upgradeOffers)
    if (offer.slot == choice.picked->slot) out.push_back(offer);
  return out;
}

void toggleReforge(LootChoiceState& state, std::string_view offerID) {
  if (state.expandedReforge == offerID)
    state.expandedReforge.reset();
  else
    state.expandedReforge = std::string(offerID);
}

}  // namespace LootChoiceView

// ------------------------------------------------------------ upgrade offers

std::string changeText(std::string_view label, double newValue, double oldValue, std::string_view localeId) {
  if (!(oldValue > 0)) return {};
  const double change = newValue / oldValue - 1;
  // A change too large to be a number would read "+0%".
  if (!std::isfinite(change) || std::fabs(change) < 0.005) return {};
  const int64_t percent = roundToInt64(change * 100);
  return std::string(label) + " " + (change > 0 ? "+" : "") +
         formatPercentValue(static_cast<double>(percent), 0, localeId);
}

std::string UpgradeOfferRow::faceLine() const {
  return statLine.empty() ? shortLine : shortLine + "  \u00B7  " + statLine;
}

std::string UpgradeOfferRow::accessibilityLabel(bool expanded) const {
  return std::string(expanded ? "Collapse" : "Expand") + " upgrade of " + offer.name + ": " + shortLine + ". " +
         statLine;
}

std::string upgradeStatLine(double damageNew, double damageOld, double healthNew, double healthOld,
                            std::string_view localeId) {
  std::string line;
  for (const std::string& part :
       {changeText("Damage", damageNew, damageOld, localeId), changeText("Health", healthNew, healthOld, localeId)})
    if (!part.empty()) line += (line.empty() ? "" : " \u00B7 ") + part;
  return line;
}

UpgradeOfferRow UpgradeOfferRow::describe(const RelicItem& worn, const RelicItem& offer, const RoguelikeHero& hero,
                                          std::string_view localeId) {
  UpgradeOfferRow row;
  row.offer = offer;
  row.worn = worn;
  row.qualityStep = worn.id == offer.id;
  row.caption = "\u25B2 OR UPGRADE YOUR " + uppercased(slotName(offer.slot, hero));
  const std::string arrow = " \u2192 ";
  if (row.qualityStep) {
    row.shortLine =
        std::string(displayName(worn.quality)) + arrow + std::string(displayName(offer.quality)) + " quality";
    const double growth = effectFactor(offer.quality) / effectFactor(worn.quality) - 1;
    row.longText = "The same " + offer.name + " you wear, better made: every effect it gives grows " +
                   formatPercentValue(static_cast<double>(roundToInt64(growth * 100)), 0, localeId) + ".";
  } else {
    row.shortLine = "Tier " + std::string(tierNumeral(worn.tier)) + arrow + std::string(tierNumeral(offer.tier));
    row.longText =
        "The same kind of item as your " + worn.name + ", one tier higher: every effect it gives is stronger.";
  }
  row.buttonLabel = "Upgrade " + offer.name;
  return row;
}

std::optional<UpgradeOfferRow> UpgradeOfferRow::make(const RoguelikeRun& run, const RelicItem& offer,
                                                     std::string_view localeId) {
  const std::optional<RelicItem> worn = run.wornItem(offer.slot);
  if (!worn) return std::nullopt;
  UpgradeOfferRow row = describe(*worn, offer, run.hero(), localeId);
  row.preview = run.previewWearing(offer.id);
  if (row.preview)
    row.statLine = upgradeStatLine(row.preview->strokeDamage(), run.strokeDamage(), row.preview->unroundedMaxHealth(),
                                   run.unroundedMaxHealth(), localeId);
  return row;
}

}  // namespace tarnwick::screens
