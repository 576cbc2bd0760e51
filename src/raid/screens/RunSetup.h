// What the raid setup shows, as plain values over the setup draft and the
// legacy: the step on show and its counter, the hero and pet being chosen,
// the effective difficulty with each tier's help and the selected tier's
// detail, the pace texts and the begin call; the hero card's level, tier
// colour and experience bar; the relic shelf's cells and worn-relic panel;
// the relic vault's offer. The widgets (raid/views/RunSetupView.h,
// HeroRaidStage.h, RelicShelf.h) lay these out and bind them to the model.
//
//   const RoguelikeHero& hero = raidSetupHero(draft);                 // the knight for an unknown id
//   RaidDifficulty shown = effectiveDifficulty(draft, legacy.heroRecord(hero.id));
//   RaidBegin begin = raidBegin(draft, legacy);                       // what the begin button starts
//   HeroRaidLevel level = heroRaidLevel(hero.name, record);           // "TO LEVEL 2", "0 / 72 XP"
//   RelicShelfState shelf = relicShelf(legacy);                       // "RELIC · 3 OF 12"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RunValues.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick::screens {

using RaidStep = AdventureSetupDraft::RaidStep;

// ------------------------------------------------------------------ setup

// The heroes the raid carousel offers: the roster without the held-back ones.
const std::vector<RoguelikeHero>& raidSetupHeroes();
// The roster hero of the draft's id; the knight for an id it does not know.
const RoguelikeHero& raidSetupHero(const AdventureSetupDraft& draft);

// The step on show: the preview when one is given, else the draft's.
RaidStep shownStep(std::optional<RaidStep> preview, const AdventureSetupDraft& draft);
// "STEP 2 OF 3".
std::string stepCounter(RaidStep step);

// The pet the pet step acts on: the draft's browse once there is one, else
// the legacy's chosen pet. None: walking alone.
std::optional<RaidPet> selectedPet(const AdventureSetupDraft& draft, const RoguelikeLegacy& legacy);
// Walking alone, or a pet the legacy owns.
bool petIsFound(std::optional<RaidPet> pet, const RoguelikeLegacy& legacy);

// The highest rank open to the hero, rank 0 when none is.
RaidDifficulty highestOpenRank(const HeroRunRecord& record);
// The draft's pick, else the highest open rank. Always a rank.
RaidDifficulty effectiveDifficulty(const AdventureSetupDraft& draft, const HeroRunRecord& record);

// "Continue with the Knight".
std::string heroContinueTitle(std::string_view heroName);
struct PetContinue {
  std::string title;  // "Continue alone", "Continue with the Fox", "Not found yet"
  bool enabled = true;
  friend bool operator==(const PetContinue&, const PetContinue&) = default;
};
PetContinue petContinue(std::optional<RaidPet> pet, bool found);

// "about an hour a fight", "about 20 seconds a fight".
std::string paceText(RunLength length);
struct SetupHint {
  std::string text;
  std::string symbol;
  friend bool operator==(const SetupHint&, const SetupHint&) = default;
};
SetupHint setupHint(RunLength length);
// "Begin the journey", "Begin test run".
std::string beginLabel(RunLength length);

// A tier's tooltip: what still locks it "with <Hero> to open it", else the
// rank's summary.
std::string tierHelp(RaidDifficulty tier, const HeroRunRecord& record, std::string_view heroName);
// The selected tier's line: "Enemies lv 60 → 120 · beat the Dungeon Boss to clear Nightmare".
std::string tierDetail(RaidDifficulty tier);

// What the begin button starts: the shown hero, the draft's pace, and for a
// full run the effective difficulty (none for a test run).
struct RaidBegin {
  const RoguelikeHero* hero = nullptr;
  RunLength length = RunLength::full;
  std::optional<RaidDifficulty> difficulty;
};
RaidBegin raidBegin(const AdventureSetupDraft& draft, const RoguelikeLegacy& legacy);

// --------------------------------------------------------- hero raid stage

inline constexpr int kHeroLevelSegments = 30;
inline constexpr int64_t kHeroLevelCap = 300;

// The highest rank whose band the level reaches: 119 → 1, 120 → 2.
int heroLevelTier(int64_t level);

struct HeroRaidLevel {
  int64_t level = 1;  // the effective level
  int tier = 0;
  layers::Color tint;
  bool atCap = false;  // a recorded level of 300 or more
  int64_t need = 72;   // (L − 1) × 6 / 5 + 72
  int64_t shown = 0;   // the experience shown, at most the need
  int lit = 0;         // of 30
  std::string toLevel;       // "TO LEVEL 2", "LEVEL CAP"
  std::string experience;    // "0 / 72 XP", "MAX"
  std::string badgeTooltip;  // "Knight keeps this level from run to run, even after falling."
  friend bool operator==(const HeroRaidLevel&, const HeroRaidLevel&) = default;
};
HeroRaidLevel heroRaidLevel(std::string_view heroName, const HeroRunRecord& record);
// A roster portrait's help from that hero's own record: "Knight · level 60".
std::string heroRaidRosterHelp(std::string_view heroName, const HeroRunRecord& record);

// ------------------------------------------------------------- relic shelf

// Every catalogue relic, in catalogue order.
const std::vector<RelicItem>& catalogueRelics();

inline constexpr const char* kNoRelicHelp = "Go without a relic";
inline constexpr const char* kMissingRelicHelp =
    "Not found yet. Wear it in your Relic slot when the run ends, by death or by clearing the dungeon, and it is "
    "yours for good. Abandoning the run loses it.";

struct RelicShelfState {
  std::vector<RelicItem> found;    // at their ranks, catalogue order
  std::vector<RelicItem> missing;  // unranked, catalogue order
  std::optional<RelicItem> worn;   // only a relic-slot item
  std::string count;               // "RELIC · 3 OF 12"
  std::string hint;                // "every run hides one", "click one to wear it"
};
RelicShelfState relicShelf(const RoguelikeLegacy& legacy);
// A found cell's opacity: 0.75 while another relic is worn, else 1.
double relicCellOpacity(const RelicShelfState& shelf, const RelicItem& relic);

struct WornRelicPanel {
  std::string symbol;  // without a worn relic: "circle.slash", or "circle.dashed" before any find
  std::string title;   // "No relic", "No relic yet", or the relic's name with its rank
  std::string body;    // without a worn relic
  std::optional<std::string> family;  // in capitals
  std::vector<std::string> effects;
  std::string tooltip;  // the worn relic's story
  friend bool operator==(const WornRelicPanel&, const WornRelicPanel&) = default;
};
WornRelicPanel wornRelicPanel(const RelicShelfState& shelf);

// -------------------------------------------------------------- relic vault

struct RelicVaultState {
  std::vector<RelicItem> relics;  // the open offer's catalogue relics, unranked
  std::string title;              // "The vault opens: keep one relic (2 more to come)"
};
// None while no offer is open.
std::optional<RelicVaultState> relicVault(const RoguelikeLegacy& legacy);
struct VaultKeep {
  std::string title;  // "Keep <name>", "Choose a relic"
  bool enabled = false;
  friend bool operator==(const VaultKeep&, const VaultKeep&) = default;
};
VaultKeep vaultKeep(const std::optional<std::string>& selected);

}  // namespace tarnwick::screens
