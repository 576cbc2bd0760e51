// What the realm choice between realms shows, as plain values: the realm
// cards (where the run stands among its realms, the shown realm's rule,
// possible enemies and relic hint, the enter button), the relic offer that
// comes first after a realm boss (its title, family line, explanation,
// captions and keep buttons) and the journey header above it. The widgets
// (raid/views/RealmChoiceView.h) only lay these out.
//
//   auto counts = RealmCounts::of(run);
//   realmCaption(counts);                     // "REALM 1 / 5"
//   auto enter = realmEnterButton(run, page); // "Enter Ashen Wastes", or a disabled "Choose a realm"
//   auto keep = relicKeepGroup(run, picked);  // "Keep, don't wear" and "Keep and wear"
//   journeyHeader(run).realmPhrase;           // "the dungeon awaits"
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::screens {

// ---- the realm cards

// Where the choice stands: n realms entered, p = 1 with a prologue, R realm
// steps (`realmsStored`, 6 when absent), T = R − 1 + p realms in all, and c
// offers.
struct RealmCounts {
  int64_t entered = 0;
  int64_t prologue = 0;
  int64_t steps = 6;
  int64_t total = 5;
  std::size_t offers = 0;

  static RealmCounts of(const RoguelikeRun& run);
  // The realm being chosen is the last one.
  bool choosingLast() const { return entered + 1 >= total; }
};

// The prologue, its realms and its boss are fought in three fights.
inline constexpr int kFightsPerRealm = 3;

// "REALM " n + 1 " / " T.
std::string realmCaption(const RealmCounts& counts);
// One pip per realm 1 ... T, lit up to the realm being chosen.
std::vector<bool> realmPips(const RealmCounts& counts);
// "Prologue · 3 short fights, ≈ 4m", "3 fights · Realm Boss last", or
// "The Dungeon Boss clears the dungeon" for the last realm.
std::string realmFightsText(const RealmCounts& counts, RunLength length);
// The hero's name, " · Lv " and the run's level.
std::string realmHeroLine(const RoguelikeRun& run);

// The shown realm: the offer at `page`, none outside the offers.
std::optional<RoguelikeDungeon> shownRealm(const RoguelikeRun& run, int64_t page);
// The page a step of `by` leads to: wraps around, and stays with fewer than
// two offers (or on a page outside them with no offers at all).
int64_t steppedPage(int64_t page, int by, std::size_t offers);
// page + 1 " of " c.
std::string realmPageText(int64_t page, std::size_t offers);

struct RealmEnterButton {
  std::string title;
  bool enabled = false;
  friend bool operator==(const RealmEnterButton&, const RealmEnterButton&) = default;
};
RealmEnterButton realmEnterButton(const RoguelikeRun& run, int64_t page);

// The rule row of a realm: its symbol, name, effect line and help text.
struct RealmRuleRow {
  std::string symbol;
  std::string name;
  std::string effect;
  std::string help;
  friend bool operator==(const RealmRuleRow&, const RealmRuleRow&) = default;
};
RealmRuleRow realmRuleRow(std::string_view realmID);

// The possible enemies of the realm being chosen: the first six foes of its
// tier (n + 1, the fifth from the fifth realm on).
std::vector<std::string> realmEnemies(const RoguelikeRun& run, const RoguelikeDungeon& realm);
inline constexpr std::size_t kShownEnemies = 6;

// "May hide the <family>'s <relic>", only while this realm's relic can still
// turn up in this run: the realm's family has a relic the ledger does not
// own, the run has found no relic yet, and the realm is the one the relic's
// win count falls in (any realm when the run has none).
std::optional<std::string> realmRelicHint(const RoguelikeRun& run, std::string_view realmID);

// ---- the relic offer after a realm boss

// The relic layout comes first whenever relics are on offer.
bool showsRelicOffer(const RoguelikeRun& run);

// "<foe> falls: keep one relic", or "Keep one relic" without a foe.
std::string relicOfferTitle(const RoguelikeRun& run);
// The family of the beaten foe's realm; none without a foe.
std::optional<ItemFamily> relicOfferFamily(const RoguelikeRun& run);
// "<name>: <motto>".
std::string relicFamilyLine(const ItemFamily& family);
std::string relicOfferExplanation(const RoguelikeRun& run);

// The offered relics the catalogue knows, in offer order.
std::vector<RelicItem> offeredRelics(const RoguelikeRun& run);
// What keeping `item` would do.
std::string relicOfferCaption(const RoguelikeRun& run, const RelicItem& item);
// The catalogue item of the picked id; none for no pick or an unknown id.
std::optional<RelicItem> selectedRelic(const std::optional<std::string>& picked);

struct RelicKeepButton {
  std::string title;
  bool wear = false;
  bool gold = true;  // false: the bordered natural-size button
  friend bool operator==(const RelicKeepButton&, const RelicKeepButton&) = default;
};
struct RelicKeepGroup {
  std::vector<RelicKeepButton> buttons;
  bool enabled = false;
  friend bool operator==(const RelicKeepGroup&, const RelicKeepGroup&) = default;
};
RelicKeepGroup relicKeepGroup(const RoguelikeRun& run, const std::optional<std::string>& picked);

// ---- the journey header

struct JourneyHeaderTexts {
  std::string levelText;                  // "Level 12 · Nightmare"
  std::optional<std::string> realmTitle;  // as the catalogue spells it; shown in capitals
  double experience = 0;                  // 0 ... 1
  std::optional<std::string> bossLine;    // "A dungeon boss waits in the last realm at level 120"
  std::string summary;                    // "12 / 72 XP · 3 enemies slain · realm 2 of 5"
  std::vector<std::string> news;
  friend bool operator==(const JourneyHeaderTexts&, const JourneyHeaderTexts&) = default;
};
JourneyHeaderTexts journeyHeader(const RoguelikeRun& run);
// 60 × (rank + 1), at most 300.
int64_t dungeonBossLevel(int rank);
std::string journeyRealmPhrase(const RoguelikeRun& run);

}  // namespace tarnwick::screens
