// The spoils of a won fight: the gear drawn for the player to choose from,
// its qualities and reforges, the loot choice itself, the one relic each run
// hunts, the heirloom relics a stored run may still offer, and the experience
// a foe is worth.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr std::array<ItemSlot, 4> kGearSlots{ItemSlot::weapon, ItemSlot::armor, ItemSlot::gear, ItemSlot::trinket};
constexpr int kMaxRelicRank = 5;
// The relic search of a run that predates the stored relic win starts here.
constexpr int64_t kFirstRelicWin = 6;

bool has(std::span<const std::string> list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool has(const std::optional<std::vector<std::string>>& list, std::string_view id) {
  return list && has(std::span<const std::string>(*list), id);
}

double fraction(double x) { return x - std::floor(x); }

const RelicItem* catalogueItem(std::string_view id) {
  const auto& byID = RelicCatalog::itemsByID();
  const auto found = byID.find(id);
  return found == byID.end() ? nullptr : &found->second;
}

bool isRelic(std::string_view id) {
  const RelicItem* item = catalogueItem(id);
  return item && item->slot == ItemSlot::relic;
}

// One quality step up, for a reforge: never stays where it was below the top.
ItemQuality stepAbove(ItemQuality quality) {
  return static_cast<ItemQuality>(std::min(rawValue(quality) + 1, rawValue(ItemQuality::masterwork)));
}

// "Equipped" lines leave the standard quality unnamed.
std::string equippedLine(const RelicItem& item) {
  if (item.quality == ItemQuality::standard) return "Equipped " + item.name;
  return "Equipped " + std::string(displayName(item.quality)) + " " + item.name;
}

}  // namespace

// ---------------------------------------------------------------- loot draw

std::vector<std::string> RoguelikeRun::drawLoot(int tier, std::string_view heroID,
                                                std::span<const std::string> excluded,
                                                std::span<const std::string> passed,
                                                std::span<const std::string> reforgeable,
                                                std::span<const double> qualityRolls) {
  const Rolls q(qualityRolls);

  // The worn items and every catalogue item of their kind stay out of the
  // random picks: a kind already worn comes back only as its upgrade.
  std::vector<const RelicItem*> wornKinds;
  for (const std::string& id : excluded)
    if (const RelicItem* item = catalogueItem(id); item && item->slot != ItemSlot::relic) wornKinds.push_back(item);
  std::vector<std::string> exclusion(excluded.begin(), excluded.end());
  for (const RelicItem& item : RelicCatalog::allItems())
    if (std::any_of(wornKinds.begin(), wornKinds.end(), [&](const RelicItem* w) { return item.matches(*w); }))
      exclusion.push_back(item.id);

  const double q0 = qualityRolls.empty() ? 0.0 : clampRoll(qualityRolls[0]);
  const auto left = std::min<std::size_t>(static_cast<std::size_t>(4 * fraction(4 * q0)), 3);
  std::vector<ItemSlot> fillOrder;
  for (std::size_t s = 0; s < kGearSlots.size(); ++s)
    if (s != left) fillOrder.push_back(kGearSlots[s]);
  fillOrder.push_back(kGearSlots[left]);

  std::vector<std::string> picked;
  auto pickFrom = [&](ItemSlot slot, std::size_t rollIndex) {
    std::vector<std::string> out = exclusion;
    out.insert(out.end(), picked.begin(), picked.end());
    const auto candidates = RelicCatalog::lootCandidates(slot, tier, heroID, out, passed);
    if (candidates.empty()) return;
    picked.push_back(candidates[q.pick(rollIndex, candidates.size())].id);
  };
  for (std::size_t j = 0; j < 3; ++j) pickFrom(fillOrder[j], j);
  for (std::size_t j = 0; picked.size() < 3 && j < 2 * fillOrder.size(); ++j)
    pickFrom(fillOrder[j % fillOrder.size()], j + 1);

  std::vector<std::string> upgrades;
  for (ItemSlot slot : kGearSlots) {
    const bool drawn = std::any_of(picked.begin(), picked.end(), [&](const std::string& id) {
      const RelicItem* item = catalogueItem(id);
      return item && item->slot == slot;
    });
    if (!drawn) continue;
    const auto worn = std::find_if(wornKinds.begin(), wornKinds.end(),
                                   [&](const RelicItem* w) { return w->slot == slot; });
    if (worn == wornKinds.end()) continue;
    const RelicItem& w = **worn;
    const RelicItem* upgrade = nullptr;
    if (w.tier < tier)
      for (const RelicItem& x : RelicCatalog::allItems())
        if (x.tier == tier && x.suitsHero(heroID) && !has(excluded, x.id) && x.matches(w)) {
          upgrade = &x;
          break;
        }
    if (upgrade) {
      upgrades.push_back(upgrade->id);
    } else if (has(reforgeable, w.id) && w.tier == tier && w.suitsHero(heroID)) {
      upgrades.push_back(w.id);
    }
  }

  picked.insert(picked.end(), upgrades.begin(), upgrades.end());
  return picked;
}

