// The raid flow operations: mode pick, run start, the choices of a run,
// relics, abandoning and the reset of all progress.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/GameViewModel.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/orchestration/RaidAnalytics.h"
#include "raid/pets/RaidPets.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

// The rolls of a run start, a realm choice and a loot choice.
constexpr std::size_t kStartRolls = 16;
constexpr std::size_t kChoiceRolls = 11;

std::vector<double> drawRolls(const GameViewModel& m, std::size_t count) {
  std::vector<double> rolls;
  rolls.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rolls.push_back(m.roguelikeRoll());
  return rolls;
}

// An index as the engine takes it; a negative one is out of range there.
std::size_t engineIndex(int64_t index) {
  return index < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(index);
}

const std::optional<std::string>& wornID(const RoguelikeRun& run, ItemSlot slot) {
  switch (slot) {
    case ItemSlot::weapon: return run.weaponID;
    case ItemSlot::armor: return run.armorID;
    case ItemSlot::gear: return run.gearID;
    case ItemSlot::trinket: return run.trinketID;
    case ItemSlot::relic: return run.ringID;
  }
  return run.ringID;
}

}  // namespace

GameViewModel& RaidFlowState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& RaidFlowState::self() const { return static_cast<const GameViewModel&>(*this); }

void RaidFlowState::resetStances() {
  GameViewModel& m = self();
  m.swingEnd = -std::numeric_limits<double>::infinity();
  m.heroStance.set(HeroPose::idle());
  m.bossStance.set(BossPose::idle);
}

void RaidFlowState::storeRun(RoguelikeRun run) {
  GameViewModel& m = self();
  m.runStorage = std::move(run);
  m.runChanged();
}

// ------------------------------------------------------------ mode picker

void RaidFlowState::requestModePick() {
  GameViewModel& m = self();
  m.setupDraft.modify([](AdventureSetupDraft& draft) { draft.choosingMode = true; });
  m.needsModeSelection.set(true);
  m.modePickRequested.set(true);
}

// -------------------------------------------------------------- run start

