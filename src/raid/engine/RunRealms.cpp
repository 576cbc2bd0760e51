// Realm entry and foe offers: the path of realms, the offers of each fight,
// the start of a fight, and the queries the screens ask about them.

#include <algorithm>
#include <cmath>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr double kGoldenStep = 0.618034;
// The name of an offer when a realm has no candidate at all.
constexpr std::string_view kFallbackFoe = "Goblin";

bool listHas(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool listHas(const std::optional<std::vector<std::string>>& list, std::string_view name) {
  return list && listHas(*list, name);
}

// The entries of `list` that `keep` accepts, or the whole list when it
// accepts none.
template <class Keep>
std::vector<std::string> prefer(const std::vector<std::string>& list, Keep keep) {
  std::vector<std::string> kept;
  for (const std::string& name : list)
    if (keep(name)) kept.push_back(name);
  return kept.empty() ? list : kept;
}

double fraction(double x) { return x - std::floor(x); }

}  // namespace

// ------------------------------------------------------------------ shape

const RoguelikeDungeon& RoguelikeRun::currentDungeon() const {
  return RoguelikeDungeon::named(realmIDs.empty() ? std::string_view() : std::string_view(realmIDs.back()));
}

bool RoguelikeRun::awaitsChoice() const {
  switch (phase) {
    case Phase::looting: return true;
    case Phase::choosingRealm:
    case Phase::choosingFoe: return wins > 0;
    case Phase::fighting:
    case Phase::dead:
    case Phase::cleared: return false;
  }
  return false;
}

// ------------------------------------------------------------------ levels

int64_t RoguelikeRun::projectedLevel(int64_t fights) const {
  if (fights < 1) return 1;
  int64_t hero = 1;
  int64_t carried = 0;
  for (int64_t j = 0; j < fights; ++j) {
    double experience = (j + 1) % 3 == 0 ? 1300 : 600;
    if (j < 3 && hasPrologue()) experience *= 0.15;
    if (!difficultyStored) experience *= 5.0 / static_cast<double>(std::max<int64_t>(totalRealms(), 1));
    carried += roundToInt64(experience);
    while (carried >= experienceNeed(hero)) {
      carried -= experienceNeed(hero);
      ++hero;
    }
  }
  return hero;
}

int64_t RoguelikeRun::baseFoeLevel(int64_t fight) const {
  if (!difficultyStored) return projectedLevel(fight);
  const int64_t index = hasPrologue() ? std::max<int64_t>(fight - 3, 0) : std::max<int64_t>(fight, 0);
  return difficultyStored->targetLevel(index, totalFights(), climbStored.value_or(difficultyStored->bandStart()));
}

int64_t RoguelikeRun::offerLevel(FoeThreat threat, int64_t bonus) const {
  const int64_t lvl = baseFoeLevel(wins) + (threat == FoeThreat::guardian ? 0 : bonus);
  switch (threat) {
    case FoeThreat::standard:
    case FoeThreat::elite: return lvl;
    case FoeThreat::challenge: return lvl + (difficultyStored ? 5 : 8);
    case FoeThreat::guardian:
      if (difficultyStored) return lvl + 2;
      return isInLastRealm() ? std::max<int64_t>(lvl + 4, 100) : lvl + 4;
  }
  return lvl;
}

int64_t RoguelikeRun::surgeLevel(FoeThreat threat, double y) const {
  const double share = std::min(std::max(y, 0.0), 0.999999);
  const int64_t extra = share * 2 >= 1 ? 1 : 0;
  const int64_t above = level + (threat == FoeThreat::challenge ? 9 : 3) + extra;
  return std::max(offerLevel(threat, 0), above);
}

// -------------------------------------------------------------- guardians

