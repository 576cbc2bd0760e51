// What wearing a chest item would change, as plain values the loot screen's
// widgets only draw: the numeric rows (damage per hit, maximum health and,
// when they change, the base crits), the crits on particular keys, and the
// item's perks gained and lost, or, for a better copy of a worn item, each
// effect old → new. Also the upgrade offer row of a worn item: what kind of
// step it is, by how much it changes damage and health, and its texts.
//
//   auto list = LootChoiceView::statComparison(run, *preview, item, item.effects(),
//                                              wornEffects, currentLocaleId());
//   list.numeric[0].accessibilityLabel();   // "Damage / hit: 12 to 14.5"
//   LootChoiceView::statValueText(true, false, 2.5, "en_US");   // "×2.5"
//   percentTimesText(0.125, 1.5, "en_US");                       // "13% ×1.5"
//   auto row = UpgradeOfferRow::make(run, offer, "en_US");
//   row->shortLine;                          // "Standard → Fine quality"
//   row->statLine;                           // "Damage +12% · Health +3%"
//
// Every value is made afresh from the two runs on each render; nothing here
// keeps state. Numbers are written in the locale given (the widgets pass the
// player's own), except the compact figures, which are the game's own.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "heroes/ItemEffect.h"
#include "heroes/PowerSheet.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootChoice.h"

