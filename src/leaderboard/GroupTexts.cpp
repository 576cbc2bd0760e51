// The small texts the guild screens show of the group records.
#include "leaderboard/GroupRecords.h"
#include "leaderboard/InviteCodes.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";

std::string tiedWith(const LeaderboardTeamStandings::Entry& rival) { return "Tied with " + rival.name; }

}  // namespace

std::string LeaderboardGroup::displayCode() const { return shownCode(code); }

std::string LeaderboardGroup::subtitle(bool showClans, const std::string& localeId) const {
  std::string text = members == 1 ? "1 member" : formatGroupedInteger(members, localeId) + " members";
  if (showClans && teams && !teams->empty()) {
    text += kSeparator;
    // Clan counts stay plain digits: they are small and read as a label.
    text += teams->size() == 1 ? "1 clan" : std::to_string(teams->size()) + " clans";
  }
  text += kSeparator;
  text += role == Role::owner ? "you own this guild" : "owner " + ownerName;
  return text;
}

std::optional<LeaderboardTeam> LeaderboardGroup::myTeam() const {
  if (!myTeamID) return std::nullopt;
  return team(*myTeamID);
}

std::optional<LeaderboardTeam> LeaderboardGroup::team(std::string_view teamID) const {
  if (!teams) return std::nullopt;
  for (const LeaderboardTeam& candidate : *teams) {
    if (candidate.id == teamID) return candidate;
  }
  return std::nullopt;
}

std::optional<LeaderboardTeamStandings::Entry> LeaderboardTeamStandings::mine() const {
  for (const Entry& entry : entries) {
    if (entry.isMine) return entry;
  }
  return std::nullopt;
}

std::optional<std::string> LeaderboardTeamStandings::gapText(const std::string& localeId) const {
  const std::optional<Entry> own = mine();
  if (!own || entries.size() < 2) return std::nullopt;
  if (own->rank == 1) {
    for (const Entry& entry : entries) {
      if (entry.rank != 2) continue;
      if (entry.score == own->score) return tiedWith(entry);
      return "Leading by " + formatGroupedInteger(saturatingSubtract(own->score, entry.score), localeId);
    }
  }
  // The nearest team ranked above, counted from the bottom of the list.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->rank >= own->rank) continue;
    if (it->score == own->score) return tiedWith(*it);
    return formatGroupedInteger(saturatingSubtract(it->score, own->score), localeId) + " behind " + it->name;
  }
  return std::nullopt;
}

std::string LeaderboardRecap::weekLabel() const {
  // The last non-empty piece between "W"s; a season without one is one piece.
  std::string_view rest = season;
  while (!rest.empty() && rest.back() == 'W') rest.remove_suffix(1);
  if (rest.empty()) return season;
  const std::size_t cut = rest.find_last_of('W');
  return "Week " + std::string(cut == std::string_view::npos ? rest : rest.substr(cut + 1));
}

}  // namespace tarnwick
