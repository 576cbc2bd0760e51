// What the leaderboard screen shows inside a guild (`LeaderboardScope`) and
// which guild or clan panel takes the board's place (`LeaderboardGroupPanel`).
//
//   LeaderboardScope::team("c1") == LeaderboardScope::team("c1");
//   LeaderboardGroupPanel::join("") != LeaderboardGroupPanel::join("K7M2QX9P");
//
// Plain values, safe on any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

// All of a guild's players, its clan race, or the players of one clan.
class LeaderboardScope {
 public:
  // In declaration order; the hash takes the index.
  enum class Case { everyone, teams, team };

  LeaderboardScope() = default;  // everyone
  static LeaderboardScope everyone() { return {}; }
  static LeaderboardScope teams() { return LeaderboardScope(Case::teams, {}); }
  static LeaderboardScope team(std::string teamID) { return LeaderboardScope(Case::team, std::move(teamID)); }

  Case kind() const { return case_; }
  // The clan's id; none for the other two cases.
  std::optional<std::string> teamID() const {
    return case_ == Case::team ? std::optional<std::string>(teamID_) : std::nullopt;
  }

  friend bool operator==(const LeaderboardScope&, const LeaderboardScope&) = default;

 private:
  LeaderboardScope(Case kind, std::string teamID) : case_(kind), teamID_(std::move(teamID)) {}
  Case case_ = Case::everyone;
  std::string teamID_;  // empty but for `team`
};

// The panel shown in place of the boards. `join` carries the code to put in
// the field (possibly empty), `create` nothing, every other case a guild id.
class LeaderboardGroupPanel {
 public:
  enum class Case { join, created, invite, manage, pickTeam, createTeam, create };

  static LeaderboardGroupPanel join(std::string code) { return {Case::join, std::move(code)}; }
  static LeaderboardGroupPanel created(std::string groupID) { return {Case::created, std::move(groupID)}; }
  static LeaderboardGroupPanel invite(std::string groupID) { return {Case::invite, std::move(groupID)}; }
  static LeaderboardGroupPanel manage(std::string groupID) { return {Case::manage, std::move(groupID)}; }
  static LeaderboardGroupPanel pickTeam(std::string groupID) { return {Case::pickTeam, std::move(groupID)}; }
  static LeaderboardGroupPanel createTeam(std::string groupID) { return {Case::createTeam, std::move(groupID)}; }
  static LeaderboardGroupPanel create() { return {Case::create, {}}; }

  Case kind() const { return case_; }
  // The code for `join`, empty for `create`, else the guild's id.
  const std::string& payload() const { return payload_; }
  // The guild's id for the cases that carry one.
  std::optional<std::string> groupID() const {
    if (case_ == Case::join || case_ == Case::create) return std::nullopt;
    return payload_;
  }

  friend bool operator==(const LeaderboardGroupPanel&, const LeaderboardGroupPanel&) = default;

 private:
  LeaderboardGroupPanel(Case kind, std::string payload) : case_(kind), payload_(std::move(payload)) {}
  Case case_;
  std::string payload_;
};

}  // namespace tarnwick

template <>
struct std::hash<tarnwick::LeaderboardScope> {
  std::size_t operator()(const tarnwick::LeaderboardScope& scope) const noexcept {
    const std::size_t index = static_cast<std::size_t>(scope.kind());
    const auto id = scope.teamID();
    return id ? (std::hash<std::string>{}(*id) * 31u) ^ index : index;
  }
};
