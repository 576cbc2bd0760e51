#include "common/server/TestGroupRoutes.h"

#include "common/server/TestBoardRoutes.h"

#include <algorithm>
#include <functional>
#include <cctype>

namespace tarnwick::testing {

namespace {

constexpr std::string_view kPrefix = "/v1/groups";
// The invite code alphabet: digits 2 to 9 and the capitals without I, L and O.
constexpr std::string_view kCodeCharacters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

TestReply json(int status, const nlohmann::json& body) { return TestReply{status, body.dump()}; }
TestReply notFound() { return json(404, {{"_tag", "NotFound"}}); }
TestReply forbidden() { return json(403, {{"_tag", "Forbidden"}}); }
TestReply conflict(const std::optional<std::string>& reason, int limit) {
  nlohmann::json body = {{"_tag", "Conflict"}, {"limit", limit}};
  if (reason) body["reason"] = *reason;
  return json(409, body);
}

// The segments below "/v1/groups", each decoded on its own.
std::vector<std::string> segmentsOf(const std::string& rawPath) {
  std::vector<std::string> segments;
  std::string_view rest = std::string_view(rawPath).substr(kPrefix.size());
  while (!rest.empty()) {
    if (rest.front() == '/') rest.remove_prefix(1);
    const std::size_t slash = rest.find('/');
    segments.push_back(percentDecoded(rest.substr(0, slash)));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash);
  }
  return segments;
}

std::optional<std::string> bodyString(const TestRequest& request, const std::string& name) {
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains(name) || !body[name].is_string()) return std::nullopt;
  std::string value = body[name].get<std::string>();
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> bearer(const TestRequest& request) {
  const std::optional<std::string> header = request.header("authorization");
  if (!header || !header->starts_with("Bearer ")) return std::nullopt;
  return header->substr(7);
}

std::string readKey(std::initializer_list<std::string> parts) {
  std::string key;
  for (const std::string& part : parts) key += part + "\n";
  return key;
}

}  // namespace

void TestGroupRoutes::install(TestHttpsServer& server, PlayerLookup players, AttackLookup attacks) {
  players_ = std::move(players);
  attacks_ = std::move(attacks);
  for (const char* method : {"GET", "POST", "PATCH", "DELETE"}) {
    server.routePrefix(method, std::string(kPrefix), [this](const TestRequest& r) { return handle(r); });
  }
}

void TestGroupRoutes::answerAll(TestReply reply) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(reply);
}

void TestGroupRoutes::clearAnswer() {
  std::lock_guard lock(mutex_);
  answer_.reset();
}

void TestGroupRoutes::setBoard(const std::string& groupID, const std::string& period, const std::string& mode,
                               nlohmann::json board) {
  std::lock_guard lock(mutex_);
  reads_[readKey({"board", groupID, period, mode})] = std::move(board);
}

void TestGroupRoutes::setTeamBoard(const std::string& groupID, const std::string& teamID, const std::string& period,
                                   const std::string& mode, nlohmann::json board) {
  std::lock_guard lock(mutex_);
  reads_[readKey({"team", groupID, teamID, period, mode})] = std::move(board);
}

void TestGroupRoutes::setStandings(const std::string& groupID, const std::string& period, const std::string& mode,
                                   nlohmann::json standings) {
  std::lock_guard lock(mutex_);
  reads_[readKey({"standings", groupID, period, mode})] = std::move(standings);
}

void TestGroupRoutes::setWinners(const std::string& groupID, const std::string& mode, nlohmann::json winners) {
  std::lock_guard lock(mutex_);
  reads_[readKey({"winners", groupID, mode})] = std::move(winners);
}

void TestGroupRoutes::setRecap(const std::string& groupID, nlohmann::json recap) {
  std::lock_guard lock(mutex_);
  reads_[readKey({"recap", groupID})] = std::move(recap);
}

int TestGroupRoutes::guildCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(guilds_.size());
}

std::optional<std::string> TestGroupRoutes::codeOf(const std::string& groupID) const {
  std::lock_guard lock(mutex_);
  for (const Guild& guild : guilds_) {
    if (guild.id == groupID) return guild.code;
  }
  return std::nullopt;
}

std::vector<TestRequest> TestGroupRoutes::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

