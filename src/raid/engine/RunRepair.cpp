// The repair of a run read back from storage. Stored runs come from every
// release the game has had and from cloud copies of other Macs, so ids,
// names, health and offers may follow rules that no longer hold; the repair
// brings them to the current rules without ever failing.

#include <algorithm>
#include <cmath>

#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"
#include "support/Random.h"

namespace tarnwick {

namespace {

// Realm ids among the most recent offers that a refill never offers again:
// all but four of the table.
std::size_t recentRealmWindow() {
  const std::size_t count = RoguelikeDungeon::all().size();
  return count > 4 ? count - 4 : 0;
}

std::string updatedID(const std::string& id) {
  const auto& renamed = RelicCatalog::renamedIDs();
  auto it = renamed.find(id);
  return it == renamed.end() ? id : it->second;
}

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Updated ids, each kept at its first place.
std::vector<std::string> updatedOnce(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const auto& id : ids) {
    std::string updated = updatedID(id);
    if (!contains(out, updated)) out.push_back(std::move(updated));
  }
  return out;
}

std::optional<ItemSlot> catalogueSlot(const std::string& id) {
  const auto& items = RelicCatalog::itemsByID();
  auto it = items.find(id);
  if (it == items.end()) return std::nullopt;
  return it->second.slot;
}

// Up to three realm offers for a run without a difficulty that is choosing
// one: never the current realm, nor one offered among the recent offers.
void refillRealmOffers(RoguelikeRun& run, const RoguelikeRun::UnitDraw& draw) {
  const std::size_t window = recentRealmWindow();
  const auto& offered = run.offeredRealmIDs;
  const auto recentFrom = offered.size() > window ? offered.end() - static_cast<std::ptrdiff_t>(window) : offered.begin();
  std::vector<std::string> candidates;
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    if (std::find(recentFrom, offered.end(), realm.id) != offered.end()) continue;
    if (!run.realmIDs.empty() && run.realmIDs.back() == realm.id) continue;
    if (contains(run.realmOffers, realm.id)) continue;
    candidates.push_back(realm.id);
  }
  while (run.realmOffers.size() < 3 && !candidates.empty()) {
    const auto at = candidates.begin() + static_cast<std::ptrdiff_t>(pickIndex(candidates.size(), draw()));
    run.realmOffers.push_back(*at);
    run.offeredRealmIDs.push_back(*at);
    candidates.erase(at);
  }
}

// A fight's foe health from a release before the current curve, scaled to
// the curve's maximum with the share of health the foe had left.
void rescaleFoeHealth(RoguelikeRun& run) {
  const int64_t at = run.fightStartLevel.value_or(run.level);
  const double q = roundHalfAwayFromZero(run.foe->maxHealth(run.length) * levelCurve(at).relative);
  // A world-event foe's health is the event's own, not the offer's curve.
  if (run.foe->worldEvent || !std::isfinite(q) || !(q > 0) || q == run.enemyMaxHP) return;
  run.enemyHP = run.enemyHP > 0 ? std::max(1.0, roundHalfAwayFromZero(run.enemyHP / run.enemyMaxHP * q)) : 0.0;
  run.enemyMaxHP = q;
}

// A stored fight clock within 0 ... one interval; not a number reads as 0.
double clampedClock(double clock, double interval) {
  if (std::isnan(clock)) return 0;
  return std::clamp(clock, 0.0, interval);
}

}  // namespace

FoeOffer RoguelikeRun::repairedOffer(const FoeOffer& offer, const NameSet& usedNames, const RoguelikeRun& run) {
  const RoguelikeDungeon& realm = RoguelikeDungeon::named(offer.realmID);
  std::vector<std::string> candidates;
  if (!offer.difficulty) {
    const int64_t level = std::max<int64_t>(offer.level, 1);
    candidates = realm.foesForTier(std::min<int64_t>((level - 1) / 20, 4) + 1);
  } else {
    const auto window = RaidDifficulty(*offer.difficulty).ratingWindow(offer.level);
    candidates = realm.foesRatedThrough(window.low, window.high);
  }
  std::erase_if(candidates, [&usedNames](const std::string& name) { return usedNames.contains(name); });

  FoeOffer out = offer;
  if (!Bestiary::knownNames().contains(offer.name) || usedNames.contains(offer.name))
    out.name = Bestiary::resolveMonster(offer.name, candidates);

  const auto kind = offer.reward.kind();
  if (kind != FoeReward::Kind::loot && kind != FoeReward::Kind::lootAndBoon) {
    const int64_t entered = static_cast<int64_t>(run.realmIDs.size()) - (run.hasPrologue() ? 1 : 0);
    FoeReward reward = rewardForThreat(offer.threat, run.rewardStage(std::max<int64_t>(entered, 0)), 0);
    if (reward.kind() == FoeReward::Kind::lootAndBoon && kind == FoeReward::Kind::boon)
      reward = FoeReward::lootAndBoon(*reward.lootTier(), *offer.reward.grantedBoon());
    out.reward = std::move(reward);
  }
  out.worldEvent.reset();
  return out;
}