std::optional<std::string> RoguelikeRun::guardianName() const {
  const RoguelikeDungeon& realm = currentDungeon();
  const NameSet& known = Bestiary::knownNames();
  const auto unmet = [this](const std::string& name) { return !listHas(metNames, name); };

  if (!difficultyStored) {
    std::vector<std::string> bosses;
    for (const std::string& name : realm.bosses)
      if (known.contains(name)) bosses.push_back(name);
    bosses = prefer(bosses, unmet);
    if (bosses.empty()) return std::nullopt;
    if (isInLastRealm()) return bosses.back();
    const auto count = static_cast<int64_t>(bosses.size());
    const int64_t index = std::min(count * std::max<int64_t>(level - 1, 0) / 100, count - 1);
    return bosses[static_cast<std::size_t>(index)];
  }

  if (isInLastRealm() && dungeonBossStored && known.contains(*dungeonBossStored)) return dungeonBossStored;
  const RaidDifficulty rank = *difficultyStored;
  const auto window = rank.ratingWindow(offerLevel(FoeThreat::guardian, 0));
  std::vector<std::string> candidates =
      prefer(realm.bossCandidates(window.low, window.high, rank.ratingLow()), unmet);
  if (candidates.empty()) return std::nullopt;
  if (!foeSeedStored) return candidates.front();
  if (candidates.size() > 3) candidates.resize(3);
  candidates = prefer(candidates, [this](const std::string& name) { return !listHas(staleStored, name); });
  const double f = fraction(*foeSeedStored + static_cast<double>(realmIDs.size()) * kGoldenStep);
  const double count = static_cast<double>(candidates.size());
  const auto index = std::min(candidates.size() - 1, static_cast<std::size_t>(std::max(0.0, std::trunc(count * f))));
  return candidates[index];
}

// ---------------------------------------------------------- realm entry

