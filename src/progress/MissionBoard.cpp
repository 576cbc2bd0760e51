#include "progress/MissionBoard.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "progress/MissionCatalog.h"
#include "support/Saturating.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

using Goal = Mission::Goal;

constexpr double kDay = 86400.0;
constexpr double kWeek = 7 * kDay;
constexpr double kMinDamageFactor = 7.0;
constexpr double kMaxDamageFactor = 8005.0;
constexpr double kMaxAttackDamage = 1e9;
constexpr std::int64_t kMaxLevel = 99;

// What a key label is, for the goals that look at it.
struct KeyFacts {
  std::string_view label;  // empty for a pointer stroke
  bool letter = false;     // one character whose first scalar is A ... Z
  bool vowel = false;      // exactly "A", "E", "I", "O" or "U"
  bool consonant = false;
  bool keyboard = false;   // any label at all
  bool digit = false;      // exactly one of "0" ... "9"
  bool punctuation = false;  // one character of punctuation and symbol scalars only
};

bool isOneCharacter(std::string_view label) {
  if (label.empty()) return false;
  if (label.size() == 1) return true;
  // Most labels are ASCII key names ("Space", "Return"): there every byte is
  // a cluster of its own but CR LF, so the segmenter is needed only beyond it.
  if (std::all_of(label.begin(), label.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return label == "\r\n";
  return graphemeCount(label) == 1;
}

// Every scalar is punctuation (P*) or a symbol (S*); ill-formed UTF-8 is not.
bool onlyPunctuationOrSymbols(std::string_view label) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(label.data());
  const auto length = static_cast<int32_t>(label.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
    if ((U_GET_GC_MASK(c) & (U_GC_P_MASK | U_GC_S_MASK)) == 0) return false;
  }
  return length > 0;
}

KeyFacts classify(std::string_view label) {
  KeyFacts key;
  key.label = label;
  key.keyboard = !label.empty();
  if (label.empty()) return key;
  const char first = label.front();
  const bool oneCharacter = isOneCharacter(label);
  key.letter = first >= 'A' && first <= 'Z' && oneCharacter;
  key.vowel = label.size() == 1 && std::string_view("AEIOU").find(first) != std::string_view::npos;
  key.consonant = key.letter && !key.vowel;
  key.digit = label.size() == 1 && first >= '0' && first <= '9';
  key.punctuation = oneCharacter && onlyPunctuationOrSymbols(label);
  return key;
}

bool rowHolds(std::string_view row, const KeyFacts& key) {
  return key.letter && row.find(key.label) != std::string_view::npos;
}

// The hand bucket of a key, or none.
std::optional<std::string_view> handOf(std::string_view label) {
  if (label.size() != 1) return std::nullopt;
  if (std::string_view("QWERTASDFGZXCVB").find(label.front()) != std::string_view::npos) return "left";
  if (std::string_view("YUIOPHJKLNM").find(label.front()) != std::string_view::npos) return "right";
  return std::nullopt;
}

// A whole number of seconds, truncated toward zero and kept in range.
std::int64_t wholeSeconds(double seconds) {
  constexpr double limit = 9.2e18;
  if (!std::isfinite(seconds)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(seconds, -limit, limit)));
}

std::int64_t periodReward(MissionPeriodKind kind, std::int64_t level) {
  const std::int64_t clamped = level >= 1 ? std::min(level, kMaxLevel) : 1;
  if (kind == MissionPeriodKind::weekly) return 5 * std::max<std::int64_t>(clamped, 4);
  return clamped < 3 ? 5 : 2 * clamped;
}

double damageFactor(double damage) {
  if (!std::isfinite(damage)) return kMinDamageFactor;
  return std::clamp(damage, kMinDamageFactor, kMaxDamageFactor);
}

DateInterval fallbackInterval(MissionPeriodKind kind, Date date) {
  const double span = kind == MissionPeriodKind::weekly ? kWeek : kDay;
  const double seconds = std::isfinite(date.secondsSinceReference) ? date.secondsSinceReference : 0;
  const double start = std::floor(seconds / span) * span;
  return DateInterval{Date{start}, Date{start + span}};
}

std::int64_t bucketCount(const std::optional<std::map<std::string, std::int64_t>>& counts,
                         const std::string& bucket) {
  if (!counts) return 0;
  const auto found = counts->find(bucket);
  return found == counts->end() ? 0 : found->second;
}

}  // namespace

// ------------------------------------------------------------ generation

