#include "raid/rules/FoeSkill.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "heroes/RunTexts.h"
#include "raid/catalogue/Bestiary.h"
#include "support/NumberFormat.h"
#include "support/Random.h"

namespace tarnwick {

namespace {

using Kind = FoeSkillAffinity::Kind;

struct CaseText {
  std::string_view title;
  std::string_view icon;
};

constexpr CaseText kCaseTexts[] = {
    {"Brittle", "bolt.trianglebadge.exclamationmark"},
    {"Warded", "hand.raised.fill"},
    {"Armored", "shield.lefthalf.filled"},
    {"Regenerating", "arrow.triangle.2.circlepath"},
    {"Frenzied", "flame.fill"},
    {"Venomous", "drop.triangle.fill"},
    {"Evasive", "wind"},
    {"Hexing", "eye.trianglebadge.exclamationmark"},
    {"Ironhide", "shield.fill"},
    {"Relentless", "drop.fill"},
};

const CaseText& textsOf(FoeSkill::Case which) { return kCaseTexts[static_cast<std::size_t>(which)]; }

std::string integerText(int64_t value) { return std::to_string(value); }

}  // namespace

// ------------------------------------------------------------------- values

FoeSkillAffinity::Kind FoeSkill::kind() const noexcept {
  switch (case_) {
    case Case::brittle: return Kind::brittle;
    case Case::warded: return Kind::warded;
    case Case::armored: return Kind::armored;
    case Case::regenerating: return Kind::regenerating;
    case Case::frenzied: return Kind::frenzied;
    case Case::venomous: return Kind::venomous;
    case Case::evasive: return Kind::evasive;
    case Case::hexing: return Kind::hexing;
    case Case::ironhide: return Kind::ironhide;
    case Case::relentless: return Kind::relentless;
  }
  return Kind::armored;
}

std::string_view FoeSkill::title() const { return textsOf(case_).title; }

std::string_view FoeSkill::icon() const { return textsOf(case_).icon; }

std::string FoeSkill::summary(double ward) const {
  const double s = 1.0 - ward;
  // The shown percentage of a reducing factor r and of an increasing factor
  // a at strength s, one rounding step at a time as the fight applies them.
  const auto reduced = [s](double r) {
    const double loss = 1.0 - r;
    const double f = 1.0 - loss * s;
    return integerText(roundToInt64((1.0 - f) * 100.0));
  };
  const auto increased = [s](double a) {
    const double gain = a - 1.0;
    const double f = 1.0 + gain * s;
    return integerText(roundToInt64((f - 1.0) * 100.0));
  };
  const auto sharePercent = [](double share) { return formatOneDecimalCurrentLocale(share * 100.0) + "%"; };
  const std::string phrase = condition_ ? condition_->phrase() : std::string();

  switch (case_) {
    case Case::brittle:
      return "Takes +" + integerText(50) + "% from " + phrase + ", but \u2212" + reduced(0.95) +
             "% from everything else.";
    case Case::warded:
      return "Takes " + reduced(0.8) + "% less damage from " + phrase + ".";
    case Case::armored:
      return "Its armor takes " + reduced(0.85) + "% of every stroke.";
    case Case::regenerating:
      return "After " + integerText(60) + "s of silence, mends " + sharePercent(0.06 * s) +
             " of its health a minute, up to " + sharePercent(0.05 * s) + ".";
    case Case::frenzied:
      return "Below half health, its blows hurt " + increased(1.5) + "% more.";
    case Case::venomous:
      return "Strikes " + increased(1.3) + "% more often.";
    case Case::evasive:
      return "Strokes under " + formatDecimal(0.15, 3, currentNumberMarks()) + "s apart do " + reduced(0.85) +
             "% less damage.";
    case Case::hexing:
      return "Healing from attacks is reduced by " + reduced(0.75) + "%.";
    case Case::ironhide:
      return "Non-critical strokes do " + reduced(0.9) + "% less damage.";
    case Case::relentless:
      return "Its blows hurt " + increased(1.3) + "% more.";
  }
  return {};
}

// ------------------------------------------------------------------ dealing

std::span<const KeyCondition, 4> FoeSkill::wardedConditions() {
  static const std::array<KeyCondition, 4> conditions{
      KeyCondition::vowels(),
      KeyCondition::homeRow(),
      KeyCondition::topRow(),
      KeyCondition::keys({"Space"}),
  };
  return conditions;
}

std::span<const KeyCondition, 5> FoeSkill::brittleConditions() {
  static const std::array<KeyCondition, 5> conditions{
      KeyCondition::vowels(), KeyCondition::homeRow(), KeyCondition::topRow(), KeyCondition::bottomRow(),
      KeyCondition::consonants(),
  };
  return conditions;
}

int FoeSkill::count(int64_t level, FoeThreat threat) {
  const int64_t steps = (std::max<int64_t>(level, 1) - 1) / 40;
  const int64_t total = steps + 1 + (hasExtraSkill(threat) ? 1 : 0);
  return static_cast<int>(std::min<int64_t>(total, 3));
}

std::vector<FoeSkill> FoeSkill::skills(std::string_view name, int count) {
  std::vector<FoeSkill> dealt;
  if (count < 1) return dealt;

  // The seed follows the monster's first name, so a renamed monster keeps
  // its skills; what suits it is read from the name it has now.
  SplitMix64 generator(stableHash(Bestiary::originalName(name)));
  const auto& renames = Bestiary::nameChanges();
  const auto renamed = renames.find(name);
  const std::string_view current = renamed == renames.end() ? name : std::string_view(renamed->second);

  const std::vector<Kind> lists[] = {
      FoeSkillAffinity::nameKinds(current),
      FoeSkillAffinity::realmKinds(current),
      {Kind::frenzied, Kind::relentless},
      {FoeSkillAffinity::allKinds.begin(), FoeSkillAffinity::allKinds.end()},
  };
  std::vector<Kind> order;
  order.reserve(FoeSkillAffinity::allKinds.size());
  for (const auto& list : lists) {
    std::vector<Kind> fresh;
    for (const Kind kind : list)
      if (std::find(order.begin(), order.end(), kind) == order.end() &&
          std::find(fresh.begin(), fresh.end(), kind) == fresh.end())
        fresh.push_back(kind);
    shuffleFromBack(fresh, generator);
    order.insert(order.end(), fresh.begin(), fresh.end());
  }

  const auto holds = [&dealt](Case which) {
    return std::any_of(dealt.begin(), dealt.end(), [which](const FoeSkill& skill) { return skill.which() == which; });
  };
  const auto wanted = static_cast<std::size_t>(count);
  for (const Kind kind : order) {
    if (dealt.size() >= wanted) break;
    switch (kind) {
      case Kind::brittle: {
        // The condition is drawn even when the kind is skipped.
        const auto pick = generator.nextModulo(brittleConditions().size());
        if (!holds(Case::warded)) dealt.push_back(brittle(brittleConditions()[pick]));
        break;
      }
      case Kind::warded: {
        const auto pick = generator.nextModulo(wardedConditions().size());
        if (!holds(Case::brittle)) dealt.push_back(warded(wardedConditions()[pick]));
        break;
      }
      case Kind::armored: dealt.push_back(armored()); break;
      case Kind::regenerating: dealt.push_back(regenerating()); break;
      case Kind::frenzied: dealt.push_back(frenzied()); break;
      case Kind::venomous: dealt.push_back(venomous()); break;
      case Kind::evasive: dealt.push_back(evasive()); break;
      case Kind::hexing: dealt.push_back(hexing()); break;
      case Kind::ironhide: dealt.push_back(ironhide()); break;
      case Kind::relentless: dealt.push_back(relentless()); break;
    }
  }
  return dealt;
}

// ------------------------------------------------------------------- cache

struct FoeSkill::DealtKey {
  std::string name;
  int count = 0;

  friend bool operator==(const DealtKey&, const DealtKey&) = default;

  struct Hash {
    std::size_t operator()(const DealtKey& key) const noexcept {
      return std::hash<std::string>{}(key.name) * 31u + std::hash<int>{}(key.count);
    }
  };
};

const std::vector<FoeSkill>& FoeSkill::dealt(std::string_view name, int count) {
  // The fight asks on every stroke and every card redraw, so each name and
  // count is drawn once per process. The game asks from the main thread
  // only; the lock keeps a stray caller from corrupting the table, and the
  // map's nodes never move, so a returned list outlives the lock.
  static std::mutex lock;
  static std::unordered_map<DealtKey, std::vector<FoeSkill>, DealtKey::Hash> cache;

  DealtKey key{std::string(name), count};
  const std::lock_guard guard(lock);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(std::move(key), skills(name, count)).first;
  return found->second;
}

}  // namespace tarnwick
