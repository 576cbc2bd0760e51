#include "progress/MissionCatalog.h"

#include <string>

#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

using Goal = Mission::Goal;

// How the target enters an objective text: in the short compact form, or
// as the share of one hand (target / 2) or of one vowel (target / 5),
// truncated and grouped in the locale.
enum class Share { compact, perHand, perVowel };

struct GoalText {
  Goal goal;
  std::string_view before;
  Share share;
  std::string_view after;
  std::optional<std::string_view> hint;
};

// The objective of each goal around its share of the target, and its hint;
// in the order of the goals.
constexpr GoalText kGoalTexts[] = {
    {Goal::attacks, "Land ", Share::compact, " attacks",
     {}},
    {Goal::letterAttacks, "Land ", Share::compact, " letter-key attacks",
     {}},
    {Goal::damage, "Deal ", Share::compact, " damage",
     {}},
    {Goal::keyboardAttacks, "Land ", Share::compact, " keyboard attacks",
     {}},
    {Goal::activeMinutes, "Fight through ", Share::compact, " active minutes",
     "A minute counts after 60 accepted attacks; idle time doesn’t count."},
    {Goal::vowels, "Land ", Share::compact, " vowel-key attacks",
     "Vowels: A E I O U."},
    {Goal::consonants, "Land ", Share::compact, " consonant-key attacks",
     {}},
    {Goal::spaces, "Land ", Share::compact, " Space attacks",
     {}},
    {Goal::digits, "Land ", Share::compact, " number-key attacks",
     {}},
    {Goal::punctuation, "Land ", Share::compact, " punctuation or symbol attacks",
     {}},
    {Goal::homeRow, "Land ", Share::compact, " home-row attacks",
     "A S D F G H J K L"},
    {Goal::upperRow, "Land ", Share::compact, " upper-row attacks",
     "Q W E R T Y U I O P"},
    {Goal::lowerRow, "Land ", Share::compact, " lower-row attacks",
     "Z X C V B N M"},
    {Goal::balancedHands, "Land ", Share::perHand, " attacks with each hand",
     "Left: Q W E R T A S D F G Z X C V B · Right: Y U I O P H J K L N M"},
    {Goal::balancedVowels, "Use each vowel ", Share::perVowel, " times",
     "Vowels: A E I O U."},
    {Goal::letterDamage, "Deal ", Share::compact, " damage using A–Z keys",
     {}},
    {Goal::vowelDamage, "Deal ", Share::compact, " damage using vowels",
     "Vowels: A E I O U."},
    {Goal::consonantDamage, "Deal ", Share::compact, " damage using consonants",
     {}},
};

using Family = MissionCatalog::Family;

constexpr MissionCatalog::Template kTemplates[] = {
    {"steady-assault", "Steady Assault", Family::workload, Goal::attacks, 3000, 15000, false},
    {"relentless", "Relentless Offensive", Family::workload, Goal::attacks, 5000, 25000, false},
    {"keyboard-crusade", "Keyboard Crusade", Family::workload, Goal::keyboardAttacks, 4000, 20000, false},
    {"long-watch", "The Long Watch", Family::workload, Goal::activeMinutes, 30, 150, false},
    {"letter-legion", "Letter Legion", Family::typing, Goal::letterAttacks, 2800, 14000, false},
    {"vowel-volley", "Vowel Volley", Family::typing, Goal::vowels, 800, 4000, false},
    {"consonant-crusher", "Consonant Crusher", Family::typing, Goal::consonants, 1800, 9000, false},
    {"space-knight", "Space Knight", Family::typing, Goal::spaces, 600, 3000, false},
    {"number-forge", "Number Forge", Family::typing, Goal::digits, 100, 500, false},
    {"rune-scribe", "Rune Scribe", Family::typing, Goal::punctuation, 150, 750, false},
    {"home-guard", "Home Guard", Family::typing, Goal::homeRow, 1000, 5000, false},
    {"high-ground", "High Ground", Family::typing, Goal::upperRow, 1000, 5000, false},
    {"deep-strike", "Deep Strike", Family::typing, Goal::lowerRow, 500, 2500, false},
    {"twin-blades", "Twin Blades", Family::typing, Goal::balancedHands, 2400, 12000, false},
    {"vowel-oath", "The Vowel Oath", Family::typing, Goal::balancedVowels, 150, 750, false},
    {"siege-breaker", "Siege Breaker", Family::damage, Goal::damage, 3000, 15000, true},
    {"titan-fall", "Titan Fall", Family::damage, Goal::damage, 4000, 20000, true},
    {"letter-storm", "Letter Storm", Family::damage, Goal::letterDamage, 2400, 12000, true},
    {"vowel-flare", "Vowel Flare", Family::damage, Goal::vowelDamage, 700, 3500, true},
    {"iron-chorus", "Iron Chorus", Family::damage, Goal::consonantDamage, 1600, 8000, true},
};

