// WireRules: what the game server accepts, route by route, for the tests'
// servers to hold every client request to.
//
// Each route of the v1 API has one row: its method and path, whether it takes
// the bearer token (always, never, or when the install has one), its query
// names in their order, and its JSON body's shape (the members it may and
// must have, their JSON types, the date form and the values it allows). A
// request without a body carries no content type; one with a body carries
// exactly "application/json". A request that breaks a rule is refused with
// 400 {"rule", "reason"}: the rule's name (one of the kRule… names) and what
// broke it, so a client test meets a wire mistake as a failing request
// without asserting each header itself. Paths outside the table pass.
//
//   if (std::optional<WireBreach> breach = checkWire(request)) return 400 with breach->json();
//
// Header only, so the fake server of the model's tests (no HTTP) holds its
// requests to the same rows as the https test server does.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick::testing {

// The rule families a refusal names.
inline constexpr const char* kRuleMethod = "method";              // the path takes other methods
inline constexpr const char* kRuleBearer = "bearer";              // the token sent where none belongs, or missing
inline constexpr const char* kRuleContentType = "content-type";  // JSON body without its type, or a type without a body
inline constexpr const char* kRuleBody = "body";                  // a body missing, where none belongs, or not a JSON object
inline constexpr const char* kRuleMembers = "members";            // a member missing or one the route does not know
inline constexpr const char* kRuleTypes = "types";                // a member of another JSON type
inline constexpr const char* kRuleValues = "values";              // a value outside the route's set
inline constexpr const char* kRuleDate = "date";                  // a date not written "YYYY-MM-DDTHH:MM:SS.mmmZ"
inline constexpr const char* kRuleQuery = "query";                // query names out of order, missing or extra
inline constexpr const char* kRuleName = "name";                  // a name sent uncleaned or against its rules
inline constexpr const char* kRuleChunk = "chunk";                // not 1 to 10 batches in one upload

struct WireBreach {
  std::string rule;
  std::string reason;
  nlohmann::json json() const { return {{"rule", rule}, {"reason", reason}}; }
};

// A request as the rules see it. Header names are lower case.
struct WireRequest {
  std::string method;
  std::string rawPath;  // as sent, percent-encoding kept, with its leading "/"
  std::string query;    // after the "?", without it
  std::map<std::string, std::string> headers;
  std::string body;
};

