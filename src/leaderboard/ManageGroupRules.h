// What the manage panel of one guild shows and allows, apart from its
// widgets: who sees which element (one table of the viewer's role, the
// member count, the clans and the two flags), the order of its sections,
// the four confirmations' words, the rename row's rule line and "Save", the
// footer's buttons, the clans section's lines and the member rows.
//
//   manageGroup::permissions(group, clansOn).leave;            // false for an owner alone
//   manageGroup::confirmText(Confirm::erase(), group).title;   // "Delete Owls for all 1,204 members?"
//   manageGroup::clansSection(group, true).teamList;           // "North 4 · South 11"
//
// Pure functions of their arguments; safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "support/Text.h"

namespace tarnwick::manageGroup {

inline constexpr std::string_view kDone = "Done";
inline constexpr std::string_view kCodeLabel = "Invite code";
inline constexpr std::string_view kCopy = "Copy";
inline constexpr std::string_view kNewCode = "New code";
inline constexpr std::string_view kNamePlaceholder = "Name";
inline constexpr std::string_view kSave = "Save";
inline constexpr std::string_view kClansLabel = "Clans";
inline constexpr std::string_view kNewClan = "New clan\u2026";
inline constexpr std::string_view kOwnerTag = "Owner";
inline constexpr std::string_view kRemove = "Remove";
inline constexpr std::string_view kRename = "Rename\u2026";
inline constexpr std::string_view kDeleteGuild = "Delete guild";
inline constexpr std::string_view kLeave = "Leave";
inline constexpr std::string_view kCancel = "Cancel";
// From this many members on, the list scrolls in its own framed area.
inline constexpr std::size_t kScrollingMembers = 7;

// Clans are on only while both flags are the Boolean true.
bool clansEnabled(bool workspaces, bool workspaceTeams);

// Who sees what, decided from the viewer's role alone: the server is asked
// nothing about rights, and a refused request fails like any other.
struct Permissions {
  bool newCode = false;        // "New code" in the code row
  bool rename = false;         // "Rename…" and its row
  bool clansSection = false;   // the clans section at all
  bool teamList = false;       // the line of every clan and its size
  bool newClan = false;        // "New clan…"
  bool pickClan = false;       // "Pick a clan…" or "Switch…"
  bool removeMembers = false;  // "Remove" on each member's row
  bool deleteGuild = false;    // "Delete guild"
  bool leave = false;          // "Leave": not for an owner alone

  friend bool operator==(const Permissions&, const Permissions&) = default;
};
Permissions permissions(LeaderboardGroup::Role role, std::int64_t members,
                        const std::optional<std::vector<LeaderboardTeam>>& teams, bool clansEnabled);
Permissions permissions(const LeaderboardGroup& group, bool clansEnabled);

// The open confirmation: at most one at a time. Two `remove` values are the
// same only for the same member, every field alike.
struct Confirm {
  enum class Kind { remove, newCode, leave, erase };
  Kind kind = Kind::newCode;
  std::optional<LeaderboardGroupMember> member;  // `remove` only

  static Confirm remove(LeaderboardGroupMember member) { return {Kind::remove, std::move(member)}; }
  static Confirm newCode() { return {Kind::newCode, std::nullopt}; }
  static Confirm leave() { return {Kind::leave, std::nullopt}; }
  static Confirm erase() { return {Kind::erase, std::nullopt}; }

  friend bool operator==(const Confirm&, const Confirm&) = default;
};

struct ConfirmText {
  std::string title;
  std::string detail;
  std::string action;  // the word on the destructive button

  friend bool operator==(const ConfirmText&, const ConfirmText&) = default;
};
// The guild's name as it is and the cached member count, grouped for `localeId`.
ConfirmText confirmText(const Confirm& confirm, const LeaderboardGroup& group,
                        const std::string& localeId = currentLocaleId());

// What the panel holds while it is open; it starts empty and is gone with it.
struct ViewState {
  std::optional<std::vector<LeaderboardGroupMember>> members;  // absent until the first list
  std::optional<Confirm> confirm;
  bool renaming = false;
  std::string newName;
  std::optional<std::string> error;
  bool working = false;

  friend bool operator==(const ViewState&, const ViewState&) = default;
};

// The panel's sections, top to bottom.
enum class Section { inviteCode, newCodeConfirm, rename, clans, members, privacy, error, divider, footer };
std::vector<Section> sections(const ViewState& state, const LeaderboardGroup& group, bool clansEnabled);

// The rename row: the rule's text under the field, only for a typed name
// the rules refuse; "Save" only for a name they accept while nothing runs.
std::optional<std::string> renameRuleText(std::string_view newName);
bool canSave(std::string_view newName, bool working);

// The footer: the leave or delete confirmation in place of the buttons, or
// the row with the buttons the viewer has, all disabled while working.
struct Footer {
  std::optional<Confirm> confirm;  // leave or erase
  bool rename = false;
  bool deleteGuild = false;
  bool leave = false;
  bool enabled = true;

  friend bool operator==(const Footer&, const Footer&) = default;
};
Footer footer(const ViewState& state, const LeaderboardGroup& group);

// The clans section. `teamList` and `note` are the owner's; a guild without
// a clan has no status line.
struct ClansSection {
  bool visible = false;
  std::optional<std::string> status;       // "You're on North", "You're not in a clan yet"
  std::optional<std::string> pickTitle;    // "Switch…", "Pick a clan…"
  std::optional<std::string> teamList;     // "North 4 · South 11"
  std::optional<std::string> note;         // "Split <guild> into clans, …"
  bool newClan = false;

  friend bool operator==(const ClansSection&, const ClansSection&) = default;
};
ClansSection clansSection(const LeaderboardGroup& group, bool clansEnabled);

// "Members · 1,204": the count of the cached record, not of the loaded list.
std::string membersCaption(const LeaderboardGroup& group, const std::string& localeId = currentLocaleId());

// One member's row: the name ("<name> (you)" in bold for the player's own)
// and what ends it for this viewer.
struct MemberRow {
  enum class Trailing { none, ownerTag, remove };
  std::string name;
  bool bold = false;
  Trailing trailing = Trailing::none;
  std::string removeAccessibleName;  // "Remove <name>" with `remove`

  friend bool operator==(const MemberRow&, const MemberRow&) = default;
};
MemberRow memberRow(const LeaderboardGroupMember& member, LeaderboardGroup::Role viewer);

}  // namespace tarnwick::manageGroup