struct LegacyRow {
  std::string_view id;
  MissionCatalog::LegacyTargets targets;
};

constexpr LegacyRow kLegacyTargets[] = {
    {"steady-assault", {75000, 450000}},
    {"relentless", {100000, 600000}},
    {"keyboard-crusade", {70000, 420000}},
    {"long-watch", {360, 1800}},
    {"letter-legion", {50000, 300000}},
    {"vowel-volley", {22000, 132000}},
    {"consonant-crusher", {40000, 240000}},
    {"space-knight", {15000, 90000}},
    {"number-forge", {8000, 48000}},
    {"rune-scribe", {6000, 36000}},
    {"home-guard", {25000, 150000}},
    {"high-ground", {25000, 150000}},
    {"deep-strike", {15000, 90000}},
    {"twin-blades", {60000, 360000}},
    {"vowel-oath", {15000, 100000}},
    {"siege-breaker", {100000, 600000}},
    {"titan-fall", {125000, 750000}},
    {"letter-storm", {90000, 540000}},
    {"vowel-flare", {40000, 240000}},
    {"iron-chorus", {70000, 420000}},
};

constexpr std::size_t kGoalCount = std::size(kGoalTexts);
static_assert(kGoalCount == 18);
static_assert(std::size(kTemplates) == 20);
static_assert(std::size(kLegacyTargets) == 20);

constexpr bool goalTextsInGoalOrder() {
  for (std::size_t i = 0; i < kGoalCount; ++i)
    if (static_cast<std::size_t>(kGoalTexts[i].goal) != i) return false;
  return true;
}
static_assert(goalTextsInGoalOrder());

const GoalText& textOf(Goal goal) { return kGoalTexts[static_cast<std::size_t>(goal)]; }

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Whether the mission id ends with "-" followed by the template id.
bool endsWithTemplateID(std::string_view missionID, std::string_view templateID) {
  return missionID.size() > templateID.size() && endsWith(missionID, templateID) &&
         missionID[missionID.size() - templateID.size() - 1] == '-';
}

const MissionCatalog::Template* templateWithID(std::string_view id) {
  for (const auto& entry : kTemplates)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

std::span<const MissionCatalog::Template> MissionCatalog::templates() { return kTemplates; }

std::array<const MissionCatalog::Template*, 3> MissionCatalog::pick(std::int64_t rotationIndex) {
  std::array<const Template*, 3> picked{};
  const Family families[] = {Family::workload, Family::typing, Family::damage};
  for (std::size_t f = 0; f < 3; ++f) {
    const Template* pool[std::size(kTemplates)];
    std::int64_t n = 0;
    for (const auto& entry : kTemplates)
      if (entry.family == families[f]) pool[n++] = &entry;
    const std::int64_t position = ((rotationIndex % n) + n) % n;
    picked[f] = pool[position];
  }
  return picked;
}

std::optional<MissionCatalog::LegacyTargets> MissionCatalog::legacyTargets(std::string_view templateID) {
  for (const auto& row : kLegacyTargets)
    if (row.id == templateID) return row.targets;
  return std::nullopt;
}

const MissionCatalog::Template* MissionCatalog::templateForMissionID(std::string_view missionID) {
  for (const auto& entry : kTemplates)
    if (endsWithTemplateID(missionID, entry.id)) return &entry;
  if (endsWith(missionID, "-attacks")) return templateWithID("steady-assault");
  if (endsWith(missionID, "-letters")) return templateWithID("letter-legion");
  if (endsWith(missionID, "-damage")) return templateWithID("siege-breaker");
  return nullptr;
}

// ------------------------------------------------------------- goal texts

std::string Mission::objectiveText() const { return objectiveText(currentLocaleId()); }

std::string Mission::objectiveText(std::string_view localeId) const {
  const GoalText& text = textOf(goal);
  std::string share;
  switch (text.share) {
    case Share::compact:
      share = formatCompactNumber(static_cast<double>(target));
      break;
    case Share::perHand:
      share = formatGroupedInteger(target / 2, localeId);
      break;
    case Share::perVowel:
      share = formatGroupedInteger(target / 5, localeId);
      break;
  }
  std::string out;
  out.reserve(text.before.size() + share.size() + text.after.size());
  out.append(text.before).append(share).append(text.after);
  return out;
}

std::optional<std::string_view> Mission::hint() const { return textOf(goal).hint; }

}  // namespace tarnwick