TestReply TestGroupRoutes::handle(const TestRequest& request) {
  const std::optional<std::string> token = bearer(request);
  const std::optional<Player> player = token ? players_(*token) : std::nullopt;
  std::lock_guard lock(mutex_);
  log_.push_back(request);
  if (answer_) return *answer_;
  if (!player) return json(401, {{"_tag", "Unauthorized"}});
  return route(request, *player, segmentsOf(request.rawPath));
}

TestReply TestGroupRoutes::route(const TestRequest& request, const Player& player,
                                 const std::vector<std::string>& segments) {
  const std::string& method = request.method;
  const auto joinedCount = [&] {
    return std::count_if(guilds_.begin(), guilds_.end(), [&](const Guild& g) {
      return std::any_of(g.members.begin(), g.members.end(), [&](const Member& m) { return m.playerID == player.id; });
    });
  };
  const auto memberIn = [&](Guild& guild) -> Member* {
    auto found = std::find_if(guild.members.begin(), guild.members.end(),
                              [&](const Member& m) { return m.playerID == player.id; });
    return found == guild.members.end() ? nullptr : &*found;
  };

  if (segments.empty()) {
    if (method == "GET") {
      nlohmann::json list = nlohmann::json::array();
      for (const Guild& guild : guilds_) {
        if (std::any_of(guild.members.begin(), guild.members.end(),
                        [&](const Member& m) { return m.playerID == player.id; })) {
          list.push_back(guildJson(guild, player.id));
        }
      }
      return json(200, {{"groups", list}});
    }
    if (method != "POST") return notFound();
    const std::optional<std::string> name = bodyString(request, "name");
    if (!name) return json(400, {{"_tag", "BadRequest"}});
    const auto owned = std::count_if(guilds_.begin(), guilds_.end(), [&](const Guild& g) {
      return !g.members.empty() && g.members.front().owner && g.members.front().playerID == player.id;
    });
    if (owned >= kOwnedGuilds) return conflict("created", kOwnedGuilds);
    if (joinedCount() >= kJoinedGuilds) return conflict(std::nullopt, kJoinedGuilds);
    Guild guild{"group-" + std::to_string(++made_), *name, newCode(), stamp(), {}, {}, {}};
    guild.members.push_back({player.id, player.name, true, guild.createdAt});
    guilds_.push_back(guild);
    return json(200, guildJson(guild, player.id));
  }

  if (segments.size() == 1 && segments[0] == "preview" && method == "GET") {
    Guild* guild = guildWithCode(request.queryValue("code"));
    if (!guild) return notFound();
    return json(200, {{"name", guild->name},
                      {"members", guild->members.size()},
                      {"isMember", memberIn(*guild) != nullptr}});
  }
  if (segments.size() == 1 && segments[0] == "join" && method == "POST") {
    Guild* guild = guildWithCode(bodyString(request, "code").value_or(""));
    if (!guild) return notFound();
    if (!memberIn(*guild)) {
      if (static_cast<int>(guild->members.size()) >= kMembersPerGuild) return conflict("full", kMembersPerGuild);
      if (joinedCount() >= kJoinedGuilds) return conflict("joined", kJoinedGuilds);
      guild->members.push_back({player.id, player.name, false, stamp()});
    }
    return json(200, guildJson(*guild, player.id));
  }

  const std::vector<std::string> rest(segments.begin() + 1, segments.end());
  const std::string period = request.queryValue("period");
  const std::string mode = request.queryValue("mode");
  // What a test set for a read answers for any player, also for a guild
  // the store does not hold.
  std::optional<std::string> readKeyOfRoute;
  if (method == "GET") {
    const std::string& id = segments[0];
    if (rest == std::vector<std::string>{"leaderboard"}) readKeyOfRoute = readKey({"board", id, period, mode});
    if (rest == std::vector<std::string>{"leaderboard", "winners"}) readKeyOfRoute = readKey({"winners", id, mode});
    if (rest == std::vector<std::string>{"teams", "leaderboard"}) {
      readKeyOfRoute = readKey({"standings", id, period, mode});
    }
    if (rest.size() == 3 && rest[0] == "teams" && rest[2] == "leaderboard") {
      readKeyOfRoute = readKey({"team", id, rest[1], period, mode});
    }
    if (rest == std::vector<std::string>{"recap"}) readKeyOfRoute = readKey({"recap", id});
  }
  if (readKeyOfRoute) {
    if (auto found = reads_.find(*readKeyOfRoute); found != reads_.end()) return json(200, found->second);
  }

  Guild* guild = guildOf(segments[0]);
  Member* me = guild ? memberIn(*guild) : nullptr;
  if (!guild || !me) return notFound();
  const bool owner = me->owner;
  const auto hasClan = [&](const std::string& id) {
    return std::any_of(guild->clans.begin(), guild->clans.end(), [&](const Clan& c) { return c.id == id; });
  };

  if (rest.empty() && method == "PATCH") {
    if (!owner) return forbidden();
    const std::optional<std::string> name = bodyString(request, "name");
    if (!name) return json(400, {{"_tag", "BadRequest"}});
    guild->name = *name;
    return json(200, guildJson(*guild, player.id));
  }
  if (rest.empty() && method == "DELETE") {
    if (!owner) return forbidden();
    const std::string id = guild->id;
    std::erase_if(guilds_, [&](const Guild& g) { return g.id == id; });
    return TestReply{204, ""};
  }
  if (rest == std::vector<std::string>{"members"} && method == "GET") {
    nlohmann::json list = nlohmann::json::array();
    for (const Member& member : guild->members) {
      list.push_back({{"id", member.playerID},
                      {"name", member.name},
                      {"role", member.owner ? "owner" : "member"},
                      {"joinedAt", member.joinedAt},
                      {"isMe", member.playerID == player.id}});
    }
    return json(200, {{"members", list}});
  }
  if (rest.size() == 2 && rest[0] == "members" && method == "DELETE") {
    const std::string target = rest[1] == "me" ? player.id : rest[1];
    if (target != player.id && !owner) return forbidden();
    auto found = std::find_if(guild->members.begin(), guild->members.end(),
                              [&](const Member& m) { return m.playerID == target; });
    if (found == guild->members.end()) return notFound();
    const bool wasOwner = found->owner;
    guild->clanOf.erase(target);
    guild->members.erase(found);
    if (guild->members.empty()) {
      const std::string id = guild->id;
      std::erase_if(guilds_, [&](const Guild& g) { return g.id == id; });
    } else if (wasOwner) {
      guild->members.front().owner = true;
    }
    return TestReply{204, ""};
  }
  if (rest == std::vector<std::string>{"code"} && method == "POST") {
    if (!owner) return forbidden();
    guild->code = newCode();
    return json(200, guildJson(*guild, player.id));
  }
  if (rest == std::vector<std::string>{"teams"} && method == "POST") {
    if (!owner) return forbidden();
    const std::optional<std::string> name = bodyString(request, "name");
    if (!name) return json(400, {{"_tag", "BadRequest"}});
    if (static_cast<int>(guild->clans.size()) >= kClansPerGuild) return conflict("teams", kClansPerGuild);
    guild->clans.push_back({"team-" + std::to_string(++made_), *name});
    return json(200, guildJson(*guild, player.id));
  }
  if (rest.size() == 3 && rest[0] == "teams" && rest[2] == "join" && method == "POST") {
    if (!hasClan(rest[1])) return notFound();
    guild->clanOf[player.id] = rest[1];
    return json(200, guildJson(*guild, player.id));
  }
  if (method != "GET") return notFound();
  // The reads of a member's guild that the test did not set.
  // A board of members: the whole guild, or one clan's.
  const auto membersBoard = [&](const std::optional<std::string>& clanID) {
    std::vector<RankedPlayer> ranked;
    for (const Member& member : guild->members) {
      if (clanID) {
        const auto clan = guild->clanOf.find(member.playerID);
        if (clan == guild->clanOf.end() || clan->second != *clanID) continue;
      }
      ranked.push_back({member.playerID, member.name, attacks_ ? attacks_(member.playerID) : 0});
    }
    return rankedBoardJson(period, mode, std::move(ranked), player.id);
  };
  if (rest == std::vector<std::string>{"leaderboard"}) return json(200, membersBoard(std::nullopt));
  if (rest == std::vector<std::string>{"leaderboard", "winners"}) {
    return json(200, {{"seasons", nlohmann::json::array()}});
  }
  if (rest == std::vector<std::string>{"teams", "leaderboard"}) {
    // The clan race: each clan scores the attacks of its best five members.
    constexpr std::size_t kCounted = 5;
    struct Standing {
      const Clan* clan;
      std::int64_t members = 0;
      std::int64_t score = 0;
    };
    std::vector<Standing> race;
    for (const Clan& clan : guild->clans) {
      std::vector<std::int64_t> attacks;
      for (const auto& [playerID, clanID] : guild->clanOf)
        if (clanID == clan.id) attacks.push_back(attacks_ ? attacks_(playerID) : 0);
      std::sort(attacks.begin(), attacks.end(), std::greater<>());
      Standing standing{&clan, static_cast<std::int64_t>(attacks.size()), 0};
      for (std::size_t i = 0; i < std::min(kCounted, attacks.size()); ++i) standing.score += attacks[i];
      race.push_back(standing);
    }
    std::stable_sort(race.begin(), race.end(), [](const Standing& a, const Standing& b) {
      return a.score != b.score ? a.score > b.score : a.clan->name < b.clan->name;
    });
    const auto mine = guild->clanOf.find(player.id);
    nlohmann::json entries = nlohmann::json::array();
    for (std::size_t i = 0; i < race.size(); ++i) {
      entries.push_back({{"rank", i + 1},
                         {"id", race[i].clan->id},
                         {"name", race[i].clan->name},
                         {"members", race[i].members},
                         {"counted", std::min<std::int64_t>(race[i].members, kCounted)},
                         {"score", race[i].score},
                         {"isMine", mine != guild->clanOf.end() && mine->second == race[i].clan->id}});
    }
    return json(200, {{"period", period},
                      {"mode", mode},
                      {"season", "s1"},
                      {"countedPerTeam", kCounted},
                      {"entries", entries}});
  }
  if (rest.size() == 3 && rest[0] == "teams" && rest[2] == "leaderboard") {
    if (!hasClan(rest[1])) return notFound();
    return json(200, membersBoard(rest[1]));
  }
  if (rest == std::vector<std::string>{"recap"}) return notFound();  // no recap yet
  return notFound();
}