void RaidFlowState::startRaidRun(const RoguelikeHero& hero, RunLength length,
                                 std::optional<RaidDifficulty> difficulty) {
  GameViewModel& m = self();
  m.setupDraft.modify([](AdventureSetupDraft& draft) {
    draft.raidHeroID = "knight";
    draft.raidStep = AdventureSetupDraft::RaidStep::hero;
    draft.raidPet.reset();
    draft.hasPetSelection = false;
    draft.length = RunLength::full;
    draft.difficulty.reset();
  });
  concludeRun();
  m.bossFall.set(std::nullopt);
  m.petFind.set(std::nullopt);

  const RoguelikeLegacy& legacy = m.legacy.peek();
  const HeroRunRecord record = legacy.heroRecord(hero.id);
  std::optional<RaidDifficulty> rank;
  if (length == RunLength::full && difficulty) {
    const auto unlocked = record.unlockedDifficulties();
    if (std::find(unlocked.begin(), unlocked.end(), difficulty->rank) != unlocked.end()) rank = difficulty;
  }

  const std::vector<double> rollList = drawRolls(m, kStartRolls);
  const Rolls rolls(rollList);
  const Date now = m.missionDate();

  RoguelikeRun run;
  run.heroID = hero.id;
  run.length = rank ? RunLength::full : length;
  run.startedAt = now;
  run.phase = RoguelikeRun::Phase::choosingRealm;

  bool prologue = true;
  double petChance = 0;
  if (rank) {
    const int k = rank->rank;
    prologue = k == 0 && !record.level && record.clears == 0;
    const int64_t startLevel = record.effectiveLevel();
    const int64_t startXP = record.level ? record.xp.value_or(0) : 0;
    const double bossRoll = m.roguelikeRoll();
    run.level = std::max<int64_t>(startLevel, 1);
    run.xp = std::max<int64_t>(startXP, 0);
    run.difficultyStored = *rank;
    run.climbStored = rank->bandStart();
    run.dungeonBossStored = record.pickDungeonBoss(k, bossRoll);
    if (auto nemeses = record.nemesisNames(k); !nemeses.empty()) run.nemesesStored = std::move(nemeses);
    if (auto stale = record.recentFoes(k); !stale.empty()) run.staleStored = std::move(stale);
    run.foeSeedStored = rolls[15];
    petChance = petFindChance(record.clearsAtRank(k));
  } else {
    const int64_t clears = record.classicClears.value_or(record.level ? 0 : record.clears);
    petChance = petFindChance(clears);
  }
  run.prologueStored = prologue;
  run.realmsStored = 5;

  if (legacy.ringID && RelicCatalog::relicID(*legacy.ringID)) run.ringID = legacy.ringID;
  run.heirloomLedger = RelicLedger{legacy.unlockedIDs, legacy.relicRanks};
  if (auto pet = legacy.chosenPet()) run.petStored = std::string(rawValue(*pet));

  // Last of the values: the worn relic and the pet already count.
  run.health = run.unroundedMaxHealth();

  const int64_t petWin = 12 + (prologue ? 3 : 0);
  run.relicWinStored = relicDropWin(petWin, rolls[2]);
  if (run.length != RunLength::test) {
    const auto owned = legacy.pets();
    std::vector<RaidPet> pool;
    for (RaidPet pet : allRaidPets())
      if (std::find(owned.begin(), owned.end(), pet) == owned.end()) pool.push_back(pet);
    if (!pool.empty() && petChance > rolls[13]) {
      const double n = static_cast<double>(pool.size());
      const auto pick = std::min(pool.size() - 1, static_cast<std::size_t>(std::floor(n * rolls[14])));
      run.petDropStored = std::string(rawValue(pool[pick]));
      run.petWinStored = petWin;
    }
  }

  run.enterRealm(rolls);
  storeRun(std::move(run));
  if (m.runStorage->length == RunLength::full)
    Analytics::capture("raid_run_started", RaidAnalytics::runStartedProperties(*m.runStorage));
  resetStances();
  m.persistRaidState();
}

void RaidFlowState::abandonRun() {
  GameViewModel& m = self();
  concludeRun();
  m.bossFall.set(std::nullopt);
  m.petFind.set(std::nullopt);
  m.runStorage.reset();
  m.runChanged();
  resetStances();
  m.persistRaidState();
}

// ----------------------------------------------------------------- relics

void RaidFlowState::keepOfferedRelic(const std::string& id, bool wear) {
  GameViewModel& m = self();
  if (!m.runStorage) return;
  RoguelikeRun run = *m.runStorage;
  const auto item = run.claimHeirloom(id, wear);
  if (!item) return;
  const bool full = run.length == RunLength::full;
  storeRun(std::move(run));
  if (full) m.legacy.modify([&](RoguelikeLegacy& legacy) { legacy.unlockRelic(item->id); });
  m.persistRaidState();
}

void RaidFlowState::leaveOfferedRelics() {
  GameViewModel& m = self();
  if (!m.runStorage) return;
  RoguelikeRun run = *m.runStorage;
  run.leaveRelics();
  if (run == *m.runStorage) return;
  storeRun(std::move(run));
  m.persistRaidState();
}

void RaidFlowState::keepVaultRelic(const std::string& id) {
  GameViewModel& m = self();
  m.legacy.modify([&](RoguelikeLegacy& legacy) { legacy.claimOfferedRelic(id); });
  m.persistRaidState();
}

void RaidFlowState::equipLegacyRelic(const std::optional<std::string>& id, ItemSlot slot) {
  GameViewModel& m = self();
  m.legacy.modify([&](RoguelikeLegacy& legacy) { legacy.selectRelic(id, slot); });
  m.persistRaidState();
}