// ---------------------------------------------------------- loot resolution

void RoguelikeRun::resolveLoot(int64_t tier, FoeThreat threat, Rolls rolls, std::optional<ItemQuality> minimum) {
  int t = static_cast<int>(std::clamp<int64_t>(tier, std::numeric_limits<int>::min() + 1, 3));
  const int64_t stage =
      rewardStage(std::max<int64_t>(static_cast<int64_t>(realmIDs.size()) - (hasPrologue() ? 1 : 0), 0));
  const int top = lootTierRange(stage).high;
  if (t < top) {
    double chance = threat == FoeThreat::elite ? 0.5 : 0;
    if (threat != FoeThreat::guardian) {
      const int64_t beat = (wins - 1) % 3;  // wins already counts this victory
      chance += beat == 1 || beat == 2 ? 0.75 : 0.5;
    }
    chance += powerSheet()->lootLuck;
    const double r = rolls.size() > 0 ? rolls[0] : 0.0;
    if (chance > r) t += 1;
  }

  const std::vector<double> q{rolls[1], rolls[2], rolls[4], rolls[5]};

  const std::vector<RelicItem> worn = wornItems();
  std::vector<std::string> reforgeable;
  std::vector<std::string> excluded;
  for (const RelicItem& item : worn) {
    excluded.push_back(item.id);
    if (item.slot != ItemSlot::relic && item.quality < ItemQuality::masterwork) reforgeable.push_back(item.id);
  }
  for (std::string& id : RelicCatalog::equivalentIDs(worn)) excluded.push_back(std::move(id));

  const std::vector<std::string> none;
  lootIDs = drawLoot(t, heroID, excluded, passedLoot ? std::span<const std::string>(*passedLoot) : none,
                     reforgeable, q);
  lootUpgradeStored.reset();

  const int64_t fights = 3 * (realmCount() - 1 + (hasPrologue() ? 1 : 0));
  const double progress =
      static_cast<double>(wins - 1) / static_cast<double>(fights < 3 ? int64_t{1} : fights - 1);

  std::map<std::string, ItemQuality> qualities;
  std::vector<std::string> reforges;
  const Rolls qualityRolls(q);
  for (std::size_t i = 0; i < lootIDs.size(); ++i) {
    const std::string& id = lootIDs[i];
    const double base = fraction(qualityRolls[i] * 7919);
    ItemQuality quality = rollItemQuality(threat, base, progress).quality;
    if (minimum && quality < *minimum) quality = *minimum;
    if (const RelicItem* item = catalogueItem(id))
      if (const auto current = wornItem(item->slot); current && current->id == id) {
        quality = std::max(quality, stepAbove(current->quality));
        reforges.push_back(id);
      }
    if (quality != ItemQuality::standard) qualities[id] = quality;
  }
  lootQualityStored = qualities.empty() ? std::nullopt : std::optional(std::move(qualities));
  lootUpgradesStored = reforges.empty() ? std::nullopt : std::optional(std::move(reforges));
  phase = lootIDs.empty() ? Phase::choosingFoe : Phase::looting;
}

