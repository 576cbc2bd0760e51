// The loot choice screen's rules as plain values: what a won fight's chest
// offers (new items and upgrades of worn ones), which item is shown, each
// new item's damage verdict and the chest's best, the layout, the header,
// the step through the items, the button labels, the heading's tags and the
// swap line. The widget (raid/views/LootChoiceView.h) lays these out and
// calls one model operation per decision.
//
//   LootChoiceState state;                        // picked none, zoomed false
//   LootChoice choice(run, state);
//   choice.title;                                 // "Choose 1 of 3"
//   LootChoiceView::step(state, choice, +1);      // the next item, popover closed
//   choice.wearLabel();                           // "Wear Gutter Dagger"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/PixelControls.h"

namespace tarnwick::screens {

// The screen's own small state; lost when the stage replaces the screen.
struct LootChoiceState {
  std::optional<std::string> picked;  // the new item looked at
  bool zoomed = false;                // the full-stats popover is open
  std::optional<std::string> expandedReforge;
  friend bool operator==(const LootChoiceState&, const LootChoiceState&) = default;
};

enum class LootLayout { main, relic };

// Everything the screen derives from the run and its state, made afresh for
// each published copy of the run.
struct LootChoice {
  LootChoice(const RoguelikeRun& run, const LootChoiceState& state);

  std::vector<RelicItem> loot;           // every item on offer the catalogue knows
  std::vector<RelicItem> newLoot;        // those that upgrade nothing worn
  std::vector<RelicItem> upgradeOffers;  // those that do
  // The new item whose id is `picked`, else the first new item, else the
  // first item at all (an upgrade offer); none for an empty chest.
  std::optional<RelicItem> picked;
  std::size_t pickedIndex = 0;  // in new loot; 0 when the item is not there
  bool pickedIsUpgrade = false;
  // A copy of the run wearing the picked item; none when the run offers none.
  std::optional<RoguelikeRun> pickedPreview;
  // One entry per new item the run can preview, in new-loot order; at most
  // one is best.
  std::vector<LootChoiceView::Entry> verdicts;

  LootLayout layout = LootLayout::relic;
  std::string title;      // "New loot", "Choose 1 of 3"
  bool showsDots = false;  // 2 or more new items: dots, peeks and chevrons
  // With new loot the footer is the action row; without it a lone leave.
  bool footerIsActionRow = false;
  std::string footerLeaveLabel;  // counts every loot item
  std::string actionLeaveLabel;  // counts new loot
  // The relic layout's banner names this dungeon: the current foe's realm,
  // else the run's current dungeon.
  RoguelikeDungeon dungeon;

  const LootVerdict* verdict(std::string_view id) const;
  // "Wear it now" for a relic, "Wear it" under 2 new items, else "Wear <name>".
  std::string wearLabel() const;
};

inline constexpr std::string_view kLootHeaderHelp =
    "Wear one: it takes the place of what you wear in its slot. The others are lost.";
inline constexpr std::string_view kBestBadge = "BEST";
inline constexpr std::string_view kBestHelp = "The chest's biggest damage gain";
inline constexpr std::string_view kFullStatsHelp = "Full stats against what you wear";
inline constexpr std::string_view kFullStatsTitle = "FULL STATS";
inline constexpr std::string_view kWearSectionTitle = "IF YOU WEAR IT";
inline constexpr std::string_view kWearSectionHint = "click the item for full stats";
// Gains below this are no verdict worth a badge.
inline constexpr double kBestMinimumGain = 0.005;

namespace LootChoiceView {
// Moves the shown item by `d` through new loot, wrapping (one item steps to
// itself), and closes the popover; nothing without new loot.
void step(LootChoiceState& state, const LootChoice& choice, int d);
// A position dot: picks new item `index` and closes the popover.
void select(LootChoiceState& state, const LootChoice& choice, std::size_t index);
// The new item `d` away from the shown one, wrapping.
const RelicItem& neighbour(const LootChoice& choice, int d);
// "Previous item: <name>" (d < 0) or "Next item: <name>".
std::string peekLabel(const LootChoice& choice, int d);

// The accent of an item: its tier colour.
const layers::Color& accentColor(const RelicItem& item);

// The heading's tag row.
struct ItemTags {
  std::string slotWord;  // upper-cased: "WEAPON", "FUEL TANK"
  int filledPips = 1;    // of three: the tier, clamped to 0 ... 3
  bool best = false;
};
ItemTags itemTags(const RelicItem& item, const RoguelikeHero& hero, const LootVerdict* verdict);
// The opacity of pip `number` (1 ... 3): full up to the tier, 15 % above.
double tierPipOpacity(int number, const RelicItem& item);

struct PositionDot {
  double width = 6;
  bool lit = false;  // the picked one: 14 wide and gold; else muted at 40 %
};
PositionDot positionDot(std::size_t index, std::size_t pickedIndex);

// The swap line: what comes off the slot and what goes on.
struct SwapLine {
  std::optional<RelicItem> worn;
  std::string wornCaption;   // "TAKES OFF", "EMPTY SLOT"
  std::string wornName;      // the worn item's name, "Nothing worn here"
  std::string wornTierLine;  // empty for an empty slot
  std::string itemCaption = "PUTS ON";
  std::string itemName;
  std::string itemTierLine;
};
SwapLine swapLine(const RoguelikeRun& run, const RelicItem& item);
}  // namespace LootChoiceView

// ---- the run inventory and relic panels

struct RunInventory {
  struct Card {
    ItemSlot slot = ItemSlot::weapon;
    std::optional<RelicItem> item;
    std::optional<std::string> mark;
  };
  struct BoonRow {
    std::string title;    // "Fury II"
    std::string summary;  // its effects' list summary
  };
  std::string title;      // "INVENTORY", "FINAL INVENTORY"
  std::string fillCount;  // "3 / 5"
  std::vector<Card> cards;  // the five slots in order
  // While the run goes on: the relic hunt and the survival rule.
  std::optional<RoguelikeRun::RelicStatus> relicStatus;
  std::optional<std::string> survivalRule;
  std::vector<BoonRow> boons;  // none: no boons section
};
RunInventory runInventory(const RoguelikeRun& run);

// The relic hunt panel's symbol: "gift.fill" once found, else "gift".
std::string_view relicStatusSymbol(const RoguelikeRun::RelicStatus& status);

struct RelicRule {
  std::string_view title;
  std::string_view rule;
  std::string_view note;
};
// What keeping a relic takes, for a full or a test run.
RelicRule relicRule(RunLength length);

}  // namespace tarnwick::screens