// ---------------------------------------------------------------- choices

void RaidFlowState::chooseRealm(int64_t index) {
  GameViewModel& m = self();
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::choosingRealm) return;
  const std::vector<std::string> offered = m.runStorage->realmOffers;
  const std::vector<double> rolls = drawRolls(m, kChoiceRolls);
  RoguelikeRun run = *m.runStorage;
  run.chooseRealm(engineIndex(index), rolls, m.missionDate());
  storeRun(std::move(run));
  const RoguelikeRun& stored = *m.runStorage;
  if (stored.length == RunLength::full && stored.phase != RoguelikeRun::Phase::choosingRealm)
    Analytics::capture("raid_realm_chosen", RaidAnalytics::realmChosenProperties(stored, offered));
  m.persistRaidState();
}

void RaidFlowState::chooseFoeOffer(int64_t index) {
  GameViewModel& m = self();
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::choosingFoe) return;
  const auto& offers = m.runStorage->offers;
  if (index >= 0 && index < static_cast<int64_t>(offers.size()))
    if (const auto& tag = offers[static_cast<std::size_t>(index)].worldEvent) {
      m.joinWorldEvent(*tag);
      return;
    }
  chooseFoe(index);
}

void RaidFlowState::chooseFoe(int64_t index) {
  GameViewModel& m = self();
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::choosingFoe) return;
  m.bossFall.set(std::nullopt);
  const std::vector<FoeOffer> offers = m.runStorage->offers;
  RoguelikeRun run = *m.runStorage;
  run.chooseFoe(engineIndex(index));
  storeRun(std::move(run));
  const RoguelikeRun& stored = *m.runStorage;
  if (!(stored.foe && stored.foe->worldEvent)) m.worldEventParty.set(std::nullopt);
  raidFightStartedAt = systemNow();
  raidFightLowestHealth = 1.0;
  if (stored.length == RunLength::full && stored.phase == RoguelikeRun::Phase::fighting)
    Analytics::capture("raid_foe_chosen", RaidAnalytics::foeChosenProperties(stored, offers, index));
  resetStances();
  m.recordBestiaryEncounter();
  m.persistRaidState();
}

void RaidFlowState::chooseLoot(const std::optional<std::string>& id, bool wear) {
  GameViewModel& m = self();
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::looting) return;
  const std::vector<std::string> offered = m.runStorage->lootIDs;
  std::optional<std::string> replaced;
  if (id)
    if (auto item = RelicCatalog::item(*id)) replaced = wornID(*m.runStorage, item->slot);
  const std::vector<double> rolls = drawRolls(m, kChoiceRolls);
  RoguelikeRun run = *m.runStorage;
  run.takeLoot(id, wear, rolls, m.missionDate());
  storeRun(std::move(run));
  const RoguelikeRun& stored = *m.runStorage;
  if (stored.length == RunLength::full) {
    const bool wasOffered = id && std::find(offered.begin(), offered.end(), *id) != offered.end();
    Analytics::capture("raid_loot_chosen",
                       RaidAnalytics::lootChosenProperties(stored, offered, wasOffered ? id : std::nullopt, replaced));
  }
  if (stored.isOver()) concludeRun();
  resetStances();
  m.persistRaidState();
}

// ------------------------------------------------------------------ reset

void RaidFlowState::resetAllProgress() {
  GameViewModel& m = self();
  m.setupDraft.set(AdventureSetupDraft{});
  m.runStorage.reset();
  m.runChanged();
  m.legacy.set(RoguelikeLegacy{});
  m.concludedRunStart.set(std::nullopt);
  m.creatureBestiary.set(CreatureBestiary{});
  m.saveCreatureBestiary();
  if (m.lifetimeWritingPresses.peek() != 0) m.lifetimeWritingPresses.set(0);
  m.startNewGame(false);
  m.persistRaidState();
}

}  // namespace tarnwick
