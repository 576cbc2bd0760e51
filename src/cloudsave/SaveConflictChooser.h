// The save-conflict chooser's texts and rules: what each copy's card says,
// which copy is picked, what the keep button reads and allows, and the one
// request that keeps the picked copy and deletes the other for good.
//
// The widget (cloudsave/views/SaveConflictView) draws this and forwards the
// player's clicks and keys; it decides nothing itself.
//
//   SaveConflictChooser chooser(source, controller.tasks(), [&] { refresh(); });
//   chooser.choose(SaveConflictChoice::keepOtherMac);   // a card's click
//   chooser.handleKey(ChooserKey::returnKey);           // handled: resolving
//   keepButtonTitle(chooser.state(), online)            // "Keep the other computer’s save"
//
// Keys act only once the player has clicked inside the chooser: the window
// comes forward while the player types elsewhere, and a stray Return must not
// delete a copy. A copy this version cannot open (`SaveCopy::opensHere`
// false) cannot be picked, so keeping it is never offered.
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cloudsave/SaveConflict.h"
#include "cloudsave/SaveConflictController.h"
#include "support/Date.h"

namespace tarnwick {

inline constexpr std::string_view kSaveConflictTitle = "This save is on two computers";
inline constexpr std::string_view kSaveConflictSubtitle = "Both changed since they last synced. Pick the one to keep.";
inline constexpr std::string_view kFurtherBadge = "FURTHER";
inline constexpr std::string_view kRaidHeader = "RAID";
inline constexpr std::string_view kNoRunText = "No run";
inline constexpr std::string_view kResolveFailedText = "Could not finish. Nothing was deleted. Try again.";
inline constexpr std::string_view kRetryTitle = "Retry";
inline constexpr std::string_view kDeletedForGoodNote = "The other copy is deleted for good.";
inline constexpr std::string_view kSelectsCopyHint = "Selects this copy";

// "This computer" or "Other computer": the card of each choice.
std::string cardLabel(SaveConflictChoice choice);
// The card's header: the label in capitals ("THIS COMPUTER").
std::string cardHeader(SaveConflictChoice choice);
// The copy's computer, or "Another computer" when the copy names none.
std::string deviceText(const SaveCopy& copy);
// "updated 2 hours ago".
std::string updatedText(const SaveCopy& copy, Date now, std::string_view localeId);

// The classic block.
std::string levelText(const SaveSnapshotSummary::Classic& classic);  // "Lv 7"
std::string goldText(const SaveSnapshotSummary::Classic& classic, std::string_view localeId);  // "12,345 gold"
// The raid hero's name, only for a summary with `heroID`.
std::optional<std::string> heroText(const SaveSnapshotSummary::Classic& classic);
// What the creature picture shows: `creatureID`, else the boss's name.
std::string pictureName(const SaveSnapshotSummary::Classic& classic);

// The raid block's lines, when the summary has a raid part.
struct RaidLines {
  std::string heroInRealm;             // "Knight in the Mirewood"
  std::optional<std::string> foeName;  // only while the run fights
  std::string heirlooms;               // "1 heirloom", "2 heirlooms"
  friend bool operator==(const RaidLines&, const RaidLines&) = default;
};
std::optional<RaidLines> raidLines(const SaveSnapshotSummary& summary);

// The card's words for a screen reader: "This computer, Studio, updated 1
// hour ago, Classic level 7, Slime, 250 gold, No Raid run".
std::string accessibilityDescription(const SaveCopy& copy, SaveConflictChoice choice, Date now,
                                     std::string_view localeId);

// The chooser's own state, fresh for every new conflict.
struct SaveConflictChooserState {
  std::optional<SaveConflictChoice> selection;
  bool working = false;
  std::optional<std::string> failure;
  bool focused = false;  // the cards take keys only after a click in the chooser
  friend bool operator==(const SaveConflictChooserState&, const SaveConflictChooserState&) = default;
};

// The copy a choice keeps, in `conflict`.
const SaveCopy& copyOf(const SaveConflict& conflict, SaveConflictChoice choice);
// The selection when its copy opens here; a copy that does not open here
// counts as no selection.
std::optional<SaveConflictChoice> keepableSelection(const SaveConflictChooserState& state,
                                                    const std::optional<SaveConflict>& conflict);

// The keep button: its title, whether it acts, and whether it wears the
// amber look (it can act, or a request runs).
std::string keepButtonTitle(std::optional<SaveConflictChoice> selection, bool online);
bool keepButtonEnabled(std::optional<SaveConflictChoice> selection, bool online, bool working);
bool keepButtonActiveLook(std::optional<SaveConflictChoice> selection, bool online, bool working);

enum class ChooserKey { left, right, returnKey };

class SaveConflictChooser {
 public:
  // `changed` runs after every change of the state (a repaint).
  SaveConflictChooser(SaveConflictSource source, TaskScope& tasks, std::function<void()> changed);
  ~SaveConflictChooser();
  SaveConflictChooser(const SaveConflictChooser&) = delete;
  SaveConflictChooser& operator=(const SaveConflictChooser&) = delete;

  const SaveConflictChooserState& state() const;
  // The conflict and online flag as the model holds them now.
  const std::optional<SaveConflict>& conflict() const;
  bool online() const;

  // A card's click: picks its copy (unless it does not open here) and lets
  // the keys act.
  void choose(SaveConflictChoice choice);
  // A click anywhere else in the chooser: the keys act from now on.
  void focusByClick();
  // The game brought the window forward: keys wait for the player's next click.
  void dropFocus();
  // True when the key was handled; keys before a click are never handled.
  bool handleKey(ChooserKey key);
  // The keep button, "Retry" and Return: asks the model to keep the picked
  // copy. Does nothing without a keepable selection, offline, or while a
  // request runs.
  void keep();

 private:
  struct Shared;
  static Async<void> resolve(std::function<Async<Status<SaveSyncError>>(SaveConflictChoice)> resolve,
                             SaveConflictChoice choice, std::weak_ptr<Shared> shared);
  void notify();

  SaveConflictSource source_;
  TaskScope& tasks_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tarnwick