// ------------------------------------------------------------ taking loot

std::string RoguelikeRun::reforgeNews(ItemQuality before, const RelicItem& item) {
  return "Reforged " + item.name + ": " + std::string(displayName(before)) + " \u2192 " +
         std::string(displayName(item.quality));
}

void RoguelikeRun::takeLoot(const std::optional<std::string>& id, bool keep, Rolls rolls, Date now) {
  if (phase != Phase::looting) return;
  auto marked = [this](std::string_view lootID) { return has(lootUpgradesStored, lootID) || lootUpgradeStored == lootID; };

  if (!lootIDs.empty() && isRelic(lootIDs.front())) {
    const std::string relicID = lootIDs.front();
    if (!heirloomFoundID) heirloomFoundID = relicID;
    const std::string name =
        RelicCatalog::item(relicID, heirloomLedger ? heirloomLedger->ranks : std::nullopt)->name;
    if (id == relicID || keep) {
      if (!heirloomLedger) heirloomLedger.emplace();
      heirloomLedger->add(relicID);
    }
    if (id == relicID) {
      wearItem(*RelicCatalog::item(relicID, heirloomLedger->ranks));
      news.push_back("Wearing " + name + ": it goes home when the run ends in death or victory");
    } else if (keep) {
      news.push_back("Carrying " + name + ": wear it before the run ends to keep it");
    } else {
      // A ranked relic on offer is a stronger copy of one the run already
      // owned (a new relic drops unranked). Leaving it gives back only the
      // rank the copy added, so the run keeps the relic it had at the rank it
      // had; judged from the ledger alone, the same after a relaunch.
      if (heirloomLedger && heirloomLedger->owns(relicID) && heirloomLedger->rank(relicID) > 0) {
        heirloomLedger->lowerRank(relicID);
      } else if (heirloomLedger) {
        heirloomLedger->remove(relicID);
      }
      news.push_back("Left " + name + " behind");
    }
  } else if (const auto chosen = id ? lootItem(*id) : std::nullopt) {
    const auto before = wornItem(chosen->slot);
    wearItem(*chosen);
    news.push_back(marked(chosen->id) && before ? reforgeNews(before->quality, *chosen) : equippedLine(*chosen));
  } else if (!lootIDs.empty()) {
    std::vector<std::string> names;
    for (const RelicItem& item : lootItems()) names.push_back(item.name);
    if (!names.empty()) news.push_back("Left " + joinedNames(names) + " behind");
  }

  for (const std::string& lootID : lootIDs) {
    if (lootID == id || marked(lootID)) continue;
    const RelicItem* item = catalogueItem(lootID);
    if (!item || item->slot == ItemSlot::relic || has(passedLoot, lootID)) continue;
    if (!passedLoot) passedLoot.emplace();
    passedLoot->push_back(lootID);
  }

  lootIDs.clear();
  lootQualityStored.reset();
  lootUpgradeStored.reset();
  lootUpgradesStored.reset();
  nextChoice(rolls, now);
}

std::optional<RoguelikeRun> RoguelikeRun::previewWearing(std::string_view id) const {
  if (phase != Phase::looting) return std::nullopt;
  const auto item = lootItem(id);
  if (!item) return std::nullopt;
  RoguelikeRun copy = *this;
  if (item->slot == ItemSlot::relic) {
    if (!copy.heirloomLedger) copy.heirloomLedger.emplace();
    copy.heirloomLedger->add(item->id);
  }
  copy.wearItem(*item);
  return copy;
}

// ------------------------------------------------------------- relic hunt

