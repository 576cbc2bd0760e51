#include "leaderboard/ManageGroupRules.h"

#include "leaderboard/InviteCodes.h"

namespace tarnwick::manageGroup {

namespace {

using Role = LeaderboardGroup::Role;

bool hasTeams(const std::optional<std::vector<LeaderboardTeam>>& teams) { return teams && !teams->empty(); }

}  // namespace

bool clansEnabled(bool workspaces, bool workspaceTeams) { return workspaces && workspaceTeams; }

Permissions permissions(Role role, std::int64_t members, const std::optional<std::vector<LeaderboardTeam>>& teams,
                        bool clansEnabled) {
  const bool owner = role == Role::owner;
  const bool anyTeam = hasTeams(teams);
  Permissions p;
  p.newCode = owner;
  p.rename = owner;
  p.clansSection = clansEnabled && (anyTeam || owner);
  p.teamList = p.clansSection && owner && anyTeam;
  p.newClan = p.clansSection && owner;
  p.pickClan = p.clansSection && anyTeam;
  p.removeMembers = owner;
  p.deleteGuild = owner;
  p.leave = !owner || members >= 2;
  return p;
}

Permissions permissions(const LeaderboardGroup& group, bool clansEnabled) {
  return permissions(group.role, group.members, group.teams, clansEnabled);
}

ConfirmText confirmText(const Confirm& confirm, const LeaderboardGroup& group, const std::string& localeId) {
  switch (confirm.kind) {
    case Confirm::Kind::remove:
      return {"Remove " + (confirm.member ? confirm.member->name : std::string()) + "?",
              "They can rejoin with the code until you make a new one.", std::string(kRemove)};
    case Confirm::Kind::newCode:
      return {"Make a new code?", "The old code stops working. People already in stay.", std::string(kNewCode)};
    case Confirm::Kind::leave: {
      const bool handsOn = group.role == Role::owner && group.members >= 2;
      return {"Leave " + group.name + "?",
              handsOn ? "The longest-standing member becomes the owner. You'll need the code to come back."
                      : "You'll need the code to come back.",
              std::string(kLeave)};
    }
    case Confirm::Kind::erase:
      return {"Delete " + group.name + " for all " + formatGroupedInteger(group.members, localeId) + " members?",
              "This can't be undone. Scores stay on Global.", "Delete"};
  }
  return {};
}

std::vector<Section> sections(const ViewState& state, const LeaderboardGroup& group, bool clansEnabled) {
  const Permissions p = permissions(group, clansEnabled);
  std::vector<Section> out{Section::inviteCode};
  if (state.confirm && state.confirm->kind == Confirm::Kind::newCode) out.push_back(Section::newCodeConfirm);
  if (p.rename && state.renaming) out.push_back(Section::rename);
  if (p.clansSection) out.push_back(Section::clans);
  out.push_back(Section::members);
  out.push_back(Section::privacy);
  if (state.error) out.push_back(Section::error);
  out.push_back(Section::divider);
  out.push_back(Section::footer);
  return out;
}

std::optional<std::string> renameRuleText(std::string_view newName) {
  if (newName.empty()) return std::nullopt;
  return validateName(newName);
}

bool canSave(std::string_view newName, bool working) { return !working && !validateName(newName); }

Footer footer(const ViewState& state, const LeaderboardGroup& group) {
  Footer f;
  if (state.confirm && (state.confirm->kind == Confirm::Kind::leave || state.confirm->kind == Confirm::Kind::erase)) {
    f.confirm = state.confirm;
    return f;
  }
  const Permissions p = permissions(group, false);
  f.rename = p.rename;
  f.deleteGuild = p.deleteGuild;
  f.leave = p.leave;
  f.enabled = !state.working;
  return f;
}

ClansSection clansSection(const LeaderboardGroup& group, bool clansEnabled) {
  const Permissions p = permissions(group, clansEnabled);
  ClansSection s;
  s.visible = p.clansSection;
  if (!s.visible) return s;
  if (hasTeams(group.teams)) {
    const std::optional<LeaderboardTeam> mine = group.myTeam();
    s.status = mine ? "You're on " + mine->name : "You're not in a clan yet";
    s.pickTitle = mine ? "Switch\u2026" : "Pick a clan\u2026";
    if (p.teamList) {
      std::string line;
      for (const LeaderboardTeam& team : *group.teams) {
        if (!line.empty()) line += " \u00B7 ";
        line += team.name + " " + std::to_string(team.members);
      }
      s.teamList = std::move(line);
    }
  } else {
    s.note = "Split " + group.name +
             " into clans, like departments, and they race each other. Each clan scores its best 5 players.";
  }
  s.newClan = p.newClan;
  return s;
}

std::string membersCaption(const LeaderboardGroup& group, const std::string& localeId) {
  return "Members \u00B7 " + formatGroupedInteger(group.members, localeId);
}

MemberRow memberRow(const LeaderboardGroupMember& member, Role viewer) {
  MemberRow row;
  row.name = member.isMe ? member.name + " (you)" : member.name;
  row.bold = member.isMe;
  if (member.role == Role::owner) row.trailing = MemberRow::Trailing::ownerTag;
  else if (viewer == Role::owner) {
    row.trailing = MemberRow::Trailing::remove;
    row.removeAccessibleName = "Remove " + member.name;
  }
  return row;
}

}  // namespace tarnwick::manageGroup