namespace wire {

enum class Type { string, integer, number, boolean, object, array, date, trueOnly, stringOrNull, flagValue };

struct Shape;

struct Member {
  std::string name;
  Type type;
  bool required = true;
  const Shape* shape = nullptr;      // an object's members, or an array's objects
  std::optional<Type> items{};       // an array's items when they are not objects
  std::vector<std::string> oneOf{};  // the strings allowed, when limited
};

struct Shape {
  std::vector<Member> members;
  // A map: any member names, each value of this type (the flags asked for).
  std::optional<Type> anyNameOf{};
};

enum class Bearer { required, never, whenRegistered };

struct Route {
  std::string method;
  std::string pattern;  // "v1/groups/*/teams/*/join": "*" is one segment
  Bearer bearer;
  std::vector<std::string> query{};  // names in order; empty: no query at all
  const Shape* body = nullptr;       // none: no body and no content type
  // A rule of this route beyond the shape: the breach, if any.
  std::optional<WireBreach> (*extra)(const nlohmann::json& body) = nullptr;
};

inline const char* typeName(Type type) {
  switch (type) {
    case Type::string: return "a string";
    case Type::integer: return "an integer";
    case Type::number: return "a number";
    case Type::boolean: return "a Boolean";
    case Type::object: return "an object";
    case Type::array: return "an array";
    case Type::date: return "a date string";
    case Type::trueOnly: return "true (never false)";
    case Type::stringOrNull: return "a string or null";
    case Type::flagValue: return "a Boolean, number or string";
  }
  return "?";
}

inline bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "2026-12-19T13:00:05.250Z": the one form dates are written in.
inline bool isWireDate(const std::string& text) {
  if (text.size() != 24) return false;
  const std::string_view t(text);
  return isDigits(t.substr(0, 4)) && t[4] == '-' && isDigits(t.substr(5, 2)) && t[7] == '-' &&
         isDigits(t.substr(8, 2)) && t[10] == 'T' && isDigits(t.substr(11, 2)) && t[13] == ':' &&
         isDigits(t.substr(14, 2)) && t[16] == ':' && isDigits(t.substr(17, 2)) && t[19] == '.' &&
         isDigits(t.substr(20, 3)) && t[23] == 'Z';
}

inline std::optional<WireBreach> breach(const char* rule, std::string reason) {
  return WireBreach{rule, std::move(reason)};
}

inline std::optional<WireBreach> checkValue(const nlohmann::json& value, const Member& member,
                                            const std::string& path);

inline std::optional<WireBreach> checkShape(const nlohmann::json& object, const Shape& shape,
                                            const std::string& path) {
  if (!object.is_object()) return breach(kRuleTypes, (path.empty() ? "the body" : path) + " must be an object");
  const std::string prefix = path.empty() ? "" : path + ".";
  if (shape.anyNameOf) {
    const Member each{"", *shape.anyNameOf};
    for (const auto& [name, value] : object.items()) {
      if (auto broken = checkValue(value, each, prefix + name)) return broken;
    }
    return std::nullopt;
  }
  for (const auto& [name, value] : object.items()) {
    const bool known = std::any_of(shape.members.begin(), shape.members.end(),
                                   [&](const Member& member) { return member.name == name; });
    if (!known) return breach(kRuleMembers, "unexpected member " + prefix + name);
  }
  for (const Member& member : shape.members) {
    const auto found = object.find(member.name);
    if (found == object.end()) {
      if (member.required) return breach(kRuleMembers, "missing member " + prefix + member.name);
      continue;
    }
    if (auto broken = checkValue(*found, member, prefix + member.name)) return broken;
  }
  return std::nullopt;
}

inline std::optional<WireBreach> checkValue(const nlohmann::json& value, const Member& member,
                                            const std::string& path) {
  const auto wrongType = [&] { return breach(kRuleTypes, path + " must be " + typeName(member.type)); };
  switch (member.type) {
    case Type::string:
      if (!value.is_string()) return wrongType();
      if (!member.oneOf.empty() &&
          std::find(member.oneOf.begin(), member.oneOf.end(), value.get<std::string>()) == member.oneOf.end()) {
        return breach(kRuleValues, path + " may not be \"" + value.get<std::string>() + "\"");
      }
      return std::nullopt;
    case Type::integer:
      return value.is_number_integer() ? std::nullopt : wrongType();
    case Type::number:
      return value.is_number() ? std::nullopt : wrongType();
    case Type::boolean:
      return value.is_boolean() ? std::nullopt : wrongType();
    case Type::trueOnly:
      return value.is_boolean() && value.get<bool>() ? std::nullopt : wrongType();
    case Type::stringOrNull:
      return value.is_string() || value.is_null() ? std::nullopt : wrongType();
    case Type::flagValue:
      return value.is_boolean() || value.is_number() || value.is_string() ? std::nullopt : wrongType();
    case Type::date:
      if (!value.is_string() || !isWireDate(value.get<std::string>())) {
        return breach(kRuleDate, path + " must be written like 2026-12-19T13:00:05.250Z");
      }
      return std::nullopt;
    case Type::object:
      if (!value.is_object()) return wrongType();
      return member.shape ? checkShape(value, *member.shape, path) : std::nullopt;
    case Type::array:
      if (!value.is_array()) return wrongType();
      for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (member.shape) {
          if (auto broken = checkShape(value[i], *member.shape, at)) return broken;
        } else if (member.items) {
          if (auto broken = checkValue(value[i], Member{"", *member.items}, at)) return broken;
        }
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// ------------------------------------------------------------ the shapes

inline bool isCleaned(const std::string& name) {
  if (name.empty()) return false;
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  if (space(static_cast<unsigned char>(name.front())) || space(static_cast<unsigned char>(name.back()))) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (space(c) && (c != ' ' || (i + 1 < name.size() && name[i + 1] == ' '))) return false;
  }
  // Spaces of other scripts (no-break, ideographic) are not let through either.
  return name.find("\xC2\xA0") == std::string::npos && name.find("\xE3\x80\x80") == std::string::npos;
}

// A username as the client must send it: cleaned, 3 to 20 characters of
// "a-z A-Z 0-9 space . _ -", starting with a letter or digit.
inline std::optional<WireBreach> usernameRule(const nlohmann::json& body) {
  const std::string name = body["name"].get<std::string>();
  if (!isCleaned(name)) return breach(kRuleName, "the name is not cleaned of outer and repeated white space");
  const bool allowed = std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '.' || c == '_' || c == '-';
  });
  if (name.size() < 3 || name.size() > 20 || !allowed || !std::isalnum(static_cast<unsigned char>(name.front()))) {
    return breach(kRuleName, "the name breaks the username rules");
  }
  return std::nullopt;
}

