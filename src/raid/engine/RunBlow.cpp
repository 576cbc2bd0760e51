// The keystroke blow of a raid fight, its damage preview, and the healing,
// barrier and wound marks the blow shares with the fight clock and the song.

#include <algorithm>
#include <cmath>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

static_assert(HeroClassKit<RoguelikeRun>);

std::optional<DungeonRule> RoguelikeRun::fightRule() const {
  std::string_view realm;
  if (foe) {
    realm = foe->realmID;
  } else if (!realmIDs.empty()) {
    realm = realmIDs.back();
  }
  return DungeonRule::ofRealm(RoguelikeDungeon::named(realm).id);
}

namespace {

// 1 + overmatch against a foe above the standard threat.
double overmatchFactor(const RoguelikeRun& run, const PowerSheet& sheet) {
  return run.foe && run.foe->threat != FoeThreat::standard ? 1 + sheet.overmatch : 1;
}

}  // namespace

std::optional<StrokeOutcome> RoguelikeRun::hit(KeyContext context, Rolls rolls, double criticalRoll, Date now) {
  if (phase != Phase::fighting || !(enemyHP > 0) || !foe) return std::nullopt;
  const FoeOffer foeBefore = *foe;
  const int64_t levelBefore = level;
  const auto sheetPointer = powerSheet();
  const PowerSheet& sheet = *sheetPointer;
  const RoguelikeHero& hero = RoguelikeHero::lookup(heroID);
  const double maxHealth = unroundedMaxHealth();

  context.healthPercent = health / maxHealth * 100;
  context.foePercent = enemyMaxHP > 0 ? enemyHP / enemyMaxHP * 100 : 100;
  fightStrokes = fightStrokes.value_or(0) + 1;
  context.fightStroke = *fightStrokes;

  const std::optional<DungeonRule> rule = fightRule();
  const std::optional<Marksmanship> aimKit = marksmanship();

  const double keyedChance = sheet.keyedCriticalChance(context);
  double chance = keyedChance;
  if (rule) chance += rule->keystrokeCriticalBonus(context);
  if (aimKit) chance += std::min(aimStored.value_or(0), aimKit->aimCap);
  chance = std::min(chance, 0.75);

  const double m0 = sheet.keyedCriticalMultiplier(context);
  const bool longShot = aimKit && context.foePercent > aimKit->longShotAbove;
  const double criticalFactor = longShot ? std::max(aimKit->longShotMultiplier, m0) : std::max(1.0, m0);
  const bool critical = chance > criticalRoll;

  const double x = 1 - foeSkillStrength().untouched;
  const SkillStrokeFactor skills = foeSkillStrokeFactor(foeSkills(), context, critical, x);

  const double g = levelGrowth(level);
  const double c = fightLevelCurve();
  const double r = rule ? rule->factor(context) : 1;

  const double raw = hero.baseDamage + sheet.flat;
  const double keyed = raw * std::max(0.2, 1 + sheet.keyedMultiplier(context));
  const double plain = raw * std::max(0.2, 1 + sheet.multiplier);
  const double o = overmatchFactor(*this, sheet);
  const double d0 = keyed * o * g * c * r * skills.factor;

  const ClassStrokeYield kit = applyClassKits(context, plain * o * g * c * r * skills.factor);
  const double damage = (d0 * kit.multiplier + kit.extra) * (critical ? criticalFactor : 1) + kit.burst;

  // The pace model's expectation leaves out the rule, aim, long shot, skills and kits.
  const double expected = keyed * o * (1 + keyedChance * (m0 - 1)) * g * c;
  const double gap = context.secondsSincePrevious.value_or(idleSeconds);
  CombatPace pace = fightPace.value_or(CombatPace{});
  if (*fightStrokes >= 2 && std::isfinite(gap) && gap > 0) pace.seconds += std::min(gap, 30.0);
  pace.strokes += 1;
  pace.dealt += damage;
  pace.expected += expected;
  fightPace = pace;

  if (critical) {
    RunRecap recap = recapStored.value_or(RunRecap{});
    recap.criticalHits += 1;
    recapStored = recap;
  }

  damageFoe(foeBefore, sheet, damage);
  hits += 1;
  idleSeconds = 0;

  double healing = 0.12 + sheet.strokeRegenPer1000 / 1000 + kit.heal;
  if (critical) healing += 0.06 + sheet.critHeal;
  if (kit.extra + kit.burst > 0) healing += 0.25;
  if (kit.multiplier > 1) healing += 0.03;
  heal(healing * hexFactor() * difficultyHealthFactor());
  gainBarrier(sheet.barrierPer1000 / 1000 * difficultyHealthFactor());
  if (resolveShaken.value_or(false)) noteWounds();

  bool defeated = false;
  if (enemyHP == 0) {
    winFight(foeBefore, levelBefore, rolls, now);
    defeated = true;
  }

  StrokeOutcome outcome;
  outcome.damage = damage;
  outcome.critical = critical;
  outcome.defeated = defeated;
  outcome.levelsGained = level - levelBefore;
  outcome.bonusDamage = kit.extra + kit.burst;
  outcome.foeFactor = skills.factor;
  outcome.skillHits = skills.hits;
  return outcome;
}

double RoguelikeRun::strokeDamage() const {
  const auto sheet = powerSheet();
  const double raw = RoguelikeHero::lookup(heroID).baseDamage + sheet->flat;
  return raw * std::max(0.2, 1 + sheet->keyedMultiplier(KeyContext::neutral())) * overmatchFactor(*this, *sheet) *
         levelGrowth(level) * fightLevelCurve();
}

void RoguelikeRun::heal(double amount) {
  if (phase != Phase::fighting || !std::isfinite(amount) || !(amount > 0)) return;
  const double maxHealth = unroundedMaxHealth();
  const double gain = std::min(std::max(maxHealth - health, 0.0), amount);
  health = std::min(health + gain, maxHealth);
  gainBarrier((amount - gain) * powerSheet()->overheal);
}

void RoguelikeRun::gainBarrier(double amount) {
  if (phase != Phase::fighting || !std::isfinite(amount) || !(amount > 0)) return;
  const double cap = barrierCapacity();
  double current = barrierStored && *barrierStored >= 0 ? *barrierStored : 0;
  current = std::min(current, cap);
  barrierStored = std::min(current + amount, cap);
}

void RoguelikeRun::noteWounds() {
  const double maxHealth = unroundedMaxHealth();
  if (health < 0.3 * maxHealth && !resolveShaken.value_or(false)) {
    resolveShaken = true;
    shakeResolve();
  } else if (resolveShaken.value_or(false) && health >= 0.5 * maxHealth) {
    resolveShaken.reset();
  }
}

}  // namespace tarnwick