MissionPeriod MissionPeriod::generate(MissionPeriodKind kind, std::int64_t level, Date date,
                                      const LocalCalendar& calendar, double damage) {
  const bool weekly = kind == MissionPeriodKind::weekly;
  std::optional<DateInterval> interval =
      weekly ? calendar.isoWeekInterval(date) : calendar.dayInterval(date);
  std::optional<std::int64_t> ordinal;
  if (interval) ordinal = calendar.dayOrdinalInEra(interval->start);
  if (!interval || !ordinal) {
    interval = fallbackInterval(kind, date);
    ordinal = 0;
  }
  const std::int64_t rotationIndex = weekly ? *ordinal / 7 : *ordinal;

  const std::string prefix = std::string(weekly ? "w" : "d") + "-" +
                             std::to_string(wholeSeconds(interval->start.unixSeconds()));
  const std::int64_t reward = periodReward(kind, level);
  const double factor = damageFactor(damage);

  MissionPeriod period;
  period.startsAt = interval->start;
  period.expiresAt = interval->end;
  for (const MissionCatalog::Template* entry : MissionCatalog::pick(rotationIndex)) {
    Mission mission;
    mission.id = prefix + "-" + std::string(entry->id);
    mission.goal = entry->goal;
    mission.target = entry->target(weekly);
    if (entry->scalesDamage)
      mission.target = static_cast<std::int64_t>(std::ceil(static_cast<double>(mission.target) * factor));
    mission.reward = reward;
    mission.name = std::string(entry->name);
    period.missions.push_back(std::move(mission));
  }
  return period;
}

// ------------------------------------------------------------ rebalancing

void MissionPeriod::rebalance(MissionPeriodKind kind) {
  const bool weekly = kind == MissionPeriodKind::weekly;
  for (Mission& mission : missions) {
    const MissionCatalog::Template* entry = MissionCatalog::templateForMissionID(mission.id);
    if (!entry) continue;
    const auto earlier = MissionCatalog::legacyTargets(entry->id);
    if (!earlier) continue;
    double target = static_cast<double>(entry->target(weekly));
    // A damage mission keeps the damage factor it was made with.
    if (entry->scalesDamage)
      target = std::ceil(target * static_cast<double>(mission.target) /
                         static_cast<double>(earlier->target(weekly)));
    target = std::max(target, 1.0);
    if (!(target < static_cast<double>(mission.target))) continue;

    const auto lowered = static_cast<std::int64_t>(target);
    mission.target = lowered;
    mission.progress = std::min(mission.progress, lowered);
    const bool hands = mission.goal == Goal::balancedHands;
    if ((hands || mission.goal == Goal::balancedVowels) && balancedCounts) {
      const std::int64_t cap = lowered / (hands ? 2 : 5);
      std::int64_t sum = 0;
      for (auto& [bucket, count] : *balancedCounts) {
        count = std::min(count, cap);
        sum = saturatingAdd(sum, count);
      }
      mission.progress = std::min(sum, lowered);
    }
  }
}

// ------------------------------------------------------------ recording

