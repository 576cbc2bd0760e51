// The test game server's "v1/groups" routes over an in-memory store of
// guilds for the players the registration route made: each guild has a name,
// an invite code of the 31-character alphabet, an owner, members with roles,
// clans and each member's clan. Every route takes the bearer token (401
// without a known one); ids are read from the raw path one segment at a
// time, so an encoded "/" stays inside its id.
//
// - GET /v1/groups: {"groups": [...]} of the player's guilds, oldest first;
// - POST /v1/groups {"name"}: a new guild owned by the player (409 "created"
//   past 3 owned, 409 with no reason past 10 joined);
// - GET /v1/groups/preview?code=: {"name", "members", "isMember"}; 404 for an
//   unknown code;
// - POST /v1/groups/join {"code"}: the guild; 404 unknown, 409 "full" at 50;
// - GET /v1/groups/<id>/members: {"members": [...]}; 404 unless a member;
// - POST /v1/groups/<id>/code: a new code, the old one stops working (owner);
// - PATCH /v1/groups/<id> {"name"}: renamed (owner);
// - DELETE /v1/groups/<id>/members/<member id or "me">: the owner removes
//   anyone else, anyone removes "me" (an owner leaving hands the guild on, or
//   deletes it when alone); 404 for one who is not there;
// - DELETE /v1/groups/<id>: deleted (owner);
// - POST /v1/groups/<id>/teams {"name"}: a clan (owner; 409 "teams" past 8);
// - POST /v1/groups/<id>/teams/<team id>/join: the player's clan;
// - the boards, standings, winners and recap of a guild (and a clan's
//   board): what the test set, else 404 (a recap), a board of the guild's
//   (or clan's) members ranked by the attacks of their accepted batches,
//   the asking player's entry marked isMe and sent as "me", or the clan
//   race: the clans ranked by the attacks of their best 5 members
//   ("countedPerTeam" 5; ties by name), the asking player's marked isMine.
// Forbidden actions answer 403 {"_tag": "Forbidden"}. `answerAll` answers
// every group route with one reply in place of the store (a status with any
// body or none, or a dropped connection) until `clearAnswer`.
//
// Safe from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestGroupRoutes {
 public:
  struct Player {
    std::string id;
    std::string name;
  };
  // The registered player holding a token.
  using PlayerLookup = std::function<std::optional<Player>(const std::string& token)>;

  static constexpr int kMembersPerGuild = 50;
  static constexpr int kOwnedGuilds = 3;
  static constexpr int kJoinedGuilds = 10;
  static constexpr int kClansPerGuild = 8;

  // The attacks of a player's accepted batches.
  using AttackLookup = std::function<std::int64_t(const std::string& playerID)>;
  void install(TestHttpsServer& server, PlayerLookup players, AttackLookup attacks = {});

  // Every group route answers `reply` until cleared.
  void answerAll(TestReply reply);
  void clearAnswer();

  // What a guild's read routes answer (period and mode as sent).
  void setBoard(const std::string& groupID, const std::string& period, const std::string& mode, nlohmann::json board);
  void setTeamBoard(const std::string& groupID, const std::string& teamID, const std::string& period,
                    const std::string& mode, nlohmann::json board);
  void setStandings(const std::string& groupID, const std::string& period, const std::string& mode,
                    nlohmann::json standings);
  void setWinners(const std::string& groupID, const std::string& mode, nlohmann::json winners);
  void setRecap(const std::string& groupID, nlohmann::json recap);

  int guildCount() const;
  // The guild's current code, if the guild exists.
  std::optional<std::string> codeOf(const std::string& groupID) const;
  // Every request any group route received, in order.
  std::vector<TestRequest> requests() const;

 private:
  struct Member {
    std::string playerID;
    std::string name;
    bool owner = false;
    std::string joinedAt;
  };
  struct Clan {
    std::string id;
    std::string name;
  };
  struct Guild {
    std::string id;
    std::string name;
    std::string code;
    std::string createdAt;
    std::vector<Member> members;  // in joining order
    std::vector<Clan> clans;
    std::map<std::string, std::string> clanOf;  // player id to clan id
  };

  TestReply handle(const TestRequest& request);
  TestReply route(const TestRequest& request, const Player& player, const std::vector<std::string>& segments);
  nlohmann::json guildJson(const Guild& guild, const std::string& playerID) const;
  Guild* guildOf(const std::string& id);
  Guild* guildWithCode(const std::string& code);
  std::string newCode();
  std::string stamp();

  mutable std::mutex mutex_;
  PlayerLookup players_;
  AttackLookup attacks_;
  std::optional<TestReply> answer_;
  std::vector<TestRequest> log_;
  std::vector<Guild> guilds_;
  int made_ = 0;
  unsigned codeSeed_ = 7;
  std::map<std::string, nlohmann::json> reads_;  // by read key
};

}  // namespace tarnwick::testing
