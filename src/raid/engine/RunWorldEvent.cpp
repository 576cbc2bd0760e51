// A world event inside a raid run: the event's boss as one more foe offer,
// the fight against it that sets the ordinary offers aside, and its two
// endings, the event's day running out and the party felling the boss.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "heroes/HeroClassKit.h"
#include "heroes/RunTexts.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

// The event's boss pays this many times a foe's experience, before the share.
constexpr double kEventExperienceFactor = 5;
// The event's boss drops loot of this tier, as a guardian, at least superior.
constexpr int64_t kEventLootTier = 3;
// What the past pace keeps when a fight's pace joins it.
constexpr double kPaceDecay = 0.6;
// The loot resolution reads the first rolls; the offers take the rest.
constexpr std::size_t kLootRolls = 4;

bool isTagged(const FoeOffer& offer) { return offer.worldEvent.has_value(); }

}  // namespace

bool RoguelikeRun::isFightingWorldEventFoe() const { return phase == Phase::fighting && foe && isTagged(*foe); }

bool RoguelikeRun::canOfferWorldEventFoe() const {
  if (phase != Phase::choosingFoe || isInPrologueRealm() || worldEventMetID) return false;
  const auto ordinary = std::count_if(offers.begin(), offers.end(), [](const FoeOffer& o) { return !isTagged(o); });
  // A lone guardian is the realm's own fight; the event waits for an ordinary pair.
  const bool guardian = std::any_of(offers.begin(), offers.end(), [](const FoeOffer& o) {
    return !isTagged(o) && o.threat == FoeThreat::guardian;
  });
  return ordinary >= 2 && !guardian;
}

bool RoguelikeRun::offerWorldEventFoe(const WorldEventTag& tag, std::string_view bossName) {
  if (!canOfferWorldEventFoe()) return false;
  // A newer offer of an event replaces the one on offer.
  std::erase_if(offers, isTagged);

  FoeOffer offer;
  offer.name = std::string(bossName);
  offer.level = static_cast<int>(
      std::clamp<int64_t>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  offer.threat = FoeThreat::guardian;
  offer.realmID = currentDungeon().id;
  offer.reward = FoeReward::loot(static_cast<int>(kEventLootTier));
  offer.revealed = true;
  if (difficultyStored) {
    offer.difficulty = difficultyStored->rank;
    offer.climbFrom = static_cast<int>(climbStored.value_or(difficultyStored->bandStart()));
  }
  offer.worldEvent = tag;
  offers.push_back(std::move(offer));
  return true;
}

void RoguelikeRun::dropWorldEventOffers() {
  if (phase != Phase::choosingFoe) return;
  std::erase_if(offers, isTagged);
}

void RoguelikeRun::withdrawWorldEventFoe(Rolls rolls) {
  if (!isFightingWorldEventFoe()) return;
  barrierStored.reset();
  partyBlowScale.reset();
  fightPace.reset();
  news = {"The World Event's day is over: " + foe->name + " withdraws."};
  // The fight keeps the experience it gave; nothing more is paid.
  restorePendingOffers(rolls);
}

void RoguelikeRun::worldEventVictory(Rolls rolls, double share) {
  if (!isFightingWorldEventFoe()) return;
  // The share comes from the party's report: one that is no number, or
  // below nothing, pays nothing rather than a negative or absurd sum.
  if (!std::isfinite(share) || share < 0) share = 0;

  enemyHP = 0;
  barrierStored.reset();
  partyBlowScale.reset();
  const CombatPace past = pastPace.value_or(CombatPace{});
  const CombatPace fight = fightPace.value_or(CombatPace{});
  pastPace = CombatPace{past.seconds * kPaceDecay + fight.seconds, past.strokes * kPaceDecay + fight.strokes,
                        past.dealt * kPaceDecay + fight.dealt, past.expected * kPaceDecay + fight.expected};
  fightPace.reset();

  const FoeOffer beaten = *foe;
  const int64_t reward = foeExperience(beaten, fightStartLevel.value_or(level));
  const int64_t earned = roundToInt64(std::trunc(fightXP.value_or(0)));
  const int64_t total = roundToInt64(static_cast<double>(reward) * kEventExperienceFactor * share);
  // The fight gives the larger of the reward and what its blows already gave.
  const int64_t paid = std::max(total, earned);
  const int64_t levelBefore = level;
  gainExperience(saturatingSubtract(paid, earned));

  news = {"The World Event fell: " + beaten.name + " is beaten."};
  if (difficultyStored && level >= RaidDifficulty::topLevel) {
    news.push_back("Max level reached");
  } else {
    news.push_back("+" + formatGroupedInteger(paid, currentNumberMarks()) + " experience (" +
                   std::to_string(roundToInt64(share * 100)) + "% share of the party's reward)");
  }
  if (level > levelBefore)
    news.push_back("Level " + std::to_string(levelBefore) + " → " + std::to_string(level) + ".");

  resolveLoot(kEventLootTier, FoeThreat::guardian, rolls, ItemQuality::superior);
  // With loot on offer the set-aside offers come back after the loot choice.
  if (phase != Phase::looting) {
    const Rolls rest = rolls.size() > kLootRolls ? Rolls(rolls.values.subspan(kLootRolls)) : Rolls();
    restorePendingOffers(rest);
  }
}

}  // namespace tarnwick