bool MissionPeriod::recordAttack(std::optional<std::string_view> keyLabel, Date date, double damage) {
  if (!contains(date) || missions.empty()) return false;
  // Attacks come all day: the board is edited in place, and the change is
  // noted field by field so that an unchanged board tells nobody.
  bool changed = false;
  const std::optional<Date> minuteStartBefore = activeMinuteStart;
  const std::optional<std::int64_t> minuteAttacksBefore = activeMinuteAttacks;
  const KeyFacts key = classify(keyLabel.value_or(std::string_view{}));
  const double dealt = std::isfinite(damage) ? std::clamp(damage, 0.0, kMaxAttackDamage) : 0.0;

  // The whole damage points of this attack, with the carried fraction; taken
  // once, by the first damage mission that counts the attack.
  std::optional<std::int64_t> wholeDamage;
  const auto takeWholeDamage = [&]() -> std::int64_t {
    if (!wholeDamage) {
      const double carried = damageRemainder >= 0 && damageRemainder < 1 ? damageRemainder : 0.0;
      const double total = carried + dealt;
      const double whole = std::floor(total);
      const double remainderBefore = damageRemainder;
      damageRemainder = total - whole;
      if (!(damageRemainder == remainderBefore)) changed = true;
      wholeDamage = static_cast<std::int64_t>(whole);
    }
    return *wholeDamage;
  };

  // One clock minute counts once, on its 60th accepted attack; a minute
  // behind the one being counted (the clock went back) adds nothing.
  const auto activeMinute = [&]() -> std::int64_t {
    const Date minute = Date::fromUnix(std::floor(date.unixSeconds() / 60.0) * 60.0);
    if (!activeMinuteStart || minute > *activeMinuteStart) {
      activeMinuteStart = minute;
      activeMinuteAttacks = 0;
    }
    if (minute != *activeMinuteStart) return 0;
    if (!activeMinuteAttacks) {
      activeMinuteAttacks = 1;
      return 0;
    }
    if (*activeMinuteAttacks <= 59) {
      ++*activeMinuteAttacks;
      return *activeMinuteAttacks == 60 ? 1 : 0;
    }
    return 0;
  };

  // Evenness: a bucket stops counting once it holds its share of the target.
  const auto balanced = [&](const Mission& mission) -> std::int64_t {
    const bool hands = mission.goal == Goal::balancedHands;
    std::optional<std::string_view> bucket;
    if (hands) {
      bucket = handOf(key.label);
    } else if (key.vowel) {
      bucket = key.label;
    }
    if (!bucket) return 0;
    const std::int64_t cap = mission.target / (hands ? 2 : 5);
    if (!balancedCounts) changed = true;
    auto& counts = balancedCounts ? *balancedCounts : balancedCounts.emplace();
    const auto [entry, inserted] = counts.try_emplace(std::string(*bucket), 0);
    std::int64_t& count = entry->second;
    const std::int64_t countBefore = count;
    count = count < cap ? count + 1 : cap;
    if (inserted || count != countBefore) changed = true;
    std::int64_t sum = 0;
    for (const auto& [name, value] : counts) sum = saturatingAdd(sum, value);
    return saturatingSubtract(sum, mission.progress);
  };

  for (Mission& mission : missions) {
    if (mission.claimed) continue;
    std::int64_t step = 0;
    switch (mission.goal) {
      case Goal::attacks:
        step = 1;
        break;
      case Goal::letterAttacks:
        step = key.letter ? 1 : 0;
        break;
      case Goal::keyboardAttacks:
        step = key.keyboard ? 1 : 0;
        break;
      case Goal::vowels:
        step = key.vowel ? 1 : 0;
        break;
      case Goal::consonants:
        step = key.consonant ? 1 : 0;
        break;
      case Goal::spaces:
        step = key.label == "Space" ? 1 : 0;
        break;
      case Goal::digits:
        step = key.digit ? 1 : 0;
        break;
      case Goal::punctuation:
        step = key.punctuation ? 1 : 0;
        break;
      case Goal::homeRow:
        step = rowHolds("ASDFGHJKL", key) ? 1 : 0;
        break;
      case Goal::upperRow:
        step = rowHolds("QWERTYUIOP", key) ? 1 : 0;
        break;
      case Goal::lowerRow:
        step = rowHolds("ZXCVBNM", key) ? 1 : 0;
        break;
      case Goal::damage:
        step = takeWholeDamage();
        break;
      case Goal::letterDamage:
        step = key.letter ? takeWholeDamage() : 0;
        break;
      case Goal::vowelDamage:
        step = key.vowel ? takeWholeDamage() : 0;
        break;
      case Goal::consonantDamage:
        step = key.consonant ? takeWholeDamage() : 0;
        break;
      case Goal::activeMinutes:
        step = activeMinute();
        break;
      case Goal::balancedHands:
      case Goal::balancedVowels:
        step = balanced(mission);
        break;
    }
    const std::int64_t progressBefore = mission.progress;
    mission.progress = std::min(saturatingAdd(mission.progress, step), mission.target);
    if (mission.progress != progressBefore) changed = true;
  }
  return changed || activeMinuteStart != minuteStartBefore || activeMinuteAttacks != minuteAttacksBefore;
}

// ------------------------------------------------------------ claims and texts

std::optional<std::int64_t> MissionPeriod::claim(std::string_view missionID) {
  const auto found = std::find_if(missions.begin(), missions.end(),
                                  [&](const Mission& mission) { return mission.id == missionID; });
  if (found == missions.end() || !found->isReady()) return std::nullopt;
  found->claimed = true;
  return found->reward;
}

std::optional<std::string> MissionPeriod::balanceSummary(const Mission& mission) const {
  return balanceSummary(mission, currentLocaleId());
}