inline std::optional<WireBreach> groupNameRule(const nlohmann::json& body) {
  if (!isCleaned(body["name"].get<std::string>())) {
    return breach(kRuleName, "the name is not cleaned of outer and repeated white space");
  }
  return std::nullopt;
}

// Eight characters of the invitation alphabet, no dash.
inline bool isInviteCode(const std::string& code) {
  static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  return code.size() == 8 &&
         std::all_of(code.begin(), code.end(), [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

inline std::optional<WireBreach> codeRule(const nlohmann::json& body) {
  if (!isInviteCode(body["code"].get<std::string>())) {
    return breach(kRuleValues, "code must be eight characters of the invitation alphabet, without a dash");
  }
  return std::nullopt;
}

inline std::optional<WireBreach> batchesRule(const nlohmann::json& body) {
  const std::size_t count = body["batches"].size();
  if (count < 1 || count > 10) return breach(kRuleChunk, std::to_string(count) + " batches in one upload");
  if (body.contains("raidLevel") && !body.contains("raidHero")) {
    return breach(kRuleMembers, "raidLevel is sent only with raidHero");
  }
  return std::nullopt;
}

inline std::optional<WireBreach> reportRule(const nlohmann::json& body) {
  if (body.contains("contribution") && body["contribution"].get<double>() < 0) {
    return breach(kRuleValues, "contribution may not be negative");
  }
  return std::nullopt;
}

inline const Shape& nameBody() {
  static const Shape shape{{{"name", Type::string}}};
  return shape;
}
inline const Shape& codeBody() {
  static const Shape shape{{{"code", Type::string}}};
  return shape;
}
inline const Shape& registrationBody() {
  static const Shape shape{{{"name", Type::string}, {"installId", Type::string}}};
  return shape;
}
inline const Shape& batchStats() {
  static const Shape shape{
      {{"intervalCV", Type::number}, {"topKeyShare", Type::number}, {"distinctKeys", Type::integer}}};
  return shape;
}
inline const Shape& batchItem() {
  static const Shape shape{{{"batchId", Type::string},
                            {"deviceId", Type::string},
                            {"windowStart", Type::date},
                            {"windowEnd", Type::date},
                            {"attacks", Type::integer},
                            {"stats", Type::object, false, &batchStats()},
                            {"mode", Type::string, false, nullptr, std::nullopt, {"classic", "raid"}},
                            {"flagged", Type::integer, false}}};
  return shape;
}
inline const Shape& batchesBody() {
  static const Shape shape{{{"batches", Type::array, true, &batchItem()},
                            {"classicHero", Type::string, false},
                            {"raidHero", Type::string, false},
                            {"raidLevel", Type::integer, false}}};
  return shape;
}
inline const Shape& flagContext() {
  static const Shape shape{{{"installId", Type::string},
                            {"appVersion", Type::string, false},
                            {"appBuild", Type::integer, false},
                            {"channel", Type::string, false, nullptr, std::nullopt, {"beta", "stable"}},
                            {"osVersion", Type::string, false},
                            {"locale", Type::string, false},
                            {"mode", Type::string, false},
                            {"level", Type::integer, false},
                            {"hero", Type::string, false},
                            {"classicLevel", Type::integer, false},
                            {"classicComplete", Type::boolean, false},
                            {"raidLevel", Type::integer, false},
                            {"raidRealms", Type::integer, false},
                            {"raidRuns", Type::integer, false},
                            {"raidBestLevel", Type::integer, false},
                            {"raidDungeonsCleared", Type::integer, false},
                            {"daysSinceInstall", Type::integer, false},
                            {"totalAttacks", Type::integer, false},
                            {"achievements", Type::integer, false},
                            {"keyboardAccess", Type::boolean, false},
                            {"onboarded", Type::boolean, false}}};
  return shape;
}
inline const Shape& flagNames() {
  static const Shape shape{{}, Type::flagValue};
  return shape;
}
inline const Shape& flagsBody() {
  static const Shape shape{{{"flags", Type::object, true, &flagNames()}, {"context", Type::object, true, &flagContext()}}};
  return shape;
}
inline const Shape& reportBody() {
  static const Shape shape{{{"category", Type::string, true, nullptr, std::nullopt, {"bug", "crash", "other"}},
                            {"title", Type::string},
                            {"message", Type::string},
                            {"appVersion", Type::string},
                            {"osVersion", Type::string},
                            {"media", Type::string, false}}};
  return shape;
}
inline const Shape& summaryClassic() {
  static const Shape shape{{{"bossLevel", Type::integer},
                            {"bossName", Type::string},
                            {"creatureID", Type::string, false},
                            {"gold", Type::integer},
                            {"heroID", Type::string, false}}};
  return shape;
}
inline const Shape& summaryRaid() {
  static const Shape shape{{{"heroClass", Type::string},
                            {"realm", Type::string},
                            {"foeName", Type::string, false},
                            {"heirlooms", Type::integer}}};
  return shape;
}
inline const Shape& saveSummary() {
  static const Shape shape{{{"classic", Type::object, true, &summaryClassic()},
                            {"raid", Type::object, false, &summaryRaid()},
                            {"updatedAt", Type::date}}};
  return shape;
}
inline const Shape& saveBody() {
  // "payload" is the snapshot itself, an object: never the snapshot's text.
  static const Shape shape{{{"baseRevision", Type::integer},
                            {"deviceId", Type::string},
                            {"deviceName", Type::stringOrNull},
                            {"summary", Type::object, true, &saveSummary()},
                            {"payload", Type::object},
                            {"force", Type::trueOnly, false}}};
  return shape;
}
inline const Shape& spawnBody() {
  static const Shape shape{{{"groupId", Type::string}, {"endsAt", Type::date}}};
  return shape;
}
inline const Shape& joinEventBody() {
  static const Shape shape{{{"hero", Type::string, false}}};
  return shape;
}
inline const Shape& eventReportBody() {
  static const Shape shape{
      {{"contribution", Type::number}, {"lastStrokeAt", Type::date, false}, {"fallen", Type::trueOnly, false}}};
  return shape;
}
inline const Shape& sharedItem() {
  static const Shape shape{{{"slot", Type::string},
                            {"name", Type::string},
                            {"summary", Type::string},
                            {"rarity", Type::string, true, nullptr, std::nullopt, {"common", "rare", "legendary", "relic"}}}};
  return shape;
}
inline const Shape& sharedFoe() {
  static const Shape shape{
      {{"name", Type::string},
       {"level", Type::integer, false},
       {"threat", Type::string, false, nullptr, std::nullopt, {"standard", "elite", "challenge", "guardian"}},
       {"realm", Type::string, false}}};
  return shape;
}
inline const Shape& victoryStrip() {
  static const Shape shape{{{"image", Type::string},
                            {"frames", Type::integer},
                            {"bodyHeight", Type::integer},
                            {"feetY", Type::integer}}};
  return shape;
}
inline const Shape& shareAtlas() {
  static const Shape shape{{{"image", Type::string},
                            {"cell", Type::integer},
                            {"columns", Type::integer},
                            {"items", Type::integer},
                            {"foes", Type::integer}}};
  return shape;
}
inline const Shape& shareBody() {
  static const Shape shape{{{"mode", Type::string, false, nullptr, std::nullopt, {"classic"}},
                            {"hero", Type::string},
                            {"heroName", Type::string},
                            {"boss", Type::string},
                            {"level", Type::integer},
                            {"bosses", Type::integer},
                            {"realms", Type::integer},
                            {"seconds", Type::integer, false},
                            {"image", Type::string},
                            {"sprite", Type::object, false, &victoryStrip()},
                            {"build", Type::array, true, &sharedItem()},
                            {"boons", Type::array, true, nullptr, Type::string},
                            {"foes", Type::array, true, &sharedFoe()},
                            {"art", Type::object, false, &shareAtlas()}}};
  return shape;
}

// Every route of the API; a path's first row with its method is its rule.
inline const std::vector<Route>& routes() {
  static const std::vector<Route> table = {
      {"POST", "v1/players", Bearer::never, {}, &registrationBody(), usernameRule},
      {"GET", "v1/players/me", Bearer::required},
      {"POST", "v1/players/me/rotate", Bearer::required},
      {"POST", "v1/batches", Bearer::required, {}, &batchesBody(), batchesRule},
      {"POST", "v1/flags", Bearer::whenRegistered, {}, &flagsBody()},
      {"GET", "v1/leaderboard", Bearer::whenRegistered, {"period", "mode"}},
      {"GET", "v1/leaderboard/winners", Bearer::never, {"mode"}},
      {"POST", "v1/reports", Bearer::required, {}, &reportBody()},
      {"GET", "v1/saves", Bearer::required},
      {"PUT", "v1/saves", Bearer::required, {}, &saveBody()},
      {"POST", "v1/shares", Bearer::required, {}, &shareBody()},
      {"GET", "v1/events/today", Bearer::required, {"groupId"}},
      {"POST", "v1/events/spawn", Bearer::required, {}, &spawnBody()},
      {"POST", "v1/events/*/join", Bearer::required, {}, &joinEventBody()},
      {"POST", "v1/events/*/report", Bearer::required, {}, &eventReportBody(), reportRule},
      {"GET", "v1/groups", Bearer::required},
      {"POST", "v1/groups", Bearer::required, {}, &nameBody(), groupNameRule},
      {"GET", "v1/groups/preview", Bearer::required, {"code"}},
      {"POST", "v1/groups/join", Bearer::required, {}, &codeBody(), codeRule},
      {"GET", "v1/groups/*/leaderboard", Bearer::required, {"period", "mode"}},
      {"GET", "v1/groups/*/leaderboard/winners", Bearer::required, {"mode"}},
      {"GET", "v1/groups/*/members", Bearer::required},
      {"POST", "v1/groups/*/code", Bearer::required},
      {"PATCH", "v1/groups/*", Bearer::required, {}, &nameBody(), groupNameRule},
      {"DELETE", "v1/groups/*", Bearer::required},
      {"DELETE", "v1/groups/*/members/*", Bearer::required},
      {"POST", "v1/groups/*/teams", Bearer::required, {}, &nameBody(), groupNameRule},
      {"POST", "v1/groups/*/teams/*/join", Bearer::required},
      {"GET", "v1/groups/*/teams/leaderboard", Bearer::required, {"period", "mode"}},
      {"GET", "v1/groups/*/teams/*/leaderboard", Bearer::required, {"period", "mode"}},
      {"GET", "v1/groups/*/recap", Bearer::required},
  };
  return table;
}

inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find(separator, at);
    parts.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

inline bool matches(const std::string& pattern, const std::vector<std::string>& segments) {
  const std::vector<std::string> wanted = split(pattern, '/');
  if (wanted.size() != segments.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] == "*" ? segments[i].empty() : wanted[i] != segments[i]) return false;
  }
  return true;
}

inline std::optional<WireBreach> checkQuery(const Route& route, const std::string& query) {
  std::vector<std::pair<std::string, std::string>> items;
  if (!query.empty()) {
    for (const std::string& pair : split(query, '&')) {
      const std::size_t equals = pair.find('=');
      items.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
    }
  }
  std::string expected;
  for (const std::string& name : route.query) expected += (expected.empty() ? "" : "&") + name + "=…";
  std::string sent;
  for (const auto& item : items) sent += (sent.empty() ? "" : "&") + item.first;
  if (items.size() != route.query.size()) {
    return breach(kRuleQuery, "the query must be " + (expected.empty() ? "empty" : expected) + ", not " +
                                  (sent.empty() ? "empty" : sent));
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& [name, value] = items[i];
    if (name != route.query[i]) return breach(kRuleQuery, "the query must be " + expected + ", not " + sent);
    const auto among = [&](std::initializer_list<const char*> allowed) {
      return std::any_of(allowed.begin(), allowed.end(), [&](const char* one) { return value == one; });
    };
    if ((name == "period" && !among({"daily", "season", "alltime"})) ||
        (name == "mode" && !among({"all", "classic", "raid"})) || (name == "code" && !isInviteCode(value)) ||
        value.empty()) {
      return breach(kRuleValues, "the query's " + name + " may not be \"" + value + "\"");
    }
  }
  return std::nullopt;
}

inline std::optional<WireBreach> checkBearer(Bearer rule, const std::map<std::string, std::string>& headers) {
  const auto found = headers.find("authorization");
  if (found == headers.end()) {
    if (rule == Bearer::required) return breach(kRuleBearer, "the route needs \"Authorization: Bearer <token>\"");
    return std::nullopt;
  }
  if (rule == Bearer::never) return breach(kRuleBearer, "the route takes no Authorization header");
  const std::string& value = found->second;
  const bool wellFormed = value.starts_with("Bearer ") && value.size() > 7 &&
                          value.find_first_of(" \t", 7) == std::string::npos;
  if (!wellFormed) return breach(kRuleBearer, "Authorization must be \"Bearer \" and the token, nothing else");
  return std::nullopt;
}

}  // namespace wire