std::optional<RelicItem> RoguelikeRun::dropRelic(const FoeOffer& beaten, double roll) {
  if (heirloomFoundID) return std::nullopt;
  double r = clampRoll(roll);
  if (relicWinStored) {
    if (wins < *relicWinStored) return std::nullopt;
  } else {
    // Older runs: from the sixth win, ever likelier, so the last fight drops.
    const int64_t fights = 3 * (realmCount() - 1 + (hasPrologue() ? 1 : 0));
    if (wins < kFirstRelicWin || wins > fights) return std::nullopt;
    const double chance = 1 / static_cast<double>(fights - wins + 1);
    if (!(r < chance)) return std::nullopt;
    r /= chance;
  }

  const auto id = relicToDrop(beaten.realmID, r);
  if (!id) return std::nullopt;
  heirloomFoundID = *id;
  if (!heirloomLedger) heirloomLedger.emplace();
  const bool stronger = heirloomLedger->owns(*id);
  if (stronger) {
    heirloomLedger->raiseRank(*id, heirloomLedger->rank(*id) + 1);
  } else {
    heirloomLedger->add(*id);
  }
  auto relic = RelicCatalog::item(*id, heirloomLedger->ranks);
  if (!relic) return std::nullopt;
  news.push_back(beaten.name + (stronger ? " carried a stronger copy of a relic: " : " carried a relic: ") +
                 relic->name + ".");
  return relic;
}

namespace {

// The foe's realm first, then the realms entered in order.
std::vector<std::string_view> searchRealms(std::string_view realmID, const std::vector<std::string>& entered) {
  std::vector<std::string_view> realms{realmID};
  realms.insert(realms.end(), entered.begin(), entered.end());
  return realms;
}

const RelicItem* familyRelic(std::string_view realmID) {
  const auto family = RelicCatalog::realmFamily(realmID);
  return family ? family->relic() : nullptr;
}

}  // namespace

std::optional<std::string> RoguelikeRun::relicToDrop(std::string_view realmID, double roll) const {
  const double r = clampRoll(roll);
  const RelicLedger ledger = heirloomLedger.value_or(RelicLedger{});
  std::vector<const RelicItem*> fresh;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && !ledger.owns(item.id)) fresh.push_back(&item);
  if (fresh.empty()) return strongerCopyToDrop(realmID, roll);

  std::vector<const RelicItem*> free;
  for (const RelicItem& item : RelicCatalog::familylessRelics())
    if (!ledger.owns(item.id)) free.push_back(&item);
  if (!free.empty()) {
    const double w = static_cast<double>(free.size()) / static_cast<double>(fresh.size());
    if (r >= 1 - w) {
      const auto index = static_cast<std::size_t>(std::floor((r - (1 - w)) / w * static_cast<double>(free.size())));
      return free[std::min(free.size() - 1, index)]->id;
    }
  }

  for (std::string_view realm : searchRealms(realmID, realmIDs))
    if (const RelicItem* relic = familyRelic(realm); relic && !ledger.owns(relic->id)) return relic->id;
  return fresh[pickIndex(fresh.size(), r)]->id;
}

std::optional<std::string> RoguelikeRun::strongerCopyToDrop(std::string_view realmID, double roll) const {
  const RelicLedger ledger = heirloomLedger.value_or(RelicLedger{});
  for (std::string_view realm : searchRealms(realmID, realmIDs))
    if (const RelicItem* relic = familyRelic(realm);
        relic && ledger.owns(relic->id) && ledger.rank(relic->id) < kMaxRelicRank)
      return relic->id;

  std::vector<const RelicItem*> lowest;
  int lowestRank = kMaxRelicRank;
  for (const RelicItem& item : RelicCatalog::allItems()) {
    if (item.slot != ItemSlot::relic || !ledger.owns(item.id)) continue;
    const int rank = ledger.rank(item.id);
    if (rank >= kMaxRelicRank || rank > lowestRank) continue;
    if (rank < lowestRank) lowest.clear();
    lowestRank = rank;
    lowest.push_back(&item);
  }
  if (lowest.empty()) return std::nullopt;
  return lowest[pickIndex(lowest.size(), roll)]->id;
}

