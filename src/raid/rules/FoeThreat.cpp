#include "raid/rules/FoeThreat.h"

#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr EnumName<FoeThreat> kThreatNames[] = {
    {FoeThreat::standard, "standard"},
    {FoeThreat::elite, "elite"},
    {FoeThreat::challenge, "challenge"},
    {FoeThreat::guardian, "guardian"},
};

}  // namespace

std::string_view rawValue(FoeThreat threat) { return enumToName<FoeThreat>(kThreatNames, threat); }

std::optional<FoeThreat> foeThreatFromRawValue(std::string_view raw) {
  return enumFromName<FoeThreat>(kThreatNames, raw);
}

std::span<const EnumName<FoeThreat>> jsonEnumNames(FoeThreat) { return kThreatNames; }

std::string summary(FoeThreat threat) {
  switch (threat) {
    case FoeThreat::standard:
      return "A fair fight for this stage of the dungeon.";
    case FoeThreat::elite: {
      // The elite's extra health, in whole percent.
      const int64_t extra = roundToInt64((healthFactor(FoeThreat::elite) - 1.0) * 100.0);
      return "Tougher than a fair foe of its level: " + std::to_string(extra) +
             "% more health and one more skill. Adds a boon to its drop.";
    }
    case FoeThreat::challenge:
      return "Well above the fair foe. Slow and dangerous, richly rewarded.";
    case FoeThreat::guardian:
      return "The last fight of a realm: beat it to move on.";
  }
  return {};
}

double healthFactor(FoeThreat threat) {
  switch (threat) {
    case FoeThreat::standard: return 1.0;
    case FoeThreat::elite: return 1.4;
    case FoeThreat::challenge: return 0.65;
    case FoeThreat::guardian: return 1.0;
  }
  return 1.0;
}

int experienceBase(FoeThreat threat) {
  switch (threat) {
    case FoeThreat::standard: return 600;
    case FoeThreat::elite: return 900;
    case FoeThreat::challenge:
    case FoeThreat::guardian: return 1300;
  }
  return 600;
}

bool hasExtraSkill(FoeThreat threat) { return threat == FoeThreat::elite || threat == FoeThreat::guardian; }

}  // namespace tarnwick
