// The foe choice screen's rules as plain values: the title, the difficulty
// line, the page and its steps, the fight button, and everything the card of
// one offer shows (tag, accent, threat and flavour lines, skills, face-off
// scale, the time, experience, party and loot columns), plus the world-event
// party strip's texts. raid/views/FoeChoiceView.h lays them out.
//
//   FoeChoicePage page;                      // 0
//   page.step(+1, run.offers.size());        // next offer, wrapping
//   auto button = fightButton(run, page.index, vm.worldEventJoining.peek());
//   FoeCard card = foeCard(run, run.offers[0], today, bestiary, now, locale);
//
// Texts that name numbers or lists use the locale given (ICU); tests pin
// "en_US". Nothing here is cached but the skills, which come from the
// process-wide memo the fight's trait icons read too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/rules/FoeSkill.h"
#include "social/WorldEventSnapshot.h"
#include "support/Date.h"

namespace tarnwick {
struct CreatureBestiary;
class LocalCalendar;
}  // namespace tarnwick

namespace tarnwick::screens {

// ---- the screen

// "Face the Dungeon Boss" when the first offer is the dungeon boss, "Your
// next enemy" for one offer, else "Choose your enemy" (also for none).
std::string foeChoiceTitle(const RoguelikeRun& run);

struct FoeDifficultyLine {
  RaidDifficulty difficulty;
  std::string text;        // "HELL · 3/5 · SUNKEN DEPTHS"
  std::string crownLabel;  // "LV 180"
  std::string crownHelp;   // where the dungeon boss waits
  friend bool operator==(const FoeDifficultyLine&, const FoeDifficultyLine&) = default;
};
// None for a run without a difficulty.
std::optional<FoeDifficultyLine> foeDifficultyLine(const RoguelikeRun& run);

// The one value the screen keeps. Every step starts from the base page (the
// page when it is valid, else 0), so a page left behind by a shrinking list
// counts as the first offer; nothing steps with fewer than two offers.
struct FoeChoicePage {
  std::int64_t index = 0;

  bool isValid(std::size_t count) const { return index >= 0 && static_cast<std::size_t>(index) < count; }
  std::size_t base(std::size_t count) const { return isValid(count) ? static_cast<std::size_t>(index) : 0; }
  // Next +1, previous -1, a wheel's steps; false when nothing moved.
  bool step(int by, std::size_t count);
  // A tab's index (ignored out of range).
  bool select(std::size_t tab, std::size_t count);
  // After the fight button: a world-event offer stays on show while it
  // joins; anything else goes back to the first offer.
  void afterFight(const std::vector<FoeOffer>& drawn);
};

struct FightButton {
  std::string title;
  bool enabled = false;
  friend bool operator==(const FightButton&, const FightButton&) = default;
};
FightButton fightButton(const RoguelikeRun& run, std::int64_t page, bool joining);
// What the screen says when the run has no foe on offer, and so only a new
// journey goes on; none while there is a foe to fight.
std::optional<std::string> noFoeNote(const RoguelikeRun& run);

// ---- one offer's values

// offer level - run level.
std::int64_t levelGap(const RoguelikeRun& run, const FoeOffer& offer);
bool isOpenNemesis(const RoguelikeRun& run, const FoeOffer& offer);
// Today's snapshot when it is the offer's event; none otherwise (and for an
// ordinary offer).
const WorldEventSnapshot* foeWorldEventSnapshot(const FoeOffer& offer, const std::optional<WorldEventSnapshot>& today);
// The run's experience for the offer, five times (rounded) for a world event.
std::int64_t shownExperience(const RoguelikeRun& run, const FoeOffer& offer);
layers::Color foeAccent(const RoguelikeRun& run, const FoeOffer& offer);
// "WORLD EVENT", "DUNGEON BOSS", "ELITE", "CHALLENGER", "REALM BOSS", "SAFE", "TOUGH".
std::string foeTag(const RoguelikeRun& run, const FoeOffer& offer);
// "", " · -4", " · +2".
std::string levelGapSuffix(const RoguelikeRun& run, const FoeOffer& offer);
// The tag chip's help.
std::string threatLine(const RoguelikeRun& run, const FoeOffer& offer);
std::string flavourLine(const RoguelikeRun& run, const FoeOffer& offer, const WorldEventSnapshot* snapshot,
                        std::string_view localeId);
// The skills the fight will deal, from the shared memo, in their order.
const std::vector<FoeSkill>& foeSkills(const FoeOffer& offer);
// The share of the skills' effects the hero wards off; below 0 strengthens them.
double foeSkillWard(const RoguelikeRun& run, const FoeOffer& offer);
// How much the face-off row is scaled on a stage `stageHeight` high for a
// foe `foeHeight` tall: (h - 20) / max(H, 96), within 0.5 ... 1.
double faceOffScale(double stageHeight, double foeHeight);
// No discovery under the name (also an empty bestiary).
bool isNewToBestiary(const CreatureBestiary& bestiary, std::string_view name);

// ---- the stats panel

// The estimate from the run's measured pace, else the design pace: the
// offer's health over the health per minute the game is tuned for.
double minutesToKill(const RoguelikeRun& run, const FoeOffer& offer, Date now, const LocalCalendar& calendar);
// "~" and the minutes' short text.
std::string timeValue(double minutes);
// "+1,000 XP (×1.15), +25% as it stands above you, 600 on the kill"
std::string experienceHelp(const RoguelikeRun& run, const FoeOffer& offer, std::string_view localeId);
// "+10K"
std::string experienceValue(std::int64_t experience, std::string_view localeId);
// "2/3 · 75%", "—" without snapshot.
std::string partyText(const WorldEventSnapshot* snapshot);
std::string partyHelp(const FoeOffer& offer, std::string_view localeId, std::string_view timeZoneId = {});
struct LootCell {
  std::string text;
  std::string symbol;
  friend bool operator==(const LootCell&, const LootCell&) = default;
};
LootCell lootCell(const FoeOffer& offer);

// ---- the foe tabs

struct FoeTab {
  std::string tag;
  std::string experience;  // "+1.2K XP"
  std::string level;       // "LV 12"
  std::string accessibleName;
  friend bool operator==(const FoeTab&, const FoeTab&) = default;
};
FoeTab foeTab(const RoguelikeRun& run, const FoeOffer& offer, std::string_view localeId);

// ---- help texts shared by the card

inline constexpr std::string_view kNewToBestiaryHelp = "New to your bestiary";
std::string nemesisHelp();

// ---- the world-event party strip

struct PartyStripEntry {
  enum class Look { other, me, fallen };
  std::string text;  // "Ada 40%"
  Look look = Look::other;
  friend bool operator==(const PartyStripEntry&, const PartyStripEntry&) = default;
};
struct PartyStrip {
  std::vector<PartyStripEntry> members;
  std::string left;  // "25% left"
  std::string accessibleName;
  friend bool operator==(const PartyStrip&, const PartyStrip&) = default;
};
// None unless a world-event party is known and the run is fighting.
std::optional<PartyStrip> partyStrip(const std::optional<WorldEventSnapshot>& party,
                                     std::optional<RoguelikeRun::Phase> phase);

}  // namespace tarnwick::screens
