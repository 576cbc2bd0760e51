#include "social/WorldEventSnapshot.h"

#include <limits>
#include <utility>

#include "raid/engine/RaidDifficulty.h"
#include "server/ServerDate.h"

namespace tarnwick {

namespace {

// Reads one object's keys by hand so that a value of the wrong JSON type
// fails rather than converting (a number for a flag, a float for the seed).
class StrictReader {
 public:
  explicit StrictReader(const Json& object) : object_(object) {}

  bool failed() const { return error_.has_value(); }
  DecodeError error() const { return *error_; }

  // Present and not null.
  const Json* find(std::string_view key) const {
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  const Json* need(std::string_view key) {
    const Json* value = find(key);
    if (!value) fail(key, "missing required key");
    return value;
  }

  void string(std::string_view key, std::string& out) {
    if (const Json* v = need(key)) read(key, *v, out);
  }
  void optionalString(std::string_view key, std::optional<std::string>& out) {
    if (const Json* v = find(key)) read(key, *v, out.emplace());
  }
  void number(std::string_view key, double& out) {
    const Json* v = need(key);
    if (!v) return;
    if (!v->is_number()) return fail(key, "expected a number");
    out = v->get<double>();
  }
  void flag(std::string_view key, bool& out) {
    const Json* v = need(key);
    if (!v) return;
    if (!v->is_boolean()) return fail(key, "expected a Boolean");
    out = v->get<bool>();
  }
  void integer(std::string_view key, std::int64_t& out) {
    const Json* v = need(key);
    if (!v) return;
    if (v->is_number_unsigned()) {
      if (v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return fail(key, "integer out of range");
      out = static_cast<std::int64_t>(v->get<std::uint64_t>());
    } else if (v->is_number_integer()) {
      out = v->get<std::int64_t>();
    } else {
      fail(key, "expected an integer");
    }
  }
  void date(std::string_view key, Date& out) {
    if (const Json* v = need(key)) readDate(key, *v, out);
  }
  void optionalDate(std::string_view key, std::optional<Date>& out) {
    if (const Json* v = find(key)) readDate(key, *v, out.emplace());
  }

  void fail(std::string_view key, std::string message) {
    if (!error_) error_ = DecodeError{std::string(key), std::move(message)};
  }

 private:
  void read(std::string_view key, const Json& v, std::string& out) {
    if (!v.is_string()) return fail(key, "expected a string");
    out = v.get<std::string>();
  }
  void readDate(std::string_view key, const Json& v, Date& out) {
    if (!v.is_string()) return fail(key, "expected a date string");
    const std::string& text = v.get_ref<const std::string&>();
    const std::optional<Date> date = parseServerDate(text);
    if (!date) return fail(key, "Bad date " + text);
    out = *date;
  }

  const Json& object_;
  std::optional<DecodeError> error_;
};

}  // namespace

const WorldEventSnapshot::Member* WorldEventSnapshot::me() const {
  for (const Member& member : members)
    if (member.isMe) return &member;
  return nullptr;
}

bool WorldEventSnapshot::hasRoom() const {
  return me() != nullptr || static_cast<std::int64_t>(members.size()) < partySize;
}

const std::vector<std::string>& WorldEventSnapshot::bossRoster() {
  static const std::vector<std::string> roster = [] {
    std::vector<std::string> names;
    for (const RaidDifficulty& rank : RaidDifficulty::all())
      for (std::string& name : rank.dungeonBossNames()) names.push_back(std::move(name));
    return names;
  }();
  return roster;
}

std::string WorldEventSnapshot::bossName(std::int64_t seed, std::span<const std::string> roster) {
  if (roster.empty()) return "World Event";
  // The magnitude as unsigned, so that the most negative seed has one too.
  const std::uint64_t magnitude =
      seed < 0 ? 0 - static_cast<std::uint64_t>(seed) : static_cast<std::uint64_t>(seed);
  return roster[magnitude % roster.size()];
}

std::string WorldEventSnapshot::bossName() const { return bossName(seed, bossRoster()); }

Result<WorldEventSnapshot, DecodeError> decodeWorldEventSnapshot(std::string_view body) {
  auto parsed = parseJson(body);
  if (!parsed) return fail(parsed.error());
  const Json& json = *parsed;
  if (!json.is_object()) return fail(DecodeError{"", "expected an object"});

  WorldEventSnapshot event;
  StrictReader reader(json);
  reader.string("id", event.id);
  reader.string("groupId", event.groupId);
  reader.integer("seed", event.seed);
  reader.date("endsAt", event.endsAt);
  reader.number("maxHealth", event.maxHealth);
  reader.number("dealt", event.dealt);
  reader.optionalDate("partyLastStroke", event.partyLastStroke);
  reader.optionalDate("killedAt", event.killedAt);
  reader.flag("expired", event.expired);
  reader.integer("partySize", event.partySize);
  if (const Json* members = reader.need("members")) {
    if (!members->is_array()) reader.fail("members", "expected an array");
    else {
      for (std::size_t i = 0; i < members->size() && !reader.failed(); ++i) {
        const Json& entry = (*members)[i];
        if (!entry.is_object()) {
          reader.fail("members[" + std::to_string(i) + "]", "expected an object");
          break;
        }
        StrictReader inner(entry);
        WorldEventSnapshot::Member& member = event.members.emplace_back();
        inner.string("name", member.name);
        inner.optionalString("hero", member.hero);
        inner.number("contribution", member.contribution);
        inner.flag("fallen", member.fallen);
        inner.flag("isMe", member.isMe);
        if (inner.failed()) {
          const DecodeError error = inner.error();
          reader.fail("members[" + std::to_string(i) + "]." + error.path, error.message);
        }
      }
    }
  }
  if (reader.failed()) return fail(reader.error());
  return event;
}

}  // namespace tarnwick
