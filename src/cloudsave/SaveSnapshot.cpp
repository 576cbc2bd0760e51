#include "cloudsave/SaveSnapshot.h"

#include <algorithm>
#include <utility>

#include "server/ServerDate.h"
#include "support/Base64.h"
#include "support/Hashing.h"

namespace tarnwick {

namespace {

// The preferences a snapshot carries. The game model writes them under the
// same names (its save, raid and bestiary keys); a test holds the two equal.
constexpr std::string_view kClassicKey = "Mirefold.savedGame.v1";
constexpr std::string_view kRunKey = "Mirefold.roguelike.run.v2";
constexpr std::string_view kLegacyKey = "Mirefold.roguelike.legacy.v1";
constexpr std::string_view kLegacyConcludedKey = "Mirefold.roguelike.legacy.v1.concluded";
constexpr std::string_view kBestiaryKey = "Mirefold.creatureBestiary.v1";
constexpr std::string_view kModeKey = "Mirefold.mode";

// Bytes only when stored as bytes: a string of the same text is not the game's save.
std::optional<SaveSnapshot::Bytes> storedBytes(const PreferencesStore& store, std::string_view key) {
  const std::optional<PrefValue> value = store.object(key);
  if (!value) return std::nullopt;
  if (const auto* bytes = value->getIf<PrefValue::Data>()) return *bytes;
  return std::nullopt;
}

std::optional<std::string> base64Text(const std::optional<SaveSnapshot::Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return base64Encode(*bytes);
}

bool readBytes(const Json& in, std::string_view key, std::optional<SaveSnapshot::Bytes>& out, JsonDecoder& d) {
  std::optional<std::string> text;
  if (!d.optional(in, key, text)) return false;
  if (!text) return true;
  out = base64DecodeStrict(*text);
  if (!out) return d.fail(std::string(key) + ": not standard Base64");
  return true;
}

Json sortedKeys(const Json& value) {
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& element : value) out.push_back(sortedKeys(element));
    return out;
  }
  if (!value.is_object()) return value;
  std::vector<const std::string*> keys;
  keys.reserve(value.size());
  for (auto it = value.begin(); it != value.end(); ++it) keys.push_back(&it.key());
  std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  Json out = Json::object();
  for (const std::string* key : keys) out[*key] = sortedKeys(value.at(*key));
  return out;
}

}  // namespace

SaveSnapshot SaveSnapshot::capture(const PreferencesStore* defaults) {
  SaveSnapshot snapshot;
  if (!defaults) return snapshot;
  snapshot.classic = storedBytes(*defaults, kClassicKey);
  snapshot.run = storedBytes(*defaults, kRunKey);
  snapshot.legacy = storedBytes(*defaults, kLegacyKey);
  if (const std::optional<PrefValue> concluded = defaults->object(kLegacyConcludedKey)) {
    snapshot.legacyConcluded = concluded->doubleValue();
  }
  snapshot.bestiary = storedBytes(*defaults, kBestiaryKey);
  if (const std::optional<PrefValue> mode = defaults->object(kModeKey)) snapshot.mode = mode->stringValue();
  return snapshot;
}

void toJson(Json& out, const SaveSnapshot& s) {
  JsonObjectBuilder(out)
      .field("schema", s.schema)
      .optional("classic", base64Text(s.classic))
      .optional("run", base64Text(s.run))
      .optional("legacy", base64Text(s.legacy))
      .optional("legacyConcluded", s.legacyConcluded)
      .optional("bestiary", base64Text(s.bestiary))
      .optional("mode", s.mode);
}

bool fromJson(const Json& in, SaveSnapshot& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "schema", s.schema) && readBytes(in, "classic", s.classic, d) &&
         readBytes(in, "run", s.run, d) && readBytes(in, "legacy", s.legacy, d) &&
         d.optional(in, "legacyConcluded", s.legacyConcluded) && readBytes(in, "bestiary", s.bestiary, d) &&
         d.optional(in, "mode", s.mode);
}

std::optional<std::string> canonicalJsonText(const Json& value) {
  auto text = serializeJson(sortedKeys(value));
  if (!text) return std::nullopt;
  return std::move(text).value();
}

std::optional<std::string> SaveSnapshot::canonicalText() const {
  Json json;
  toJson(json, *this);
  return canonicalJsonText(json);
}

std::optional<std::string> SaveSnapshot::fingerprint(std::string_view payload) {
  auto snapshot = decodeJsonText<SaveSnapshot>(payload);
  if (!snapshot) return std::nullopt;
  const std::optional<std::string> text = snapshot->canonicalText();
  if (!text) return std::nullopt;
  auto digest = sha256(*text);
  if (!digest) return std::nullopt;
  std::string joined;
  for (const std::string& pair : hexDigits(*digest)) joined += pair;
  return joined;
}

std::optional<std::string> SaveSnapshot::fingerprint(std::span<const std::uint8_t> payload) {
  return fingerprint(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
}

// ------------------------------------------------------------ summary

std::array<std::int64_t, 3> SaveSnapshotSummary::progressKey() const {
  return {classic.bossLevel, raid ? raid->heirlooms : -1, classic.gold};
}

bool SaveSnapshotSummary::isFurther(const SaveSnapshotSummary& other) const {
  const auto mine = progressKey();
  const auto theirs = other.progressKey();
  if (mine != theirs) return mine > theirs;
  return updatedAt > other.updatedAt;
}

void toJson(Json& out, const SaveSnapshotSummary::Classic& c) {
  JsonObjectBuilder(out)
      .field("bossLevel", c.bossLevel)
      .field("bossName", c.bossName)
      .optional("creatureID", c.creatureID)
      .field("gold", c.gold)
      .optional("heroID", c.heroID);
}

bool fromJson(const Json& in, SaveSnapshotSummary::Classic& c, JsonDecoder& d) {
  return d.object(in) && d.required(in, "bossLevel", c.bossLevel) && d.required(in, "bossName", c.bossName) &&
         d.optional(in, "creatureID", c.creatureID) && d.required(in, "gold", c.gold) &&
         d.optional(in, "heroID", c.heroID);
}

void toJson(Json& out, const SaveSnapshotSummary::Raid& r) {
  JsonObjectBuilder(out)
      .field("heroClass", r.heroClass)
      .field("realm", r.realm)
      .optional("foeName", r.foeName)
      .field("heirlooms", r.heirlooms);
}

bool fromJson(const Json& in, SaveSnapshotSummary::Raid& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "heroClass", r.heroClass) && d.required(in, "realm", r.realm) &&
         d.optional(in, "foeName", r.foeName) && d.required(in, "heirlooms", r.heirlooms);
}

void toJson(Json& out, const SaveSnapshotSummary& s) {
  JsonObjectBuilder(out)
      .field("classic", s.classic)
      .optional("raid", s.raid)
      .field("updatedAt", formatServerDate(s.updatedAt));
}

bool fromJson(const Json& in, SaveSnapshotSummary& s, JsonDecoder& d) {
  std::string date;
  if (!(d.object(in) && d.required(in, "classic", s.classic) && d.optional(in, "raid", s.raid) &&
        d.required(in, "updatedAt", date))) {
    return false;
  }
  const std::optional<Date> at = parseServerDate(date);
  if (!at) return d.fail("date");
  s.updatedAt = *at;
  return true;
}

}  // namespace tarnwick
