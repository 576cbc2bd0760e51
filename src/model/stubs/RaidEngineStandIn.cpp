#include "model/stubs/RaidEngineStandIn.h"


namespace tarnwick::standin {

namespace {

// The object without its null members: a null reads as an absent key and
// an absent key is never written back.
Json withoutNulls(const Json& in) {
  Json out = Json::object();
  for (auto it = in.begin(); it != in.end(); ++it)
    if (!it.value().is_null()) out[it.key()] = it.value();
  return out;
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