// The first rule `request` breaks, or none (also for paths outside the API).
inline std::optional<WireBreach> checkWire(const WireRequest& request) {
  const std::string path = request.rawPath.starts_with("/") ? request.rawPath.substr(1) : request.rawPath;
  if (!path.starts_with("v1/")) return std::nullopt;
  const std::vector<std::string> segments = wire::split(path, '/');
  const wire::Route* route = nullptr;
  std::string methods;
  for (const wire::Route& row : wire::routes()) {
    if (!wire::matches(row.pattern, segments)) continue;
    if (row.method == request.method) {
      route = &row;
      break;
    }
    methods += (methods.empty() ? "" : " or ") + row.method;
  }
  if (!route) {
    if (methods.empty()) return std::nullopt;  // not a route of the API: the server's 404
    return wire::breach(kRuleMethod, path + " takes " + methods + ", not " + request.method);
  }
  if (auto broken = wire::checkBearer(route->bearer, request.headers)) return broken;
  if (auto broken = wire::checkQuery(*route, request.query)) return broken;

  const auto type = request.headers.find("content-type");
  if (!route->body) {
    if (!request.body.empty()) return wire::breach(kRuleBody, path + " takes no body");
    if (type != request.headers.end()) {
      return wire::breach(kRuleContentType, "a request without a body names no content type, not " + type->second);
    }
    return std::nullopt;
  }
  if (type == request.headers.end() || type->second != "application/json") {
    return wire::breach(kRuleContentType, "a JSON body goes with \"Content-Type: application/json\", not " +
                                              (type == request.headers.end() ? std::string("none") : type->second));
  }
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return wire::breach(kRuleBody, "the body must be a JSON object");
  if (auto broken = wire::checkShape(body, *route->body, "")) return broken;
  if (route->extra) return route->extra(body);
  return std::nullopt;
}

}  // namespace tarnwick::testing
