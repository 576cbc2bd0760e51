#include "raid/screens/RunPack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "heroes/HeroClassKit.h"
#include "input/KeyStatistics.h"
#include "raid/engine/RunKitReadings.h"
#include "raid/screens/DurationText.h"
#include "support/NumberFormat.h"

namespace tarnwick::screens {

// ---- sections

std::string_view RunPackContent::rawValue(Section section) {
  switch (section) {
    case Section::equipment: return "Equipment";
    case Section::stats: return "Stats";
    case Section::heroClass: return "Class";
    case Section::appearance: return "Appearance";
  }
  return "Equipment";
}

std::string_view RunPackContent::symbol(Section section) {
  switch (section) {
    case Section::equipment: return "shield.lefthalf.filled";
    case Section::stats: return "chart.bar.fill";
    case Section::heroClass: return "person.crop.circle";
    case Section::appearance: return "paintbrush.pointed";
  }
  return "shield.lefthalf.filled";
}

std::optional<RunPackContent::Section> RunPackContent::section(std::string_view text) {
  for (Section s : allSections)
    if (rawValue(s) == text) return s;
  return std::nullopt;
}

// ---- stats

double packOvermatchFactor(const RoguelikeRun& run, const PowerSheet& sheet) {
  if (!run.foe || run.foe->threat == FoeThreat::standard) return 1;
  return 1 + sheet.overmatch;
}

double packLevelFactor(int64_t level) {
  const int64_t n = std::max<int64_t>(level, 1);
  const double compounding = std::pow(1.1, static_cast<double>(std::min<int64_t>(n, 100) - 1));
  const double tenths = 1 + (1.1 - 1) * static_cast<double>(std::max<int64_t>(n - 100, 0));
  return compounding * tenths;
}

double packBase(double baseDamage, const PowerSheet& sheet, const KeyContext& context) {
  return (baseDamage + sheet.flat) * std::max(1 + sheet.keyedMultiplier(context), 0.2);
}

std::optional<double> packUsualSpeed(const RoguelikeRun& run) {
  CombatPace total;
  for (const std::optional<CombatPace>& pace : {run.pastPace, run.fightPace}) {
    if (!pace) continue;
    total.seconds += pace->seconds;
    total.strokes += pace->strokes;
    total.expected += pace->expected;
  }
  if (total.strokes >= 40 && total.seconds > 0 && total.expected > 0) return total.strokes / total.seconds * 60;
  return std::nullopt;
}

PackStats packStats(const RoguelikeRun& run, const KeyStatistics& keys, Date date, const LocalCalendar& calendar) {
  const KeyContext context = KeyContext::atTime(date, calendar);
  const std::shared_ptr<const PowerSheet> sheet = run.powerSheet();
  const RoguelikeHero& hero = heroDefinition(run.heroID);

  PackStats s;
  s.minuteOfDay = context.minuteOfDay;
  s.overmatchFactor = packOvermatchFactor(run, *sheet);
  s.base = packBase(hero.baseDamage, *sheet, context);
  s.levelFactor = packLevelFactor(run.level);
  s.curve = run.fightLevelCurve();
  s.damagePerHit = s.overmatchFactor * s.base * s.levelFactor * s.curve;
  s.critChance = sheet->keyedCriticalChance(context);
  s.critMultiplier = sheet->keyedCriticalMultiplier(context);
  s.averagePerStroke = (s.critChance * (s.critMultiplier - 1) + 1) * s.damagePerHit;
  s.presses = keys.pressesInLastMinute(date);
  s.damageOutput = s.averagePerStroke * static_cast<double>(s.presses);
  s.usualSpeed = packUsualSpeed(run);
  s.minutesLeft = run.minutesLeft(context);
  if (!s.minutesLeft) {
    s.modelEstimateMissing = true;
    if (run.isFighting() && s.damageOutput > 0) s.minutesLeft = run.enemyHP / s.damageOutput;
  }
  return s;
}

namespace {

// `value` with exactly `digits` fraction digits (halves away from zero), in
// the marks of the player's locale.
std::string fixedDecimals(double value, int digits, const NumberMarks& marks) {
  int64_t scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  const int64_t scaled = roundToInt64(value * static_cast<double>(scale));
  const int64_t magnitude = scaled < 0 ? -scaled : scaled;
  std::string text = scaled < 0 ? marks.minus : "";
  text += formatGroupedInteger(magnitude / scale, marks);
  if (digits > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
    text += marks.decimal + fraction;
  }
  return text;
}

std::string percent(double share) { return std::to_string(roundToInt64(share * 100)); }

}  // namespace

std::string survivalText(double seconds) {
  if (!std::isfinite(seconds)) return "\u221E";
  return minutesText(seconds / 60);
}

PackStatsSheet packStatsSheet(const RoguelikeRun& run, const PackStats& stats, const NumberMarks& marks) {
  const std::shared_ptr<const PowerSheet> sheet = run.powerSheet();
  PackStatsSheet out;
  auto& rows = out.rows;
  rows.push_back(statRow("star.fill", "Level",
                         std::to_string(run.level) + " \u00B7 damage \u00D7" +
                             formatCompactNumber(stats.curve * stats.levelFactor)));
  rows.push_back(statRow("heart.fill", "Health",
                         std::to_string(roundToInt64(run.health)) + "/" + std::to_string(run.maxHealth()) +
                             (run.isWounded() ? " \u00B7 wounded" : "")));
  rows.push_back(statRow("heart.fill", "Healing per hit",
                         fixedDecimals((sheet->strokeRegenPer1000 / 1000 + 0.12) * run.hexFactor(), 2, marks) +
                             " HP + class and crit bonuses"));
  rows.push_back(statRow("shield.fill", "Enemy blows",
                         fixedDecimals(run.foeBlow().damage, 2, marks) + " HP every " +
                             formatDecimal(run.blowInterval().seconds, 1, marks) + "s"));
  if (sheet->blowResist != 0 || sheet->blowSlow != 0)
    rows.push_back(statRow("shield.fill", "Blow protection",
                           percent(sheet->blowResist) + "% less \u00B7 " + percent(sheet->blowSlow) + "% slower"));
  if (run.isFighting())
    rows.push_back(statRow("drop.fill", "Silence until death", survivalText(run.survivalSeconds().seconds)));
  rows.push_back(statRow("bolt.fill", "Damage per hit", formatCompactNumber(stats.damagePerHit)));
  rows.push_back(statRow("sparkle", "Crit chance",
                         percent(stats.critChance) + "%" + (stats.critChance >= 0.75 ? " (max)" : "")));
  rows.push_back(statRow("burst.fill", "Crit damage", "\u00D7" + formatDecimal(stats.critMultiplier, 1, marks)));
  rows.push_back(statRow("scope", "Average per stroke", formatCompactNumber(stats.averagePerStroke)));
  if (sheet->skillWard > 0) rows.push_back(statRow("hand.raised.fill", "Skill ward", percent(sheet->skillWard) + "%"));
  if (sheet->xpBonus > 0)
    rows.push_back(statRow("arrow.up.circle.fill", "Experience bonus", "+" + percent(sheet->xpBonus) + "%"));
  std::string typing = std::to_string(stats.presses) + "/min";
  if (stats.usualSpeed) typing += " \u00B7 usually " + std::to_string(roundToInt64(*stats.usualSpeed));
  rows.push_back(statRow("keyboard", "Typing speed", std::move(typing)));
  rows.push_back(statRow("flame.fill", "Damage output",
                         formatGroupedInteger(truncateToInt64(stats.damageOutput), marks) + " / min"));
  if (stats.minutesLeft)
    rows.push_back(statRow("hourglass", run.foeName(),
                           "\u2248 " + minutesText(*stats.minutesLeft) +
                               (stats.modelEstimateMissing ? " left at this pace" : " left at your recent pace")));
  out.footer = "Includes time-of-day effects right now (" + formatClockTime(stats.minuteOfDay) +
               "). Per-stroke figures leave out key bonuses and enemy skills, which depend on what you type; "
               "time left counts them from what your strokes really dealt.";
  return out;
}

// ---- class section

std::vector<ItemEffect> levelEffects(const RoguelikeRun& run) {
  if (run.level <= 1 || run.difficultyStored) return {};
  return {ItemEffect::maxHealth(0.5 * static_cast<double>(run.level - 1))};
}

ClassSection classSection(const RoguelikeRun& run, Date date, const LocalCalendar& calendar) {
  const RunKitReadings kit(run);
  const RoguelikeHero& hero = heroDefinition(run.heroID);
  ClassSection c;
  c.heroName = hero.name;
  c.skillLines = kit.effectiveHero().skillLines();
  c.daylightLine = kit.daylightNowText(date, calendar);

  bool anyEffect = false;
  auto add = [&](std::string title, std::vector<ItemEffect> effects) {
    if (effects.empty()) return;
    anyEffect = true;
    std::string summary = ItemEffect::listSummary(effects);
    c.bonuses.push_back({std::move(title), std::move(effects), std::move(summary)});
  };
  add("Class traits", hero.innate);
  add("Level " + std::to_string(run.level), levelEffects(run));
  for (ItemSlot slot : allItemSlots)
    if (std::optional<RelicItem> item = run.wornItem(slot)) add(item->name, item->effects());
  for (const Boon& boon : run.boons) add(boon.title(), boon.effects());
  if (!anyEffect) c.hint = "Equip gear or gain a boon to add bonuses.";
  return c;
}

// ---- run pet card

std::optional<RaidPet> petOfRun(const RoguelikeRun& run) {
  if (!run.petStored) return std::nullopt;
  return raidPetFromRawValue(*run.petStored);
}

RunPetCardFace runPetCardFace(std::optional<RaidPet> pet, std::size_t found) {
  RunPetCardFace face;
  face.count = std::to_string(found) + " / " + std::to_string(raidPetCount) + " FOUND";
  if (!pet) {
    face.name = "Walking alone";
    face.description = "No companion this run. A Dungeon Boss may be guarding one: found, it is yours for good.";
    return face;
  }
  face.walkingAlone = false;
  face.name = std::string(displayName(*pet));
  face.description = std::string(lore(*pet));
  face.artworkName = "raid-pet-" + std::string(rawValue(*pet));
  return face;
}

}  // namespace tarnwick::screens
