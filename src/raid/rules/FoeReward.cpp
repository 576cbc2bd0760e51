#include "raid/rules/FoeReward.h"

#include <string_view>

namespace tarnwick {

namespace {

constexpr std::string_view kWrongKeys = "Invalid number of keys found, expected one.";

}  // namespace

// The payload objects, found by the JSON coding through argument-dependent
// lookup. Keys beside the payload's own are ignored.

static void toJson(Json& out, const FoeReward::None&) { out = Json::object(); }
static bool fromJson(const Json& in, FoeReward::None&, JsonDecoder& d) { return d.object(in); }

static void toJson(Json& out, const FoeReward::BoonOnly& only) { JsonObjectBuilder(out).field("_0", only.boon); }
static bool fromJson(const Json& in, FoeReward::BoonOnly& only, JsonDecoder& d) {
  return d.object(in) && d.required(in, "_0", only.boon);
}

static void toJson(Json& out, const FoeReward::Loot& loot) { JsonObjectBuilder(out).field("tier", loot.tier); }
static bool fromJson(const Json& in, FoeReward::Loot& loot, JsonDecoder& d) {
  return d.object(in) && d.required(in, "tier", loot.tier);
}

static void toJson(Json& out, const FoeReward::LootAndBoon& both) {
  JsonObjectBuilder(out).field("tier", both.tier).field("boon", both.boon);
}
static bool fromJson(const Json& in, FoeReward::LootAndBoon& both, JsonDecoder& d) {
  return d.object(in) && d.required(in, "tier", both.tier) && d.required(in, "boon", both.boon);
}

std::optional<int> FoeReward::lootTier() const {
  if (const auto* loot = std::get_if<Loot>(&case_)) return loot->tier;
  if (const auto* both = std::get_if<LootAndBoon>(&case_)) return both->tier;
  return std::nullopt;
}

std::optional<Boon> FoeReward::grantedBoon() const {
  if (const auto* only = std::get_if<BoonOnly>(&case_)) return only->boon;
  if (const auto* both = std::get_if<LootAndBoon>(&case_)) return both->boon;
  return std::nullopt;
}

std::string tierName(int tier) {
  if (tier < 2) return "Common";
  if (tier == 2) return "Rare";
  return "Legendary";
}

std::string FoeReward::summary() const {
  switch (kind()) {
    case Kind::none:
      return "Experience only";
    case Kind::boon:
      return "Boon: " + std::get<BoonOnly>(case_).boon.title();
    case Kind::loot:
      return tierName(std::get<Loot>(case_).tier) + " gear";
    case Kind::lootAndBoon: {
      const auto& both = std::get<LootAndBoon>(case_);
      return tierName(both.tier) + " gear + " + both.boon.title();
    }
  }
  return {};
}

void toJson(Json& out, const FoeReward& reward) {
  static constexpr std::string_view kCaseNames[] = {"none", "boon", "loot", "lootAndBoon"};
  Json payload;
  std::visit([&payload](const auto& value) { toJson(payload, value); }, reward.value());
  out = Json::object();
  out[std::string(kCaseNames[static_cast<std::size_t>(reward.kind())])] = std::move(payload);
}

bool fromJson(const Json& in, FoeReward& reward, JsonDecoder& d) {
  if (!d.object(in)) return false;
  if (in.size() != 1) return d.fail(std::string(kWrongKeys));
  const auto entry = in.begin();
  const std::string& key = entry.key();
  const Json& payload = entry.value();
  if (key == "none") {
    FoeReward::None none;
    if (!d.member(payload, key, none)) return false;
    reward = FoeReward(none);
    return true;
  }
  if (key == "boon") {
    FoeReward::BoonOnly only;
    if (!d.member(payload, key, only)) return false;
    reward = FoeReward(only);
    return true;
  }
  if (key == "loot") {
    FoeReward::Loot loot;
    if (!d.member(payload, key, loot)) return false;
    reward = FoeReward(loot);
    return true;
  }
  if (key == "lootAndBoon") {
    FoeReward::LootAndBoon both;
    if (!d.member(payload, key, both)) return false;
    reward = FoeReward(both);
    return true;
  }
  return d.fail(std::string(kWrongKeys));
}

}  // namespace tarnwick