void RoguelikeRun::enterRealm(Rolls rolls) {
  if (difficultyStored) {
    const auto& path = RoguelikeDungeon::routes()[static_cast<std::size_t>(difficultyStored->rank)];
    std::vector<std::string_view> sequence;
    if (hasPrologue()) sequence.push_back(path.front());
    sequence.insert(sequence.end(), path.begin(), path.end());
    const std::string realm(sequence[std::min(sequence.size() - 1, realmIDs.size())]);
    realmIDs.push_back(realm);
    realmOffers.clear();
    heirloomOffers.emplace();
    news.push_back("Entering " + RoguelikeDungeon::named(realm).title);
    phase = Phase::choosingFoe;
    makeFoeOffers(rolls);
    return;
  }

  // Realms offered among the last (table size − 4) offers, and the current
  // realm, are not offered again.
  const auto& table = RoguelikeDungeon::all();
  const std::size_t keep = table.size() > 4 ? table.size() - 4 : 0;
  std::vector<std::string> recent(
      offeredRealmIDs.end() - static_cast<std::ptrdiff_t>(std::min(keep, offeredRealmIDs.size())),
      offeredRealmIDs.end());
  if (!realmIDs.empty()) recent.push_back(realmIDs.back());
  std::vector<std::string> candidates;
  for (const RoguelikeDungeon& realm : table)
    if (!listHas(recent, realm.id)) candidates.push_back(realm.id);
  std::vector<std::string> picks;
  for (std::size_t j = 0; j < 3 && !candidates.empty(); ++j) {
    const std::size_t index = rolls.pick(j, candidates.size());
    picks.push_back(std::move(candidates[index]));
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  realmOffers = picks;
  offeredRealmIDs.insert(offeredRealmIDs.end(), picks.begin(), picks.end());
  heirloomOffers.emplace();
  phase = Phase::choosingRealm;
}

void RoguelikeRun::chooseRealm(std::size_t index, Rolls rolls, Date now) {
  if (phase != Phase::choosingRealm || index >= realmOffers.size()) return;
  realmIDs.push_back(realmOffers[index]);
  realmOffers.clear();
  heirloomOffers.emplace();
  news.clear();
  nextChoice(rolls, now);
}

void RoguelikeRun::nextChoice(Rolls rolls, Date now) {
  if (eventPendingOffers) {
    restorePendingOffers(rolls);
  } else if (static_cast<int64_t>(realmIDs.size()) > wins / 3) {
    phase = Phase::choosingFoe;
    makeFoeOffers(rolls);
  } else if (static_cast<int64_t>(realmIDs.size()) < realmRows()) {
    enterRealm(rolls);
  } else {
    clearDungeon(now);
  }
}

void RoguelikeRun::restorePendingOffers(Rolls rolls) {
  offers = eventPendingOffers.value_or(std::vector<FoeOffer>{});
  eventPendingOffers.reset();
  eventContributionStored.reset();
  phase = Phase::choosingFoe;
  if (offers.empty()) makeFoeOffers(rolls);
}

void RoguelikeRun::clearDungeon(Date now) {
  heirloomOffers.emplace();
  realmOffers.clear();
  offers.clear();
  phase = Phase::cleared;
  if (!recapStored) recapStored.emplace();
  recapStored->endedAt = now;
  news = {hero().name + " clears the dungeon at level " + std::to_string(level) +
          ", in realm " + std::to_string(realmIDs.size()) + "."};
}

// ------------------------------------------------------------ foe offers

void RoguelikeRun::makeFoeOffers(Rolls rolls) {
  const bool reveal = offersMade % 3 == 2 || powerSheet()->scouting;
  offersMade += 1;
  const std::optional<bool> prologue = isInPrologueRealm() ? std::optional(true) : std::nullopt;
  const std::optional<int> difficulty =
      difficultyStored ? std::optional(difficultyStored->rank) : std::nullopt;
  const std::optional<int> climbFrom =
      difficultyStored ? std::optional(static_cast<int>(climbStored.value_or(difficultyStored->bandStart())))
                       : std::nullopt;
  const int64_t stage =
      rewardStage(std::max<int64_t>(static_cast<int64_t>(realmIDs.size()) - (hasPrologue() ? 1 : 0), 0));

  if ((wins + 1) % 3 == 0) {
    if (auto name = guardianName()) {
      FoeOffer guardian;
      guardian.name = std::move(*name);
      guardian.level = static_cast<int>(offerLevel(FoeThreat::guardian, 0));
      guardian.threat = FoeThreat::guardian;
      guardian.realmID = currentDungeon().id;
      guardian.reward = isInPrologueRealm() ? FoeReward::loot(lootTierRange(rewardStage(0)).low)
                                            : rewardForThreat(FoeThreat::guardian, stage, 0);
      guardian.revealed = true;
      guardian.prologue = prologue;
      guardian.difficulty = difficulty;
      guardian.climbFrom = climbFrom;
      offers = {std::move(guardian)};
      return;
    }
  }

  const FoeThreat second = rolls[6] < 0.5 ? FoeThreat::elite : FoeThreat::challenge;
  // Neither has a fallback roll: a shorter list never gives them.
  const bool upward = difficultyStored && wins > 0 && rolls.size() >= 8 && rolls[7] < 0.25;
  std::optional<std::string> nemesis;
  if (difficultyStored && wins > 0 && rolls.size() >= 9 && rolls[8] < 0.5)
    for (const std::string& name : openNemeses())
      if (name != dungeonBossStored) {
        nemesis = name;
        break;
      }

  std::vector<std::string> used;
  if (nemesis) used.push_back(*nemesis);
  const RoguelikeDungeon& realm = currentDungeon();
  std::vector<FoeOffer> drawn;
  for (std::size_t i = 0; i < 2; ++i) {
    const FoeThreat threat = i == 0 ? FoeThreat::standard : second;
    int64_t foeLevel = 0;
    if (upward) {
      foeLevel = surgeLevel(threat, 4 * rolls[7]);
    } else {
      const int64_t b = baseFoeLevel(wins);
      const int64_t prev = wins > 0 ? baseFoeLevel(wins - 1) : b;
      const int64_t next = baseFoeLevel(wins + 1);
      const int64_t lo = std::max<int64_t>(b - std::max<int64_t>(b - prev, 0) / 2, 1);
      const int64_t hi = std::max(b + std::max<int64_t>(next - b, 0) / 2, lo);
      const auto spread = static_cast<double>(hi - lo + 1) * rolls[9 + i];
      const int64_t pick = lo + std::min(hi - lo, static_cast<int64_t>(std::trunc(spread)));
      foeLevel = std::max<int64_t>(offerLevel(threat, pick - b), 1);
    }

    std::string name;
    if (i == 1 && nemesis) {
      name = *nemesis;
    } else {
      std::vector<std::string> names;
      if (!difficultyStored) {
        names = realm.foesForTier(std::min<int64_t>((std::max<int64_t>(foeLevel, 1) - 1) / 20, 4) + 1);
      } else {
        const auto window = difficultyStored->ratingWindow(foeLevel);
        names = realm.foesRatedThrough(window.low, window.high);
      }
      std::erase_if(names, [&used](const std::string& n) { return listHas(used, n); });
      names = prefer(names, [this](const std::string& n) { return !listHas(metNames, n); });
      names = prefer(names, [this](const std::string& n) { return !listHas(staleStored, n); });
      name = names.empty() ? std::string(kFallbackFoe) : names[rolls.pick(3 * i, names.size())];
    }
    used.push_back(name);

    FoeOffer offer;
    offer.name = std::move(name);
    offer.level = static_cast<int>(foeLevel);
    offer.threat = threat;
    offer.realmID = realm.id;
    offer.reward = rewardForThreat(threat, stage, rolls[3 * i + 2]);
    offer.revealed = reveal;
    offer.prologue = prologue;
    offer.difficulty = difficulty;
    offer.climbFrom = climbFrom;
    drawn.push_back(std::move(offer));
  }
  offers = std::move(drawn);
}

// ------------------------------------------------------------- the fight

void RoguelikeRun::chooseFoe(std::size_t index) {
  if (phase != Phase::choosingFoe || index >= offers.size()) return;
  FoeOffer chosen = offers[index];

  if (chosen.worldEvent) {
    std::vector<FoeOffer> ordinary;
    for (const FoeOffer& offer : offers)
      if (!offer.worldEvent) ordinary.push_back(offer);
    eventPendingOffers = std::move(ordinary);
    eventContributionStored = 0;
    worldEventMetID = chosen.worldEvent->id;
  } else {
    eventPendingOffers.reset();
    eventContributionStored.reset();
  }

  offers.clear();
  news.clear();
  if (!listHas(metNames, chosen.name)) metNames.push_back(chosen.name);
  // Still choosing a foe here, so the curve is the one at the current level.
  enemyMaxHP = std::max(1.0, roundHalfAwayFromZero(chosen.maxHealth(length) * levelCurve(level).relative));
  enemyHP = enemyMaxHP;
  const bool worldEventFoe = chosen.worldEvent.has_value();
  foe = std::move(chosen);
  phase = Phase::fighting;
  // Every fight begins at full health.
  health = unroundedMaxHealth();
  barrierStored.reset();
  blowClock.reset();
  petClock.reset();
  partyBlowScale.reset();
  fightPace.reset();
  idleSeconds = 0;
  lastStandUsed = false;
  fightStrokes = 0;
  fightXP = 0;
  fightStartLevel = level;
  healthCurve = 3;
  resetFightMechanics();
  if (worldEventFoe) {
    enemyMaxHP = std::max(1.0, levelFoeHealth() * 43200);
    enemyHP = enemyMaxHP;
  }
}

// ------------------------------------------------------ pace estimates

namespace {

// Damage of one stroke with the context, against a standard foe or another
// (overmatched) one, at the run's fight curve and level growth.
double strokeEstimate(const RoguelikeRun& run, bool overmatched, const KeyContext& context) {
  const auto sheet = run.powerSheet();
  const RoguelikeHero& hero = run.hero();
  const double base = (hero.baseDamage + sheet->flat) * std::max(1 + sheet->keyedMultiplier(context), 0.2);
  const double over = overmatched ? 1 + sheet->overmatch : 1;
  const double crit =
      1 + sheet->keyedCriticalChance(context) * (sheet->keyedCriticalMultiplier(context) - 1);
  return run.fightLevelCurve() * levelGrowth(run.level) * crit * over * base;
}

// Damage a minute at the measured pace, none before 40 strokes.
std::optional<double> perMinute(const RoguelikeRun& run, double perStroke) {
  const CombatPace past = run.pastPace.value_or(CombatPace{});
  const CombatPace now = run.fightPace.value_or(CombatPace{});
  const double seconds = past.seconds + now.seconds;
  const double strokes = past.strokes + now.strokes;
  const double dealt = past.dealt + now.dealt;
  const double expected = past.expected + now.expected;
  if (!(strokes >= 40 && seconds > 0 && expected > 0 && perStroke > 0)) return std::nullopt;
  // Strokes that dealt nothing yet give no pace: dividing by it would
  // estimate forever.
  const double rate = strokes / seconds * 60 * perStroke * dealt / expected;
  if (!(rate > 0) || !std::isfinite(rate)) return std::nullopt;
  return rate;
}

std::optional<double> finiteMinutes(double minutes) {
  if (!std::isfinite(minutes)) return std::nullopt;
  return minutes;
}

}  // namespace

std::optional<double> RoguelikeRun::minutesToBeat(const FoeOffer& offer, const KeyContext& context) const {
  const auto rate = perMinute(*this, strokeEstimate(*this, offer.threat != FoeThreat::standard, context));
  if (!rate) return std::nullopt;
  return finiteMinutes(roundHalfAwayFromZero(offer.maxHealth(length) * fightLevelCurve()) / *rate);
}

std::optional<double> RoguelikeRun::minutesLeft(const KeyContext& context) const {
  const bool overmatched = foe && foe->threat != FoeThreat::standard;
  const auto rate = perMinute(*this, strokeEstimate(*this, overmatched, context));
  if (!rate || phase != Phase::fighting) return std::nullopt;
  return finiteMinutes(enemyHP / *rate);
}

// ---------------------------------------------------------------- queries

std::string RoguelikeRun::foeName() const {
  if (foe) return foe->name;
  if (!offers.empty()) return offers.front().name;
  return {};
}

int RoguelikeRun::foeClassicLevel() const {
  const auto& levels = Bestiary::classicLevels();
  const auto found = levels.find(foeName());
  return found == levels.end() ? 1 : found->second;
}

namespace {

bool hasSkill(std::span<const FoeSkill> skills, FoeSkill::Case which) {
  return std::any_of(skills.begin(), skills.end(), [which](const FoeSkill& s) { return s.which() == which; });
}

}  // namespace

bool RoguelikeRun::isFoeFrenzied() const {
  return phase == Phase::fighting && hasSkill(foeSkills(), FoeSkill::Case::frenzied) && enemyHP < 0.5 * enemyMaxHP;
}

bool RoguelikeRun::isFoeRegenerating() const {
  if (!(phase == Phase::fighting && hasSkill(foeSkills(), FoeSkill::Case::regenerating) && enemyHP < enemyMaxHP))
    return false;
  const double x = 1 - foeSkillStrength().untouched;
  const double rate = std::max(idleSeconds - 60, 0.0) * 0.001 * x;
  const double cap = 0.05 * x;
  const double mending = std::min(rate, cap);
  return 0 < mending && mending < cap;
}

bool RoguelikeRun::isDungeonBoss(const FoeOffer& offer) const {
  return offer.threat == FoeThreat::guardian && !offer.worldEvent && isInLastRealm();
}

// ------------------------------------------------------------------- gear

std::optional<RelicItem> RoguelikeRun::wornItem(ItemSlot slot) const {
  const std::optional<std::string>* id = nullptr;
  switch (slot) {
    case ItemSlot::weapon: id = &weaponID; break;
    case ItemSlot::armor: id = &armorID; break;
    case ItemSlot::gear: id = &gearID; break;
    case ItemSlot::trinket: id = &trinketID; break;
    case ItemSlot::relic: id = &ringID; break;
  }
  if (!id || !*id) return std::nullopt;
  if (slot == ItemSlot::relic)
    return RelicCatalog::item(**id, heirloomLedger ? heirloomLedger->ranks : std::nullopt);
  const auto& byID = RelicCatalog::itemsByID();
  const auto found = byID.find(**id);
  if (found == byID.end()) return std::nullopt;
  RelicItem item = found->second;
  item.quality = ItemQuality::standard;
  if (item.slot != ItemSlot::relic && gearQualityStored)
    if (auto q = gearQualityStored->find(std::string(rawValue(slot))); q != gearQualityStored->end())
      item.quality = q->second;
  return item;
}

std::vector<RelicItem> RoguelikeRun::wornItems() const {
  std::vector<RelicItem> items;
  for (ItemSlot slot : allItemSlots)
    if (auto item = wornItem(slot)) items.push_back(std::move(*item));
  return items;
}

std::vector<std::string> RoguelikeRun::wornItemIDs() const {
  std::vector<std::string> ids;
  for (const RelicItem& item : wornItems()) ids.push_back(item.id);
  return ids;
}

void RoguelikeRun::wearItem(const RelicItem& item) {
  std::optional<std::string>* slot = nullptr;
  switch (item.slot) {
    case ItemSlot::weapon: slot = &weaponID; break;
    case ItemSlot::armor: slot = &armorID; break;
    case ItemSlot::gear: slot = &gearID; break;
    case ItemSlot::trinket: slot = &trinketID; break;
    case ItemSlot::relic: ringID = item.id; return;
  }
  *slot = item.id;
  const std::string key(rawValue(item.slot));
  if (item.quality == ItemQuality::standard) {
    if (gearQualityStored) {
      gearQualityStored->erase(key);
      if (gearQualityStored->empty()) gearQualityStored.reset();
    }
  } else {
    if (!gearQualityStored) gearQualityStored.emplace();
    (*gearQualityStored)[key] = item.quality;
  }
}

std::optional<RelicItem> RoguelikeRun::lootItem(std::string_view id) const {
  if (!listHas(lootIDs, id)) return std::nullopt;
  const auto& byID = RelicCatalog::itemsByID();
  const auto found = byID.find(id);
  if (found == byID.end()) return std::nullopt;
  RelicItem item = found->second;
  item.quality = ItemQuality::standard;
  if (item.slot != ItemSlot::relic && lootQualityStored)
    if (auto q = lootQualityStored->find(std::string(id)); q != lootQualityStored->end()) item.quality = q->second;
  return item;
}

std::vector<RelicItem> RoguelikeRun::lootItems() const {
  std::vector<RelicItem> items;
  for (const std::string& id : lootIDs)
    if (auto item = lootItem(id)) items.push_back(std::move(*item));
  return items;
}

bool RoguelikeRun::isLootUpgrade(std::string_view id) const {
  if (!listHas(lootIDs, id)) return false;
  const auto& byID = RelicCatalog::itemsByID();
  const auto found = byID.find(id);
  if (found == byID.end()) return false;
  const RelicItem& loot = found->second;
  const auto worn = wornItem(loot.slot);
  if (!worn) return false;
  if (listHas(lootUpgradesStored, id) || lootUpgradeStored == id) return true;
  return worn->matches(loot) && worn->tier < loot.tier;
}

// ------------------------------------------------------------------- pets

void RoguelikeRun::findGuardedPet(const FoeOffer& beaten) {
  if (petFoundStored || !petDropStored) return;
  const auto pet = raidPetFromRawValue(*petDropStored);
  if (!pet || !petWinStored || *petWinStored > wins) return;
  if (beaten.threat != FoeThreat::guardian || !isInLastRealm()) return;
  const std::string id(tarnwick::rawValue(*pet));
  petFoundStored = id;
  if (!petStored) petStored = id;
  news.push_back(beaten.name + " was guarding a " + std::string(displayName(*pet)) +
                 "! It is yours for good: it can walk beside any hero, in any run.");
}

}  // namespace tarnwick
