// What the clan picker and the new-clan panel show and allow, apart from
// their widgets: the picker's chosen clan, whether it is the player's own,
// its button title and readiness, its title, close text and subtitle; the
// new-clan panel's title, the line under its name field and its button.
//
//   teamPanel::chosenTeam(group, std::nullopt);            // the player's clan, if listed
//   teamPanel::joinTitle(group, "c2", false);             // "Switch to South"
//   teamPanel::createLine("", std::nullopt, group);       // hint "Already here: North, South."
//
// Pure functions of their arguments; safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/GroupRecords.h"

namespace tarnwick::teamPanel {

// ----------------------------------------------------------------- picker
// The clan tapped, else the player's own; none when neither is listed.
std::optional<LeaderboardTeam> chosenTeam(const LeaderboardGroup& group, const std::optional<std::string>& choice);
// The chosen clan is the one the player is on.
bool choiceIsCurrent(const LeaderboardGroup& group, const std::optional<std::string>& choice);
// "Joining…", "Join clan", "You're on <clan>", "Switch to <clan>", "Join <clan>".
std::string joinTitle(const LeaderboardGroup& group, const std::optional<std::string>& choice, bool working);
// The button is enabled, and a press joins, only for a chosen clan that is
// not the player's own while nothing runs.
bool canJoin(const LeaderboardGroup& group, const std::optional<std::string>& choice, bool working);
// "Switch clan" and "Cancel" for a player with a clan here, else "Pick your
// clan" and "Not now".
std::string pickerTitle(const LeaderboardGroup& group);
std::string pickerClose(const LeaderboardGroup& group);
std::string pickerSubtitle(const LeaderboardGroup& group);
// Only the owner may add a clan from the picker.
bool offersNewTeam(const LeaderboardGroup& group);
inline constexpr std::string_view kNewTeam = "New clan\u2026";
inline constexpr std::string_view kCurrentBadge = "CURRENT";

// --------------------------------------------------------------- new clan
inline constexpr std::string_view kCreateTeamSubtitle =
    "Clans are sides inside the guild, like departments. Members pick their own, and each clan scores its best 5 "
    "players.";
inline constexpr std::string_view kTeamNameLabel = "Clan name";
inline constexpr std::string_view kTeamNamePlaceholder = "Design, Sales, Support\u2026";

// "New clan in <guild>"
std::string createTitle(std::string_view guildName);
// The name's problem, else the last failure, else a note on the guild's
// clans ("Already here: Design, Sales.") or, without any, on its board.
groupPanel::FieldLine createLine(std::string_view name, const std::optional<std::string>& error,
                                 const LeaderboardGroup& group);
std::string createButtonTitle(bool working);  // "Creating…", "Create clan"
// The same readiness as a new guild's: a non-empty name without a problem
// while nothing runs.
bool canCreate(std::string_view name, bool working);

}  // namespace tarnwick::teamPanel
