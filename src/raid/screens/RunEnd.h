// What the run end shows, as plain values: which variant (a cleared run's
// victory, any other end a death) and its sections in order, the recap strip
// and card, the relic found in the run and what becomes of it, the
// dungeon's hoard, the banners' texts, the hero art and the action bars.
// The widgets (raid/views/RunEndView.h) only lay these out and make one
// model call per decision.
//
//   RunEndInputs in{.hasStore = true, .shareRunsOn = true, .vaultOffered = false};
//   auto plan = runEndPlan(run, in);        // variant, sections, bar
//   auto fate = relicFateLine(run, kept);   // "Emberheart goes home with you: …"
//   auto rows = recapCardRows(run, currentLocaleId());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/sprites/RaidPetSheet.h"
#include "raid/catalogue/RelicLedger.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "raid/screens/StatRow.h"

namespace tarnwick::screens {

enum class RunEndVariant { victory, death };

// Cleared is a victory; every other phase ends in death.
RunEndVariant runEndVariant(const RoguelikeRun& run);

enum class RunEndSection {
  victoryBanner,
  deathHeader,
  recapStrip,
  shareBlock,
  hoard,         // the victory hoard, or the death variant's offer panel
  legacy,        // victory without hoard offers
  wornDown,      // death only
  relicFate,     // death only, when the fate line exists
  finalInventory,
  fullRecap,
  news,          // victory only, two or more news lines
  closingNote,   // when it has something to say
};

enum class ClosingNote { none, testRun, relicVault };

// What the screen reads of the model beside the run.
struct RunEndInputs {
  bool hasStore = false;      // the model has its preferences store
  bool shareRunsOn = false;   // "share-runs" is the Boolean true
  bool vaultOffered = false;  // the legacy's vault offer waits
};

struct RunEndBar {
  std::string message;              // victory only; empty on the death bar
  bool hoardButtons = false;        // victory: keep and "Leave the hoard"
  bool relicOfferButtons = false;   // death: the offer's own buttons
  bool newJourney = false;          // "Begin a new journey"
  bool newJourneyEnabled = false;
  friend bool operator==(const RunEndBar&, const RunEndBar&) = default;
};

struct RunEndPlan {
  RunEndVariant variant = RunEndVariant::death;
  std::vector<RunEndSection> sections;
  ClosingNote closingNote = ClosingNote::none;
  RunEndBar bar;
};

inline constexpr std::string_view kTestRunClosingNote =
    "Test runs leave records and relics untouched: what this run found was only lent to it.";
inline constexpr std::string_view kDeathHoardTitle = "The dungeon's hoard: keep one relic";
inline constexpr std::string_view kVictoryHoardTitle = "The dungeon’s hoard";

// `keptRelic` is the name kept from the hoard on this screen, if any.
RunEndPlan runEndPlan(const RoguelikeRun& run, const RunEndInputs& inputs,
                      const std::optional<std::string>& keptRelic = std::nullopt);

// Only a full run waits for the vault's choice; a test run never does.
bool newJourneyEnabled(const RoguelikeRun& run, bool vaultOffered);
// The victory bar's message.
std::string victoryBarMessage(const RoguelikeRun& run);
// The run's news after its first line (which the banner already tells).
std::vector<std::string> newsAfterFirst(const RoguelikeRun& run);
bool hasHoardOffers(const RoguelikeRun& run);

// ---- relics

struct RelicFateLine {
  std::string text;
  bool kept = false;
  friend bool operator==(const RelicFateLine&, const RelicFateLine&) = default;
};
// The first rule that holds: a relic kept here, then the found relic lent to
// a test run, worn home, or left in the dungeon; none for nothing found or
// an id the catalogue lacks.
std::optional<RelicFateLine> relicFateLine(const RoguelikeRun& run, const std::optional<std::string>& keptRelic);
// "crown.fill" when kept, "xmark.seal" when not.
std::string_view relicFateSymbol(bool kept);

struct LegacySection {
  std::string title;  // "Your legacy grows" / "Your journey is complete"
  std::string text;
  friend bool operator==(const LegacySection&, const LegacySection&) = default;
};
LegacySection legacySection(const std::optional<RelicFateLine>& fate);

struct HoardRow {
  std::string id;
  std::string name;
  std::string ownership;  // "Owned" / "New relic"
  std::string effects;    // the effects' summaries joined by " · "
  std::string story;
  std::string icon;
  std::optional<std::string> artworkName;
  bool selected = false;
  friend bool operator==(const HoardRow&, const HoardRow&) = default;
};
// The plain catalogue items of the hoard, in offer order, unknown ids skipped.
std::vector<HoardRow> hoardRows(const RoguelikeRun& run, const std::optional<std::string>& selected);

struct KeepButton {
  std::string title;  // "Keep <name>" or "Choose a relic"
  bool enabled = false;
  friend bool operator==(const KeepButton&, const KeepButton&) = default;
};
KeepButton keepButton(const std::optional<std::string>& selected);
// The plain name keeping `selected` keeps; none when nothing is selected or
// the catalogue lacks it (then keeping does nothing).
std::optional<std::string> keepableRelicName(const std::optional<std::string>& selected);

// ---- recap

struct RecapFigure {
  std::string value;
  std::string label;
  friend bool operator==(const RecapFigure&, const RecapFigure&) = default;
};
// Enemies slain, realms cleared (three wins to a realm), journey time.
std::vector<RecapFigure> recapStrip(const RoguelikeRun& run, std::string_view localeId);

// The recap card's rows, the conditional ones only when they hold.
std::vector<StatRow> recapCardRows(const RoguelikeRun& run, std::string_view localeId);

// ---- banners

// "<hero> was slain".
std::string runEndHeadline(const RoguelikeRun& run);
// "<hero> returns victorious.".
std::string victoryHeroLine(const RoguelikeRun& run);
// "<foe> defeated · Level <n>".
std::string victoryFoeLine(const RoguelikeRun& run);
// "Level <n> · <dungeon> · Realm <count>": the current foe's dungeon, else
// the current realm's.
std::string deathLine(const RoguelikeRun& run);
// What the fallen scene says to a screen reader.
std::string fallenSceneLabel(const RoguelikeRun& run);
// "<foe>'s blows took your last health."
std::string wornDownLine(const RoguelikeRun& run);
inline constexpr std::string_view kWornDownAdvice =
    "Next time: keep typing. The enemy strikes every few seconds, and every stroke heals.";

// The run's pet; none for no pet or an id that names none.
std::optional<RaidPet> runPet(const RoguelikeRun& run);

enum class HeroArtPose { victory, idle };

// How the hero is drawn: with the pet when its sheet loads (victory on the
// banner, defeat in the fallen scene), else alone, lying turned by 80° about
// 3/7 of its width and 54/55 of its height when the run is not cleared.
struct HeroArt {
  bool petPair = false;
  RaidPetClip clip = RaidPetClip::idle;
  double turnDegrees = 0;
  layers::Point turnAnchor{3.0 / 7.0, 54.0 / 55.0};  // unit coordinates of the hero's frame
  friend bool operator==(const HeroArt&, const HeroArt&) = default;
};
HeroArt heroArt(const RoguelikeRun& run, HeroArtPose pose, bool petSheetLoads);
// The pet's art the hero art's task asks the store for; none without a pet.
std::optional<std::string> heroArtPetArtwork(const RoguelikeRun& run);

}  // namespace tarnwick::screens