RoguelikeRun RoguelikeRun::migrate(RoguelikeRun run) {
  return migrate(std::move(run), [] { return uniformDouble(0, 1); });
}

RoguelikeRun RoguelikeRun::migrate(RoguelikeRun run, const UnitDraw& draw) {
  // Retired ids take their new names; repeats go.
  if (run.ringID) run.ringID = updatedID(*run.ringID);
  if (run.heirloomFoundID) run.heirloomFoundID = updatedID(*run.heirloomFoundID);
  run.lootIDs = updatedOnce(run.lootIDs);
  if (run.heirloomLedger) run.heirloomLedger = RelicLedger::normalized(run.heirloomLedger->owned, run.heirloomLedger->ranks);
  if (run.heirloomOffers) run.heirloomOffers = updatedOnce(*run.heirloomOffers);

  // Worn slots: the trinket slot holds a catalogue trinket; the relic slot
  // (stored as a ring) holds no catalogue item of another slot, and a
  // trinket found there moves to a free trinket slot. Unknown relic ids stay.
  if (run.trinketID && catalogueSlot(*run.trinketID) != ItemSlot::trinket) run.trinketID.reset();
  if (run.ringID)
    if (auto slot = catalogueSlot(*run.ringID); slot && *slot != ItemSlot::relic) {
      if (*slot == ItemSlot::trinket && !run.trinketID) run.trinketID = run.ringID;
      run.ringID.reset();
    }

  // Health within 0 ... the maximum of the gear as repaired; barrier only in
  // a fight, within its capacity.
  const double health = std::isnan(run.health) ? 0.0 : run.health;
  run.health = std::min(std::max(health, 0.0), run.unroundedMaxHealth());
  if (run.phase == Phase::fighting) {
    const double barrier = run.barrierStored && !std::isnan(*run.barrierStored) ? *run.barrierStored : 0.0;
    run.barrierStored = std::clamp(barrier, 0.0, std::max(run.barrierCapacity(), 0.0));
  } else {
    run.barrierStored.reset();
  }

  // Offers: two at most, with names that differ.
  if (run.offers.size() > 2) run.offers.resize(2);
  NameSet used;
  for (FoeOffer& offer : run.offers) {
    offer = repairedOffer(offer, used, run);
    used.insert(offer.name);
  }
  if (run.foe) {
    std::optional<WorldEventTag> tag = run.foe->worldEvent;
    run.foe = repairedOffer(*run.foe, NameSet{}, run);
    if (run.phase == Phase::fighting) run.foe->worldEvent = std::move(tag);
  }

  if (run.phase == Phase::fighting && run.foe && run.enemyMaxHP > 0 && run.healthCurve.value_or(0) <= 2) {
    run.healthCurve = 3;
    rescaleFoeHealth(run);
  }

  const NameSet& known = Bestiary::knownNames();
  std::erase_if(run.metNames, [&known](const std::string& name) { return !known.contains(name); });

  if (run.phase == Phase::choosingRealm && !run.difficultyStored && run.realmOffers.size() <= 2) {
    refillRealmOffers(run, draw);
  } else if (run.phase == Phase::choosingFoe &&
             (run.offers.empty() ||
              (run.offers.size() == 1 && run.offers.front().threat == FoeThreat::standard)) &&
             run.storedCountersInRange()) {
    // A lone standard foe is half of a lost pair, and a choice with no foe
    // at all has lost its batch: the batch is drawn again and counts once.
    // Counters out of their stored range are left alone, as the offer draw
    // walks the run's wins.
    run.offersMade = std::max<int64_t>(run.offersMade - 1, 0);
    std::vector<double> rolls(11);
    for (double& roll : rolls) roll = draw();
    run.makeFoeOffers(rolls);
  }

  // The fight clocks carry less than one interval from tick to tick; more
  // would fall as a burst of blows (or one huge pet strike) on the first tick.
  if (run.blowClock) run.blowClock = clampedClock(*run.blowClock, run.blowClockInterval());
  if (run.petClock) {
    if (const auto interval = run.petClockInterval()) {
      run.petClock = clampedClock(*run.petClock, *interval);
    } else {
      run.petClock.reset();
    }
  }
  // The blow scale is the model's factor for a world-event fight alone.
  const bool eventFight = run.phase == Phase::fighting && run.foe && run.foe->worldEvent;
  if (run.partyBlowScale && (!eventFight || !std::isfinite(*run.partyBlowScale) || !(*run.partyBlowScale > 0)))
    run.partyBlowScale.reset();

  // The window switched into belongs to the process that saw it.
  run.swapApp.reset();
  run.recentApps.clear();
  return run;
}

}  // namespace tarnwick
