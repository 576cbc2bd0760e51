// Where every blow of a raid fight lands: the foe's health, the experience
// it earns, the victory with its news and rewards, and the hero's fall.

#include <algorithm>
#include <cmath>

#include "heroes/ItemEffect.h"
#include "heroes/RunTexts.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

// The share of a foe's experience earned while fighting it.
constexpr double kFightShare = 0.4;
// A world-event foe is never beaten by the run's own blows.
constexpr double kEventFloor = 0.001;
// What the past pace keeps at each victory.
constexpr double kPaceDecay = 0.6;
// The nemesis bonus on a foe's experience.
constexpr double kNemesisBonus = 1.5;

bool isOpenNemesis(const RoguelikeRun& run, const std::string& name) {
  const auto open = run.openNemeses();
  return std::find(open.begin(), open.end(), name) != open.end();
}

RunRecap& recapOf(RoguelikeRun& run) {
  if (!run.recapStored) run.recapStored = RunRecap{};
  return *run.recapStored;
}

double levelCube(int64_t level) {
  const double step = static_cast<double>(std::max<int64_t>(level, 1) - 1) / 30 + 1;
  return step * step * step;
}

std::string grouped(int64_t value) { return formatGroupedInteger(value, currentNumberMarks()); }

}  // namespace

double RoguelikeRun::damageFoe(const FoeOffer& beaten, const PowerSheet& sheet, double damage) {
  const double before = enemyHP;
  // A blow beyond every number still fells the foe, but only a finite
  // figure enters the recap and the event's share: the run must stay
  // storable.
  if (std::isnan(damage)) damage = 0;
  if (std::isinf(damage)) damage = damage > 0 ? std::max(before, 0.0) : 0;
  enemyHP = std::max(before - damage, 0.0);

  if (beaten.worldEvent) {
    std::optional<int64_t> climb;
    if (beaten.climbFrom) climb = *beaten.climbFrom;
    const double standard = foeHealth(level, difficultyStored, climb) * fightLevelCurve();
    if (standard > 0) eventContributionStored = eventContributionStored.value_or(0) + damage / standard;
    enemyHP = std::max(enemyHP, kEventFloor * enemyMaxHP);
  }

  RunRecap& recap = recapOf(*this);
  recap.damageDealt += std::min(damage, before);
  recap.biggestHit = std::max(recap.biggestHit, damage);

  if (!(enemyMaxHP > 0)) return damage;
  double e = static_cast<double>(beaten.experience());
  double k = 1;
  if (!difficultyStored) {
    e = e * 5 / static_cast<double>(std::max<int64_t>(totalRealms(), 1));
    k = 0.5;
  }
  const double worth = e * (1 + k * sheet.xpBonus) * (isOpenNemesis(*this, beaten.name) ? kNemesisBonus : 1) *
                       levelGapFactor(beaten.level, fightStartLevel.value_or(level), difficultyStored.has_value()) *
                       kFightShare;
  const double old = fightXP.value_or(0);
  const double now = std::min(old + std::min(damage, before) * worth / enemyMaxHP, worth);
  fightXP = now;
  gainExperience(static_cast<int64_t>(std::trunc(now)) - static_cast<int64_t>(std::trunc(old)));
  return damage;
}

void RoguelikeRun::gainExperience(int64_t points) {
  if (points <= 0) return;
  const bool capped = difficultyStored.has_value();
  if (capped && level >= RaidDifficulty::topLevel) {
    xp = 0;
    return;
  }
  // A share from outside can be huge: the sum saturates, and the level stops
  // at the counter ceiling so the run stays loadable and the loop short.
  const int64_t top = capped ? RaidDifficulty::topLevel : counterCeiling;
  xp = saturatingAdd(xp, points);
  while (xp >= experienceNeed(level) && level < top) {
    xp -= experienceNeed(level);
    const double oldMax = unroundedMaxHealth();
    level += 1;
    const double newMax = unroundedMaxHealth();
    if (capped) {
      health = std::min(health + (newMax - oldMax), newMax);
    } else {
      health = std::min(health + 0.5, newMax);
    }
  }
  if (level >= top) xp = 0;
}