namespace tarnwick::screens {

// How an after value compares with its before value, and so its colour:
// gain green when larger, loss red when smaller, muted grey when equal.
enum class ChangeTone { gain, loss, same };
ChangeTone changeTone(double before, double after);
const layers::Color& toneColor(ChangeTone tone);

// The five kinds of effect the comparison shows as numbers, never as perks.
bool isNumericEffect(ItemEffect::Kind kind);

// "25% ×2": the chance as a whole percentage (halves away from zero), "% ×",
// then the multiplier with 0 to 1 fraction digits in the locale.
std::string percentTimesText(double chance, double multiplier, std::string_view localeId);

namespace KeyedCritRows {
struct Pair {
  double chance = 0;
  double multiplier = 1;
  friend bool operator==(const Pair&, const Pair&) = default;
};
struct Row {
  std::string title;  // "Crits on vowels"
  Pair before;
  Pair after;
  // The after text's colour, by the expected factor 1 + chance × (multiplier − 1).
  ChangeTone tone() const;
};
inline constexpr std::string_view kHelp =
    "Crit chance and damage on these keys: your base crits plus the bonuses written for them.";
// One row per key condition whose chance or multiplier differs: the
// conditions of `before` first, in their order, then those only `after` has.
// A condition one side lacks reads that side's base crits.
std::vector<Row> rows(const PowerSheet& before, const PowerSheet& after);
}  // namespace KeyedCritRows

namespace LootChoiceView {

// One numeric row: label, before → after.
struct StatRow {
  std::string label;  // "Damage / hit"
  std::string help;   // hover help; empty for none
  std::string before;
  std::string after;
  ChangeTone tone = ChangeTone::same;
  // "<label>: <before> to <after>".
  std::string accessibilityLabel() const;
};

// A keyed crit row with its texts.
struct KeyedCritRow {
  std::string title;
  std::string before;  // "25% ×2"
  std::string after;
  ChangeTone tone = ChangeTone::same;
  std::string accessibilityLabel() const;
};

// One old → new pair of an upgrade, by position in the new effects.
struct UpgradeEffectRow {
  std::size_t position = 0;
  std::string before;  // the worn effect's summary at that position, or "—"
  std::string after;
};

// "Gain: …" or "Lose: …".
struct PerkChangeRow {
  bool gained = true;
  std::string word;  // "Gain", "Lose"
  std::string summary;
  std::string_view symbol() const { return gained ? "plus.circle.fill" : "minus.circle.fill"; }
  const layers::Color& color() const;
};

struct StatComparison {
  std::vector<StatRow> numeric;  // damage, health, then crit chance and damage together or neither
  std::vector<KeyedCritRow> keyedCrits;
  // The item upgrades the worn one: its effects old → new; else the perks.
  bool upgradeForm = false;
  std::vector<UpgradeEffectRow> upgrades;
  std::vector<PerkChangeRow> perks;  // every gain, then every loss
};

inline constexpr std::string_view kDamageLabel = "Damage / hit";
inline constexpr std::string_view kDamageHelp =
    "Typical hit against the current enemy, before criticals and conditional bonuses.";
inline constexpr std::string_view kHealthLabel = "Max health";
inline constexpr std::string_view kCritChanceLabel = "Crit chance";
inline constexpr std::string_view kCritChanceHelp =
    "Every crit bonus adds to one chance. Key bonuses add more on their keys.";
inline constexpr std::string_view kCritDamageLabel = "Crit damage";
inline constexpr std::string_view kCritDamageHelp = "Every crit deals the strongest crit multiplier you wear.";
inline constexpr std::string_view kWhatChangesTitle = "WHAT CHANGES";

// "×2.5" for a multiplier, "12.5%" for a percent (0 to 1 fraction digits in
// the locale), else the compact figure.
std::string statValueText(bool isMultiplier, bool isPercent, double value, std::string_view localeId);
StatRow statRow(std::string_view label, bool isMultiplier, bool isPercent, double before, double after,
                std::string_view localeId);

// The numeric rows from the two runs' stroke damage, unrounded maximum
// health and power sheets; the crit rows only when the base chances (held to
// 0 ... 0.75) or the multipliers differ.
std::vector<StatRow> numericRows(double damageBefore, double damageAfter, double healthBefore, double healthAfter,
                                 const PowerSheet& before, const PowerSheet& after, std::string_view localeId);
// The rows of wearing `item`: `before` is the screen's run, `after` the run
// wearing it; `newEffects` are the item's effects and `wornEffects` those of
// what `before` wears in its slot (none for an empty slot).
StatComparison statComparison(const RoguelikeRun& before, const RoguelikeRun& after, const RelicItem& item,
                              std::span<const ItemEffect> newEffects, std::span<const ItemEffect> wornEffects,
                              std::string_view localeId);
// The same for `item` on offer in `run`, with its effects and the worn
// item's; none when the run cannot preview it.
std::optional<StatComparison> statComparison(const RoguelikeRun& run, const RelicItem& item,
                                             std::string_view localeId);

// The upgrade offers the screen lists: those of the shown item's slot.
std::vector<RelicItem> shownUpgradeOffers(const LootChoice& choice);
// An offer row's toggle: opens this offer (closing any other) or closes it.
void toggleReforge(LootChoiceState& state, std::string_view offerID);
}  // namespace LootChoiceView

// The stat line's rule for one part: "<label> +12%", "<label> -4%" (the
// locale's minus, no "+"); empty when the old value is not above 0 or the
// change is under 0.5 %.
std::string changeText(std::string_view label, double newValue, double oldValue, std::string_view localeId);

// The change texts of damage and health joined by " · ".
std::string upgradeStatLine(double damageNew, double damageOld, double healthNew, double healthOld,
                            std::string_view localeId);

// The row of one upgrade offer for a worn item.
struct UpgradeOfferRow {
  RelicItem offer;
  RelicItem worn;
  std::optional<RoguelikeRun> preview;  // the run wearing the offer
  bool qualityStep = false;  // the worn item itself, better made; else one tier higher
  std::string caption;       // "▲ OR UPGRADE YOUR ARMOR"
  std::string shortLine;     // "Standard → Fine quality", "Tier I → II"
  std::string longText;
  std::string statLine;      // "Damage +12% · Health +3%"; empty without a preview or a change
  std::string buttonLabel;   // "Upgrade <name>"

  // The short line, then "  ·  " and the stat line when there is one.
  std::string faceLine() const;
  std::string_view toggleText(bool expanded) const { return expanded ? "Less" : "Details"; }
  std::string_view toggleSymbol(bool expanded) const { return expanded ? "chevron.up" : "chevron.down"; }
  std::string accessibilityLabel(bool expanded) const;

  // The texts of an offer over what is worn, without preview or stat line.
  static UpgradeOfferRow describe(const RelicItem& worn, const RelicItem& offer, const RoguelikeHero& hero,
                                  std::string_view localeId);
  // The row with the run's preview and stat line; none when the run wears
  // nothing in the offer's slot.
  static std::optional<UpgradeOfferRow> make(const RoguelikeRun& run, const RelicItem& offer,
                                             std::string_view localeId);
};

inline constexpr std::string_view kUpgradeChoiceNote =
    "Instead of a new item: the chest's one choice goes to this upgrade.";

}  // namespace tarnwick::screens