nlohmann::json TestGroupRoutes::guildJson(const Guild& guild, const std::string& playerID) const {
  nlohmann::json out = {{"id", guild.id}, {"name", guild.name}, {"code", guild.code}};
  std::string ownerName;
  std::string role = "member";
  for (const Member& member : guild.members) {
    if (member.owner) ownerName = member.name;
    if (member.playerID == playerID && member.owner) role = "owner";
  }
  out["role"] = role;
  out["members"] = guild.members.size();
  out["ownerName"] = ownerName;
  out["createdAt"] = guild.createdAt;
  nlohmann::json teams = nlohmann::json::array();
  for (const Clan& clan : guild.clans) {
    const auto count = std::count_if(guild.clanOf.begin(), guild.clanOf.end(),
                                     [&](const auto& entry) { return entry.second == clan.id; });
    teams.push_back({{"id", clan.id}, {"name", clan.name}, {"members", count}});
  }
  out["teams"] = teams;
  if (auto mine = guild.clanOf.find(playerID); mine != guild.clanOf.end()) out["myTeamID"] = mine->second;
  return out;
}

TestGroupRoutes::Guild* TestGroupRoutes::guildOf(const std::string& id) {
  auto found = std::find_if(guilds_.begin(), guilds_.end(), [&](const Guild& g) { return g.id == id; });
  return found == guilds_.end() ? nullptr : &*found;
}

TestGroupRoutes::Guild* TestGroupRoutes::guildWithCode(const std::string& code) {
  if (code.empty()) return nullptr;
  auto found = std::find_if(guilds_.begin(), guilds_.end(), [&](const Guild& g) { return g.code == code; });
  return found == guilds_.end() ? nullptr : &*found;
}

std::string TestGroupRoutes::newCode() {
  for (;;) {
    std::string code;
    for (int i = 0; i < 8; ++i) {
      codeSeed_ = codeSeed_ * 1103515245u + 12345u;
      code.push_back(kCodeCharacters[(codeSeed_ >> 16) % kCodeCharacters.size()]);
    }
    if (!guildWithCode(code)) return code;
  }
}

std::string TestGroupRoutes::stamp() {
  const int second = ++made_ % 60;
  return std::string("2026-12-19T12:00:") + (second < 10 ? "0" : "") + std::to_string(second) + ".000Z";
}

}  // namespace tarnwick::testing
