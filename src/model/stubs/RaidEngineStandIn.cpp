#include "model/stubs/RaidEngineStandIn.h"

#include <initializer_list>

namespace tarnwick::standin {

namespace {

constexpr EnumName<RoguelikeRun::Phase> kPhases[] = {
    {RoguelikeRun::Phase::choosingRealm, "choosingRealm"}, {RoguelikeRun::Phase::choosingFoe, "choosingFoe"},
    {RoguelikeRun::Phase::fighting, "fighting"},           {RoguelikeRun::Phase::looting, "looting"},
    {RoguelikeRun::Phase::dead, "dead"},                   {RoguelikeRun::Phase::cleared, "cleared"},
};

// The object without its null members: a null reads as an absent key and
// an absent key is never written back.
Json withoutNulls(const Json& in) {
  Json out = Json::object();
  for (auto it = in.begin(); it != in.end(); ++it)
    if (!it.value().is_null()) out[it.key()] = it.value();
  return out;
}

bool requirePresent(const Json& in, std::initializer_list<std::string_view> keys, JsonDecoder& d) {
  for (std::string_view key : keys) {
    Json ignored;
    if (!d.required(in, key, ignored)) return false;
  }
  return true;
}

template <class T>
T read(const Json& doc, const char* key, T fallback) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return fallback;
  auto decoded = decodeJsonValue<T>(*it);
  return decoded ? *decoded : fallback;
}

template <class T>
std::optional<T> readOptional(const Json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return std::nullopt;
  auto decoded = decodeJsonValue<T>(*it);
  if (!decoded) return std::nullopt;
  return *decoded;
}

}  // namespace

std::string_view runPhaseName(RoguelikeRun::Phase phase) { return enumToName<RoguelikeRun::Phase>(kPhases, phase); }

// ------------------------------------------------------------------ run

std::string RoguelikeRun::heroID() const { return read<std::string>(document, "heroID", ""); }

RoguelikeRun::Phase RoguelikeRun::phase() const {
  const std::string raw = read<std::string>(document, "phase", "dead");
  if (raw == "retired") return Phase::cleared;
  return enumFromName<Phase>(kPhases, raw).value_or(Phase::dead);
}

std::int64_t RoguelikeRun::level() const { return read<std::int64_t>(document, "level", 0); }
std::int64_t RoguelikeRun::wins() const { return read<std::int64_t>(document, "wins", 0); }
Date RoguelikeRun::startedAt() const { return read<Date>(document, "startedAt", Date{}); }
std::vector<std::string> RoguelikeRun::realmIDs() const { return read<std::vector<std::string>>(document, "realmIDs", {}); }
std::vector<std::string> RoguelikeRun::realmOffers() const {
  return read<std::vector<std::string>>(document, "realmOffers", {});
}
double RoguelikeRun::enemyHP() const { return read<double>(document, "enemyHP", 0); }
double RoguelikeRun::enemyMaxHP() const { return read<double>(document, "enemyMaxHP", 0); }
std::optional<FoeOffer> RoguelikeRun::foe() const { return readOptional<FoeOffer>(document, "foe"); }
std::vector<FoeOffer> RoguelikeRun::offers() const { return read<std::vector<FoeOffer>>(document, "offers", {}); }
std::optional<std::string> RoguelikeRun::petStored() const { return readOptional<std::string>(document, "petStored"); }
std::optional<RelicLedger> RoguelikeRun::heirloomLedger() const {
  return readOptional<RelicLedger>(document, "heirloomLedger");
}
void RoguelikeRun::setHeirloomLedger(const RelicLedger& ledger) { document["heirloomLedger"] = toJsonValue(ledger); }

void toJson(Json& out, const RoguelikeRun& run) { out = run.document; }

bool fromJson(const Json& in, RoguelikeRun& run, JsonDecoder& d) {
  if (!d.object(in)) return false;
  if (!requirePresent(in,
                      {"heroID", "length", "startedAt", "realmIDs", "realmOffers", "offeredRealmIDs", "phase",
                       "level", "xp", "offers", "offersMade", "enemyHP", "enemyMaxHP", "health", "idleSeconds",
                       "boons", "lootIDs", "news", "wins", "hits", "metNames", "lastStandUsed", "recentApps"},
                      d))
    return false;
  std::string text;
  std::int64_t integer = 0;
  double number = 0;
  Date date;
  RunLength length{};
  std::vector<std::string> ids;
  std::vector<FoeOffer> offers;
  std::optional<FoeOffer> foe;
  std::optional<RelicLedger> ledger;
  if (!(d.required(in, "heroID", text) && d.required(in, "length", length) && d.required(in, "startedAt", date) &&
        d.required(in, "realmIDs", ids) && d.required(in, "realmOffers", ids) && d.required(in, "phase", text) &&
        d.required(in, "level", integer) && d.required(in, "wins", integer) && d.required(in, "enemyHP", number) &&
        d.required(in, "enemyMaxHP", number) && d.required(in, "health", number) &&
        d.required(in, "offers", offers) && d.optional(in, "foe", foe) && d.optional(in, "heirloomLedger", ledger)))
    return false;
  run.document = withoutNulls(in);
  return true;
}

// --------------------------------------------------------------- legacy

Json RoguelikeLegacy::freshDocument() {
  Json doc = Json::object();
  doc["unlockedIDs"] = Json::array();
  doc["bestDepth"] = 0;
  doc["runs"] = 0;
  doc["foesSlain"] = 0;
  doc["offeredIDs"] = Json::array();
  return doc;
}

std::vector<std::string> RoguelikeLegacy::unlockedIDs() const {
  return read<std::vector<std::string>>(document, "unlockedIDs", {});
}
std::optional<std::map<std::string, int>> RoguelikeLegacy::relicRanks() const {
  return readOptional<std::map<std::string, int>>(document, "relicRanks");
}
std::vector<std::string> RoguelikeLegacy::petIDs() const { return read<std::vector<std::string>>(document, "petIDs", {}); }
std::optional<std::string> RoguelikeLegacy::petChoice() const { return readOptional<std::string>(document, "petChoice"); }

std::vector<RaidPet> RoguelikeLegacy::pets() const {
  std::vector<RaidPet> out;
  for (const auto& id : petIDs())
    if (auto pet = raidPetFromRawValue(id)) out.push_back(*pet);
  return out;
}

std::optional<RaidPet> RoguelikeLegacy::chosenPet() const {
  auto choice = petChoice();
  if (!choice) return std::nullopt;
  auto pet = raidPetFromRawValue(*choice);
  if (!pet) return std::nullopt;
  for (const auto& id : petIDs())
    if (id == *choice) return pet;
  return std::nullopt;
}

void toJson(Json& out, const RoguelikeLegacy& legacy) { out = legacy.document; }

bool fromJson(const Json& in, RoguelikeLegacy& legacy, JsonDecoder& d) {
  std::vector<std::string> ids;
  std::int64_t integer = 0;
  std::optional<std::map<std::string, int>> ranks;
  std::optional<std::vector<std::string>> petIDs;
  std::optional<std::string> petChoice;
  if (!(d.object(in) && d.required(in, "unlockedIDs", ids) && d.required(in, "bestDepth", integer) &&
        d.required(in, "runs", integer) && d.required(in, "foesSlain", integer) &&
        d.required(in, "offeredIDs", ids) && d.optional(in, "relicRanks", ranks) &&
        d.optional(in, "petIDs", petIDs) && d.optional(in, "petChoice", petChoice)))
    return false;
  legacy.document = withoutNulls(in);
  return true;
}

}  // namespace tarnwick::standin
