// What the mode select shows, as plain values: the chosen mode, the two mode
// cards with their portraits, texts and progress, the classic ladder's bar,
// the stored raid's summary and the confirm button's title. The widgets
// (raid/views/ModeSelectView.h) only lay these out.
//
//   ModeSelectInputs in{.draftMode = draft.selectedMode, .mode = vm.mode.get(), .storedRun = vm.storedRun(), ...};
//   auto screen = modeSelectScreen(in);
//   screen.confirmTitle;          // "Start Classic" for a new player
//   screen.raid.summary->badge;   // "RAID LOST" for a stored run whose hero fell
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "art/layers/Geometry.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunValues.h"

namespace tarnwick::screens {

// The highlighted mode: the one the player last tapped, else the mode in play.
GameMode chosenMode(std::optional<GameMode> draftMode, GameMode mode);

// `ModeProgressBar`: a capitals label, the floored percentage, and the bar's
// value (clamped to 0...1 only where the bar draws it).
struct ModeProgress {
  std::string label;
  double value = 0;
  // floor(value × 100) and "%", through the saturating conversion.
  std::string percentText() const;
  // The value the bar draws: clamped to 0...1, 0 for a value that is not a number.
  double shownValue() const;
  friend bool operator==(const ModeProgress&, const ModeProgress&) = default;
};

// `RaidProgressSummary` of a stored run.
struct RaidSummary {
  enum class Status { cleared, lost, inProgress };
  Status status = Status::inProgress;
  std::string badge;      // "DUNGEON CLEARED", "RAID LOST", "RAID IN PROGRESS"
  layers::Color color;    // gold, the system red, the system green
  std::string heroLine;   // "Archer · Level 12 · Nightmare · Realm 2 of 4"
  std::string phaseLine;  // "Fighting Wolf, 38% of its health left"
  ModeProgress dungeon;   // "DUNGEON" at the run's progress
  friend bool operator==(const RaidSummary&, const RaidSummary&) = default;
};
RaidSummary raidSummary(const RoguelikeRun& run);

// The phase line alone (the summary's third row).
std::string raidPhaseLine(const RoguelikeRun& run);

struct ModeCard {
  GameMode mode = GameMode::free;
  std::string title;        // "Raid", "Classic"
  std::string heroID;       // the portrait's hero
  std::string description;
  std::string tagline;      // already in capitals
  bool selected = false;
  std::optional<ModeProgress> bar;     // the classic card's ladder bar
  std::optional<RaidSummary> summary;  // the raid card's stored run
  // The title, ". " and the description.
  std::string accessibilityLabel() const;
  friend bool operator==(const ModeCard&, const ModeCard&) = default;
};

inline constexpr std::string_view kModeCardHint = "Select this mode, then use the button below to enter.";

struct ModeSelectInputs {
  std::optional<GameMode> draftMode;
  GameMode mode = GameMode::free;
  // The stored raid run in either mode; null when there is none.
  const RoguelikeRun* storedRun = nullptr;
  bool isComplete = false;
  std::optional<std::string> classicHeroID;
  int64_t bossLevel = 1;
  // The shown name of the classic catalogue's first weapon; none for an
  // empty catalogue, whose complete-rush text then leaves the weapon out.
  std::optional<std::string> firstWeaponName;
};

struct ModeSelectScreen {
  GameMode chosen = GameMode::free;
  ModeCard raid;
  ModeCard classic;
  std::string confirmTitle;
  friend bool operator==(const ModeSelectScreen&, const ModeSelectScreen&) = default;
};
ModeSelectScreen modeSelectScreen(const ModeSelectInputs& in);

}  // namespace tarnwick::screens
