// Time in a raid fight: the foe mends and strikes back against barrier and
// health, thorns answer, and the pet strikes on its own clock.

#include <algorithm>
#include <cmath>
#include <limits>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Calendar.h"

namespace tarnwick {

namespace {

// Every foe blow is its strength times this.
constexpr double kBlowConstant = 1.1066814120500728;
// A foe blow takes at most this share of the raw maximum health.
constexpr double kBlowCap = 0.1;
constexpr double kBaseInterval = 5;
constexpr double kShortestInterval = 0.1;
constexpr double kStageBases[] = {0.25, 0.54, 0.66, 0.78, 0.9};

bool hasSkill(std::span<const FoeSkill> skills, FoeSkill::Case which) {
  return std::any_of(skills.begin(), skills.end(), [which](const FoeSkill& s) { return s.which() == which; });
}

std::span<const FoeSkill> skillsOf(const FoeOffer& foe) {
  return FoeSkill::dealt(foe.name, FoeSkill::count(foe.level, foe.threat));
}

double effectiveStrength(int64_t level, double skillWard) {
  const double s = std::min(0.5 + 0.5 * static_cast<double>(std::max<int64_t>(level, 1) - 1) / 99, 2.0);
  return s * (1 - skillWard);
}

double levelGapBlowFactor(int64_t gap) {
  if (gap < 1) return std::pow(1.03, static_cast<double>(gap));
  return std::pow(1.1, static_cast<double>(std::min<int64_t>(gap, 5))) *
         std::pow(1.15, static_cast<double>(std::max<int64_t>(gap - 5, 0)));
}

std::optional<DungeonRule> ruleOfRealm(std::string_view realmID) {
  return DungeonRule::ofRealm(RoguelikeDungeon::named(realmID).id);
}

}  // namespace

void RoguelikeRun::advance(double seconds, Rolls rolls, Date now) {
  if (phase != Phase::fighting || !std::isfinite(seconds) || !(seconds > 0)) return;
  const double before = idleSeconds;
  idleSeconds += seconds;
  const double after = idleSeconds;

  const double x = 1 - foeSkillStrength().untouched;
  if (hasSkill(foeSkills(), FoeSkill::Case::regenerating)) {
    auto rate = [x](double t) { return std::min(std::max(t - 60, 0.0) * 0.001 * x, 0.05 * x); };
    enemyHP = std::min(enemyHP + (rate(after) - rate(before)) * enemyMaxHP, enemyMaxHP);
  }

  const double interval = blowClockInterval();
  double clock = blowClock.value_or(0) + seconds;
  while (phase == Phase::fighting && interval <= clock) {
    const double blow = foeBlow().damage;

    const double cap = barrierCapacity();
    double current = barrierStored && *barrierStored >= 0 ? *barrierStored : 0;
    current = std::min(current, cap);
    const double absorbed = std::min(blow, current);
    barrierStored = current - absorbed;

    const double lost = std::min(blow - absorbed, health);
    health -= lost;
    if (!recapStored) recapStored = RunRecap{};
    recapStored->healthLost += lost;

    if (health <= 0) {
      health = 0;
      fall(now);
    }
    noteWounds();

    const auto sheet = powerSheet();
    if (phase == Phase::fighting && blow > 0 && sheet->thorns > 0 && foe) {
      const FoeOffer foeBefore = *foe;
      const int64_t levelBefore = level;
      damageFoe(foeBefore, *sheet, blow * fightLevelCurve() * levelGrowth(level) * sheet->thorns);
      if (enemyHP == 0) winFight(foeBefore, levelBefore, rolls, now);
    }
    clock -= interval;
  }
  blowClock = clock;
}

double RoguelikeRun::blowStrength(const std::optional<FoeOffer>& of, bool frenzied) const {
  const auto sheet = powerSheet();
  const int64_t foeLevel = of ? of->level : level;
  const double x = effectiveStrength(foeLevel, sheet->skillWard);
  const bool relentless = of && hasSkill(skillsOf(*of), FoeSkill::Case::relentless);

  std::optional<DungeonRule> rule;
  if (of) {
    rule = ruleOfRealm(of->realmID);
  } else if (foe) {
    rule = ruleOfRealm(foe->realmID);
  } else {
    rule = DungeonRule::ofRealm(currentDungeon().id);
  }

  const int64_t n = std::max<int64_t>(static_cast<int64_t>(realmIDs.size()) - (hasPrologue() ? 1 : 0), 1);
  const int64_t stage = rewardStage(n);
  const double base = kStageBases[std::clamp<int64_t>(stage, 1, 5) - 1] /
                      std::max(std::pow(0.92, static_cast<double>(std::max<int64_t>(stage - 5, 0))), 0.3);

  double v = base * RoguelikeHero::lookup(heroID).blowTaken * (1 - sheet->blowResist);
  if (rule) v *= rule->foeBlowFactor();
  if (frenzied) v *= 1 + 0.5 * x;
  const double w = relentless ? 1 + 0.3 * x : 1;
  if (!difficultyStored) return w * v;

  const double d = (1 + 0.04 * static_cast<double>(std::max<int64_t>(foeLevel, 1) - 1)) *
                   difficultyStored->blowFactor() * levelGapBlowFactor(foeLevel - level);
  return w * v * d;
}

double RoguelikeRun::currentBlowStrength() const {
  const bool frenzied = foe && hasSkill(foeSkills(), FoeSkill::Case::frenzied) && enemyHP < 0.5 * enemyMaxHP;
  return blowStrength(foe, frenzied);
}

RoguelikeRun::FoeBlow RoguelikeRun::foeBlow() const {
  const double blow =
      std::min(kBlowCap * unroundedMaxHealth(), currentBlowStrength() * kBlowConstant * partyBlowScale.value_or(1));
  return {blow, baseHealth() + powerSheet()->maxHealthBonus};
}

RoguelikeRun::BlowTiming RoguelikeRun::blowInterval() const {
  const double slow = std::max(powerSheet()->blowSlow, -0.5);
  double meditation = 1;
  if (const auto kit = stances()) {
    if (vimMode.value_or(Stances::Mode::insert) != Stances::Mode::insert) meditation = kit->meditation;
  }
  const std::optional<DungeonRule> rule =
      foe ? ruleOfRealm(foe->realmID) : DungeonRule::ofRealm(currentDungeon().id);
  const double heat = rule ? rule->blowIntervalDivisor() : 1;
  const double x = 1 - foeSkillStrength().untouched;
  const double venom = hasSkill(foeSkills(), FoeSkill::Case::venomous) ? 1 + 0.3 * x : 1;
  return {kBaseInterval * (1 + slow) * meditation / heat / venom, venom};
}

double RoguelikeRun::blowClockInterval() const { return std::max(blowInterval().seconds, kShortestInterval); }

std::optional<double> RoguelikeRun::petClockInterval() const {
  const std::optional<RaidPet> pet = petStored ? raidPetFromRawValue(*petStored) : std::nullopt;
  const std::optional<PetAttack> petAttack = pet ? attack(*pet) : std::nullopt;
  if (!petAttack || !(petAttack->interval > 0)) return std::nullopt;
  return petAttack->interval;
}

RoguelikeRun::BlowTiming RoguelikeRun::survivalSeconds() const {
  const double blow = foeBlow().damage;
  const BlowTiming interval = blowInterval();
  if (!(blow > 0)) return {std::numeric_limits<double>::infinity(), 0};
  const double blows = std::max(std::ceil(health / blow), 1.0) - 1;
  return {interval.seconds * blows + std::max(interval.seconds - blowClock.value_or(0), 0.0), interval.venom};
}

std::optional<StrokeOutcome> RoguelikeRun::petStrike(Date now, Rolls rolls, double seconds) {
  return petStrike(now, rolls, seconds, LocalCalendar::system());
}

std::optional<StrokeOutcome> RoguelikeRun::petStrike(Date now, Rolls rolls, double seconds,
                                                     const LocalCalendar& calendar) {
  if (phase != Phase::fighting || !(enemyHP > 0) || !foe) return std::nullopt;
  if (!petStored) return std::nullopt;
  const std::optional<RaidPet> pet = raidPetFromRawValue(*petStored);
  if (!pet) return std::nullopt;
  const std::optional<PetAttack> petAttack = attack(*pet);
  if (!petAttack || !(petAttack->interval > 0)) return std::nullopt;
  if (!std::isfinite(seconds) || !(seconds > 0)) return std::nullopt;

  const double clock = petClock.value_or(0) + seconds;
  const double strikes = std::floor(clock / petAttack->interval);
  petClock = clock - petAttack->interval * strikes;
  if (strikes < 1) return std::nullopt;

  KeyContext context = KeyContext::atTime(now, calendar);
  context.healthPercent = health / unroundedMaxHealth() * 100;
  context.foePercent = enemyMaxHP > 0 ? enemyHP / enemyMaxHP * 100 : 100;

  const auto sheet = powerSheet();
  const double x = 1 - foeSkillStrength().untouched;
  const double foeFactor = foeSkillStrokeFactor(foeSkills(), context, false, x).factor;
  const std::optional<DungeonRule> rule = ruleOfRealm(foe->realmID);
  const double r = rule ? rule->factor(context) : 1;
  const double o = foe->threat != FoeThreat::standard ? 1 + sheet->overmatch : 1;
  const double p = difficultyStored ? difficultyStored->gearFactor() : 1;
  const double one = (RoguelikeHero::lookup(heroID).baseDamage + sheet->flat) * std::max(0.2, 1 + sheet->multiplier) *
                     o * levelGrowth(level) * fightLevelCurve() * r * foeFactor * petAttack->strokesPerStrike() * p;
  const double damage = strikes * one;

  const FoeOffer foeBefore = *foe;
  return landUnkeyedBlow(foeBefore, *sheet, damage, foeFactor, level, rolls, now);
}

StrokeOutcome RoguelikeRun::landUnkeyedBlow(const FoeOffer& struck, const PowerSheet& sheet, double damage,
                                            double foeFactor, int64_t levelBefore, Rolls rolls, Date now) {
  damage = damageFoe(struck, sheet, damage);
  const bool defeated = enemyHP == 0;
  if (defeated) winFight(struck, levelBefore, rolls, now);

  StrokeOutcome outcome;
  outcome.damage = damage;
  outcome.defeated = defeated;
  outcome.levelsGained = level - levelBefore;
  outcome.bonusDamage = damage;
  outcome.foeFactor = foeFactor;
  return outcome;
}

double petFindChance(int64_t clears) {
  static constexpr double kFirst[] = {0.8, 0.3, 0.15, 0.075};
  const int64_t n = std::max<int64_t>(clears, 0);
  if (n <= 3) return kFirst[n];
  return 0.075 / std::pow(2.0, static_cast<double>(n - 3));
}

int64_t relicDropWin(int64_t fights, double roll) {
  const int64_t extra = std::max<int64_t>(fights - 6, 0);
  return 6 + std::min(extra, static_cast<int64_t>(std::trunc(roll * static_cast<double>(extra + 1))));
}

}  // namespace tarnwick