// ------------------------------------------------------------ relic texts

std::optional<std::string> RoguelikeRun::foundRelicNote(const std::optional<std::string>& id) const {
  if (length != RunLength::full || !id || id != heirloomFoundID) return std::nullopt;
  if (ringID == id) return "Found this run: goes home if still worn when the run ends";
  return "Found this run: not yours yet. Wear it before the run ends to keep it";
}

RoguelikeRun::RelicStatus RoguelikeRun::relicStatus() const {
  if (heirloomFoundID)
    if (auto relic = RelicCatalog::item(*heirloomFoundID, heirloomLedger ? heirloomLedger->ranks : std::nullopt)) {
      if (ringID == heirloomFoundID)
        return {"Relic found: " + relic->name,
                "You wear it: it goes home when the run ends in death or victory. Abandoning loses it.", true};
      return {"Relic found: " + relic->name + ", not worn",
              "Wear it in your Relic slot before the run ends, or it is lost.", true};
    }

  const std::string closing =
      length == RunLength::test
          ? "Test run: the relic is lent for this journey only."
          : "Wear it in your Relic slot when the run ends, by death or by clearing the dungeon, and it is yours "
            "for good. Abandoning the run loses it.";
  if (relicWinStored) {
    const int64_t realm = (*relicWinStored - 1) / 3 + 1;
    const int64_t here = static_cast<int64_t>(realmIDs.size()) + (phase == Phase::choosingRealm ? 1 : 0);
    if (realm == here) return {"The relic hides in this realm", "One of its enemies carries it. " + closing, false};
    return {"A relic hides in realm " + std::to_string(realm), "One of its enemies carries it. " + closing, false};
  }
  if (wins >= 5)
    return {"Any enemy may carry the relic now", "If none does, the dungeon boss carries it. " + closing, false};
  return {"A relic hides in this dungeon", "From the boss of realm 2 on, any enemy may carry it. " + closing, false};
}

// ------------------------------------------------------- heirloom relics

std::optional<RelicItem> RoguelikeRun::claimHeirloom(std::string_view id, bool wear) {
  if (phase != Phase::choosingRealm && phase != Phase::cleared) return std::nullopt;
  if (!has(heirloomOffers, id)) return std::nullopt;
  const RelicItem* item = catalogueItem(id);
  if (!item) return std::nullopt;
  if (!heirloomLedger) heirloomLedger.emplace();
  heirloomLedger->add(item->id);
  heirloomOffers.emplace();
  if (wear) wearItem(*item);
  return *item;
}

void RoguelikeRun::leaveRelics() {
  if (phase != Phase::choosingRealm && phase != Phase::cleared) return;
  if (!heirloomOffers || heirloomOffers->empty()) return;
  heirloomOffers.emplace();
  news.push_back("Left the relics behind");
}

// ---------------------------------------------------------- foe experience

int64_t RoguelikeRun::foeExperience(const FoeOffer& foe, std::optional<int64_t> heroLevel) const {
  const double base = static_cast<double>(foe.experience());
  const bool difficulty = difficultyStored.has_value();
  const double a = difficulty ? 1 : 0.5;
  const double c = difficulty ? 1 : 5.0 / static_cast<double>(std::max<int64_t>(1, realmCount() - 1));
  const auto open = openNemeses();
  const double nemesis = std::find(open.begin(), open.end(), foe.name) != open.end() ? 1.5 : 1;
  const double x = nemesis * (1 + a * powerSheet()->xpBonus) * (c * base) *
                   levelGapFactor(foe.level, heroLevel.value_or(level), difficulty);
  return roundToInt64(x);
}

}  // namespace tarnwick