void RoguelikeRun::winFight(const FoeOffer& beaten, int64_t levelBefore, Rolls rolls, Date now) {
  barrierStored.reset();
  wins += 1;
  if (!slainStored) slainStored.emplace();
  slainStored->push_back(SlainFoe{beaten.name, beaten.level, beaten.threat, beaten.realmID});

  const CombatPace past = pastPace.value_or(CombatPace{});
  const CombatPace fight = fightPace.value_or(CombatPace{});
  pastPace = CombatPace{past.seconds * kPaceDecay + fight.seconds, past.strokes * kPaceDecay + fight.strokes,
                        past.dealt * kPaceDecay + fight.dealt, past.expected * kPaceDecay + fight.expected};
  fightPace.reset();

  const int64_t start = fightStartLevel.value_or(levelBefore);
  const int64_t total = foeExperience(beaten, start);
  const int64_t earned = static_cast<int64_t>(std::trunc(fightXP.value_or(0)));
  const int64_t gain = total - earned;
  const double maxBefore = unroundedMaxHealth();
  gainExperience(gain);

  news.clear();
  if (difficultyStored && level >= RaidDifficulty::topLevel) {
    news.push_back("Max level reached");
  } else {
    news.push_back("+" + grouped(total) + " experience (+" + grouped(gain) + " for the kill)");
  }

  if (isOpenNemesis(*this, beaten.name)) {
    if (!avengedStored) avengedStored.emplace();
    avengedStored->push_back(beaten.name);
    news.push_back("Avenged: " + beaten.name + " will not haunt you again (+50% experience).");
  }

  if (start < level) {
    const double n = std::round((levelCube(level) / levelCube(start) - 1) * 100);
    news.push_back("Level " + std::to_string(start) + " → " + std::to_string(level) + ": damage +" +
                   grouped(static_cast<int64_t>(n)) + "% (×" + formatOneDecimal(levelCube(level)) + " in all), +" +
                   formatOneDecimalCurrentLocale(unroundedMaxHealth() - maxBefore) + " health and max health.");
  }

  const std::optional<RelicItem> relic = dropRelic(beaten, rolls[3]);
  findGuardedPet(beaten);

  if (beaten.threat == FoeThreat::guardian && isInLastRealm()) {
    if (relic) wearItem(*relic);
    std::vector<std::string> gathered = std::move(news);
    clearDungeon(now);
    news.insert(news.end(), gathered.begin(), gathered.end());
    return;
  }

  if (wins / 3 >= static_cast<int64_t>(realmIDs.size())) {
    if (realmRows() == static_cast<int64_t>(realmIDs.size()) + 1) {
      news.push_back("The last realm opens: its boss is the Dungeon Boss.");
    } else {
      news.push_back("A new realm opens. Choose where the journey goes.");
    }
  }

  auto grantBoon = [this](const Boon& boon) {
    boons.push_back(boon);
    news.push_back("Boon: " + boon.title() + " (" + ItemEffect::listSummary(boon.effects()) + ")");
  };
  const FoeReward& reward = beaten.reward;
  switch (reward.kind()) {
    case FoeReward::Kind::boon: grantBoon(*reward.grantedBoon()); break;
    case FoeReward::Kind::lootAndBoon: grantBoon(*reward.grantedBoon()); [[fallthrough]];
    case FoeReward::Kind::loot:
      if (!relic) resolveLoot(*reward.lootTier(), beaten.threat, rolls, std::nullopt);
      break;
    case FoeReward::Kind::none:
      if (!relic) news.push_back("No spoils this time.");
      break;
  }

  if (relic) {
    lootIDs = {relic->id};
    phase = Phase::looting;
  }

  if (phase != Phase::looting) {
    const Rolls rest = rolls.size() > 4 ? Rolls(rolls.values.subspan(4)) : Rolls();
    nextChoice(rest, now);
  }
}

void RoguelikeRun::fall(Date now) {
  const auto sheet = powerSheet();
  if (sheet->lastStand > 0 && !lastStandUsed) {
    lastStandUsed = true;
    health = std::min(sheet->lastStand * difficultyHealthFactor(), unroundedMaxHealth());
    return;
  }
  phase = Phase::dead;
  barrierStored.reset();
  RunRecap& recap = recapOf(*this);
  recap.cause = RunRecap::Cause::foeBlows;
  recap.endedAt = now;
}

}  // namespace tarnwick
