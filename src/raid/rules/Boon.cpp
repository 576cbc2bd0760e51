#include "raid/rules/Boon.h"

#include "heroes/RunTexts.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr EnumName<BoonKind> kKindNames[] = {
    {BoonKind::might, "might"}, {BoonKind::fury, "fury"}, {BoonKind::vigor, "vigor"},
    {BoonKind::patience, "patience"}, {BoonKind::grit, "grit"}, {BoonKind::flask, "flask"},
};

}  // namespace

std::string_view rawValue(BoonKind kind) { return enumToName<BoonKind>(kKindNames, kind); }

std::string_view titleName(BoonKind kind) {
  switch (kind) {
    case BoonKind::might: return "Might";
    case BoonKind::fury: return "Fury";
    case BoonKind::vigor: return "Vigor";
    case BoonKind::patience: return "Patience";
    case BoonKind::grit: return "Grit";
    case BoonKind::flask: return "Mending";
  }
  return "Might";
}

std::span<const EnumName<BoonKind>> jsonEnumNames(BoonKind) { return kKindNames; }

std::string Boon::title() const {
  return std::string(titleName(kind)) + " " + std::string(romanNumeral(rank));
}

std::vector<ItemEffect> Boon::effects() const {
  const double r = static_cast<double>(rank);
  switch (kind) {
    case BoonKind::might: return {ItemEffect::damageMultiplier(0.04 * r)};
    case BoonKind::fury: return {ItemEffect::critical(0.015 * r, 2)};
    case BoonKind::vigor: return {ItemEffect::maxHealth(8 * r)};
    case BoonKind::patience: return {ItemEffect::blowSlow(0.04 * r)};
    case BoonKind::grit: return {ItemEffect::blowResist(0.04 * r)};
    case BoonKind::flask: return {ItemEffect::maxHealth(4), ItemEffect::strokeRegen(4 * r)};
  }
  return {};
}

void toJson(Json& out, const Boon& boon) { JsonObjectBuilder(out).field("kind", boon.kind).field("rank", boon.rank); }

bool fromJson(const Json& in, Boon& boon, JsonDecoder& d) {
  return d.object(in) && d.required(in, "kind", boon.kind) && d.required(in, "rank", boon.rank);
}

}  // namespace tarnwick
