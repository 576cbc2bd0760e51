#include "model/ModelRecords.h"

namespace tarnwick {

void toJson(Json& out, const BossDefeatNotice& n) {
  JsonObjectBuilder(out).field("level", n.level).field("name", n.name).field("gold", n.gold);
}

bool fromJson(const Json& in, BossDefeatNotice& n, JsonDecoder& d) {
  return d.object(in) && d.required(in, "level", n.level) && d.required(in, "name", n.name) &&
         d.required(in, "gold", n.gold);
}

std::string_view onboardingMilestoneName(OnboardingMilestone milestone) {
  switch (milestone) {
    case OnboardingMilestone::firstLaunch: return "firstLaunch";
    case OnboardingMilestone::permissionGranted: return "permissionGranted";
    case OnboardingMilestone::firstBackgroundKey: return "firstBackgroundKey";
    case OnboardingMilestone::firstKill: return "firstKill";
    case OnboardingMilestone::firstRunCompleted: return "firstRunCompleted";
  }
  return {};
}

bool OnboardingMetrics::record(OnboardingMilestone milestone, Date date) {
  return reached.emplace(std::string(onboardingMilestoneName(milestone)), date).second;
}

void toJson(Json& out, const OnboardingMetrics& m) { JsonObjectBuilder(out).field("reached", m.reached); }

bool fromJson(const Json& in, OnboardingMetrics& m, JsonDecoder& d) {
  return d.object(in) && d.required(in, "reached", m.reached);
}

}  // namespace tarnwick