std::optional<std::string> MissionPeriod::balanceSummary(const Mission& mission,
                                                         std::string_view localeId) const {
  const auto count = [&](const char* bucket) {
    return formatGroupedInteger(bucketCount(balancedCounts, bucket), localeId);
  };
  if (mission.goal == Goal::balancedHands) return "Left: " + count("left") + " · Right: " + count("right");
  if (mission.goal != Goal::balancedVowels) return std::nullopt;
  std::string out;
  for (const char* vowel : {"A", "E", "I", "O", "U"}) {
    if (!out.empty()) out += " · ";
    out += std::string(vowel) + ": " + count(vowel);
  }
  return out;
}

int MissionPeriod::readyCount() const {
  return static_cast<int>(std::count_if(missions.begin(), missions.end(),
                                        [](const Mission& mission) { return mission.isReady(); }));
}

void toJson(Json& out, const MissionPeriod& p) {
  JsonObjectBuilder(out)
      .field("startsAt", p.startsAt)
      .field("expiresAt", p.expiresAt)
      .field("missions", p.missions)
      .field("damageRemainder", p.damageRemainder)
      .optional("balancedCounts", p.balancedCounts)
      .optional("activeMinuteStart", p.activeMinuteStart)
      .optional("activeMinuteAttacks", p.activeMinuteAttacks);
}

bool fromJson(const Json& in, MissionPeriod& p, JsonDecoder& d) {
  return d.object(in) && d.required(in, "startsAt", p.startsAt) &&
         d.required(in, "expiresAt", p.expiresAt) && d.required(in, "missions", p.missions) &&
         d.required(in, "damageRemainder", p.damageRemainder) &&
         d.optional(in, "balancedCounts", p.balancedCounts) &&
         d.optional(in, "activeMinuteStart", p.activeMinuteStart) &&
         d.optional(in, "activeMinuteAttacks", p.activeMinuteAttacks);
}

// ------------------------------------------------------------ the board

Json MissionClaim::eventProperties() const {
  Json properties = Json::object();
  if (reward) properties["reward"] = *reward;
  return properties;
}

MissionBoard MissionBoard::generate(std::int64_t level, Date now, const LocalCalendar& calendar,
                                    double damage) {
  MissionBoard board;
  board.balanceVersion = kCurrentBalance;
  board.daily = MissionPeriod::generate(MissionPeriodKind::daily, level, now, calendar, damage);
  board.weekly = MissionPeriod::generate(MissionPeriodKind::weekly, level, now, calendar, damage);
  return board;
}

bool MissionBoard::bringUpToDate(Date now, std::int64_t level, const LocalCalendar& calendar,
                                 double damage) {
  bool changed = false;
  if (balanceVersion != kCurrentBalance) {
    daily.rebalance(MissionPeriodKind::daily);
    weekly.rebalance(MissionPeriodKind::weekly);
    balanceVersion = kCurrentBalance;
    changed = true;
  }
  if (now >= daily.expiresAt) {
    daily = MissionPeriod::generate(MissionPeriodKind::daily, level, now, calendar, damage);
    changed = true;
  }
  if (now >= weekly.expiresAt) {
    weekly = MissionPeriod::generate(MissionPeriodKind::weekly, level, now, calendar, damage);
    changed = true;
  }
  return changed;
}

bool MissionBoard::recordAttack(std::optional<std::string_view> keyLabel, Date now, double damage) {
  const bool dailyChanged = daily.recordAttack(keyLabel, now, damage);
  const bool weeklyChanged = weekly.recordAttack(keyLabel, now, damage);
  return dailyChanged || weeklyChanged;
}

MissionClaim MissionBoard::claim(std::string_view missionID, Date now, std::int64_t level,
                                 const LocalCalendar& calendar, double damage) {
  MissionClaim outcome;
  outcome.boardChanged = bringUpToDate(now, level, calendar, damage);
  if (now >= daily.startsAt && now >= weekly.startsAt) {
    outcome.reward = daily.claim(missionID);
    if (!outcome.reward) outcome.reward = weekly.claim(missionID);
  }
  if (outcome.reward) outcome.boardChanged = true;
  return outcome;
}

void toJson(Json& out, const MissionBoard& b) {
  JsonObjectBuilder(out)
      .optional("balanceVersion", b.balanceVersion)
      .field("daily", b.daily)
      .field("weekly", b.weekly);
}

bool fromJson(const Json& in, MissionBoard& b, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "balanceVersion", b.balanceVersion) &&
         d.required(in, "daily", b.daily) && d.required(in, "weekly", b.weekly);
}

}  // namespace tarnwick
