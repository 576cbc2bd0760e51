// The raid state as the model stores and reads it back, and the fight stage.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "classic/ClassicLadder.h"
#include "cloudsave/SaveSyncService.h"
#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

// The most a relic's rank may carry into a run.
constexpr int kMaxRelicRank = 5;

// Whether the decoded run makes a sound run to resume.
bool isSoundRun(const RoguelikeRun& run) {
  if (run.level < 1 || !run.storedCountersInRange()) return false;
  if (run.phase == RoguelikeRun::Phase::choosingRealm ? run.realmOffers.empty() : run.realmIDs.empty()) return false;
  const double hp = run.enemyHP;
  if (!std::isfinite(hp) || hp < 0 || hp > run.enemyMaxHP) return false;
  if (run.phase == RoguelikeRun::Phase::fighting && !run.foe) return false;
  return true;
}

}  // namespace

RaidState::RaidState()
    : runStorageHeld_(std::make_unique<std::optional<RoguelikeRun>>()),
      legacyHeld_(std::make_unique<Observable<RoguelikeLegacy>>()),
      creatureBestiaryHeld_(std::make_unique<Observable<CreatureBestiary>>()),
      runStorage(*runStorageHeld_),
      legacy(*legacyHeld_),
      creatureBestiary(*creatureBestiaryHeld_) {}

RaidState::~RaidState() = default;

GameViewModel& RaidState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& RaidState::self() const { return static_cast<const GameViewModel&>(*this); }

void RaidState::installRaidHooks() {
  creatureBestiaryWatch_ = creatureBestiary.observe([this] {
    if (!editingCreatureRecord_) creatureRecordTextsFresh_ = false;
  });
  setupDraft.setDidSet([this](const AdventureSetupDraft& old) {
    PreferencesStore* store = self().saveDefaults;
    if (!store || old == setupDraft.peek() || loadingRaidState_) return;
    if (auto encoded = encodeJsonText(setupDraft.peek()))
      store->setData(kAdventureSetupKey, PrefValue::Data(encoded->begin(), encoded->end()));
  });
  mode.setDidSet([this](GameMode old) {
    refreshStage();
    self().refreshTreasureShimmer();
    // Flags may differ by mode: a change asks for them again soon.
    if (old != mode.peek()) self().refreshFeatureFlagsSoon();
    if (!needsModeSelection.peek()) Analytics::setGameMode(analyticsName(mode.peek()));
  });
  legacy.setDidSet([this](const RoguelikeLegacy& old) {
    if (old.chosenPet() != legacy.peek().chosenPet()) refreshStage();
  });
}

// ------------------------------------------------------------ mode choice

void RaidState::selectMode(GameMode chosen) {
  GameViewModel& m = self();
  if (m.defeatInProgress.peek()) m.advanceToNextBoss();
  m.cancelVictorySequence();
  mode.set(chosen);
  setupDraft.modify([&](AdventureSetupDraft& draft) { draft.selectedMode = chosen; });
  setupDraft.modify([&](AdventureSetupDraft& draft) { draft.choosingMode = false; });
  Analytics::setGameMode(analyticsName(chosen));
  Analytics::capture("mode_selected", Json{{"mode", rawValue(chosen)}});
  needsModeSelection.set(false);
  m.modePickRequested.set(false);
  if (PreferencesStore* store = m.saveDefaults) {
    store->setString(kModeKey, rawValue(chosen));
    if (m.saveSync) m.saveSync->markDirty();
  }
  if (chosen == GameMode::roguelike && m.isFirstRun.peek()) {
    m.completeFirstRun();
  } else if (chosen == GameMode::free && m.isComplete.peek()) {
    m.startNewGame(true);
  }
  m.swingEnd = -std::numeric_limits<double>::infinity();
  m.heroStance.set(HeroPose::idle());
  m.bossStance.set(BossPose::idle);
  recordBestiaryEncounter();
}

// ---------------------------------------------------------------- loading

std::optional<RoguelikeRun> RaidState::readStoredRun(std::string_view bytes) {
  auto decoded = decodeJsonText<RoguelikeRun>(Bestiary::migrateNames(bytes));
  if (!decoded || !isSoundRun(*decoded)) return std::nullopt;
  return RoguelikeRun::migrate(std::move(*decoded));
}

std::optional<RoguelikeLegacy> RaidState::readStoredLegacy(std::string_view bytes) {
  auto decoded = decodeJsonText<RoguelikeLegacy>(bytes);
  if (!decoded) return std::nullopt;
  return RoguelikeLegacy::migrate(*decoded);
}

std::optional<CreatureBestiary> RaidState::readStoredBestiary(std::string_view bytes) {
  auto decoded = decodeJsonText<CreatureBestiary>(Bestiary::migrateNames(bytes));
  if (!decoded) return std::nullopt;
  return decoded->validOnly();
}

void RaidState::loadRaidState() {
  GameViewModel& m = self();
  PreferencesStore* store = m.saveDefaults;
  if (!store) return;
  loadingRaidState_ = true;

  const auto storedMode = store->stringValue(kModeKey);
  if (auto parsed = storedMode ? gameModeFromRawValue(*storedMode) : std::nullopt) {
    mode.set(*parsed);
  } else {
    needsModeSelection.set(true);
  }

  if (auto bytes = m.storedBytes(kAdventureSetupKey))
    if (auto draft = decodeJsonText<AdventureSetupDraft>(*bytes)) {
      setupDraft.set(*draft);
      if (draft->choosingMode) {
        needsModeSelection.set(true);
        m.modePickRequested.set(true);
      }
    }

  if (!needsModeSelection.peek()) Analytics::setGameMode(analyticsName(mode.peek()));

  if (auto bytes = m.storedBytes(kLegacyKey)) {
    if (auto read = readStoredLegacy(*bytes)) {
      legacy.set(std::move(*read));
    } else {
      m.noteUnreadable(kLegacyKey, *bytes);
    }
  }

  if (auto seconds = store->doubleValue(kLegacyConcludedKey)) concludedRunStart.set(Date{*seconds});

  petFind.set(std::nullopt);

  // The stored run replaces the one held (after a cloud save was applied
  // the model may hold one); nothing sound stored means no run.
  std::optional<RoguelikeRun> loaded;
  if (auto bytes = m.storedBytes(kRunKey)) {
    loaded = readStoredRun(*bytes);
    if (!loaded) {
      m.noteUnreadable(kRunKey, *bytes);
    }
  }
  if (loaded || runStorage) {
    runStorage = std::move(loaded);
    runChanged();
  }

  const auto unlocked = legacy.peek().unlockedIDs;
  if (runStorage && !unlocked.empty()) {
    RoguelikeRun run = *runStorage;
    RelicLedger ledger = run.heirloomLedger.value_or(RelicLedger{});
    const auto legacyRanks = legacy.peek().relicRanks.value_or(std::map<std::string, int>{});
    for (const std::string& id : unlocked) {
      if (std::find(ledger.owned.begin(), ledger.owned.end(), id) == ledger.owned.end()) ledger.owned.push_back(id);
      auto legacyRank = legacyRanks.find(id);
      const int r = legacyRank == legacyRanks.end() ? 0 : legacyRank->second;
      int current = 0;
      if (ledger.ranks)
        if (auto it = ledger.ranks->find(id); it != ledger.ranks->end()) current = it->second;
      if (r > current) {
        if (!ledger.ranks) ledger.ranks.emplace();
        (*ledger.ranks)[id] = std::min(r, kMaxRelicRank);
      }
    }
    run.heirloomLedger = std::move(ledger);
    if (!(run == *runStorage)) {
      runStorage = std::move(run);
      runChanged();
    }
  }
  loadingRaidState_ = false;
}

// ------------------------------------------------------------------ saving

void RaidState::persistRaidState() {
  GameViewModel& m = self();
  if (!m.saveDefaults) return;
  // The run, the legacy that counted it and the mark that it was counted
  // reach the disk together: a crash between them would count it twice.
  PersistenceState::SaveTransaction transaction(m);

  if (!runStorage) {
    m.noteEncoded(kRunKey);
    m.writeStoredData(std::nullopt, kRunKey);
  } else if (auto encoded = encodeJsonText(*runStorage)) {
    m.noteEncoded(kRunKey);
    m.writeStoredData(std::move(*encoded), kRunKey);
  } else {
    // The run last stored stays; it loaded once and loads again.
    m.noteEncodeFailure(kRunKey, encoded.error().describe());
  }

  if (auto encoded = encodeJsonText(legacy.peek())) {
    m.noteEncoded(kLegacyKey);
    m.writeStoredData(std::move(*encoded), kLegacyKey);
  } else {
    m.noteEncodeFailure(kLegacyKey, encoded.error().describe());
  }

  if (!storedConcludedRunStart || *storedConcludedRunStart != concludedRunStart.peek()) {
    const std::optional<Date> date = concludedRunStart.peek();
    std::optional<PrefValue> value;
    if (date) value = PrefValue(date->secondsSinceReference);
    // Noted as written only once it is: a failed save writes it again.
    m.writeStoredValue(kLegacyConcludedKey, std::move(value), [this, date] { storedConcludedRunStart = date; });
  }
}

// ------------------------------------------------------------------- stage

namespace {

// A double's default text: the fewest digits that read back as the same
// double, written out in full from 0.0001 up to 2^53 (a whole number keeps a
// ".0", so that "788000000.0" still reads as a fraction) and with an
// exponent beyond ("1e+16", "1e-05").
std::string shortestDecimal(double value) {
  char buffer[400];
  const double size = std::fabs(value);
  const bool positional = size == 0 || (size >= 1e-4 && size < 0x1p53);
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          positional ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The ward a foe of level `level` leaves of the hero's skill ward: half of
// it at level 1, all at level 100, and twice the gap above (capped) beyond.
double skillWardAgainst(double level, double ward) {
  const double factor = std::min(0.5 + 0.5 * std::max(level - 1.0, 0.0) / 99.0, 2.0);
  return 1.0 - (1.0 - ward) * factor;
}

}  // namespace

FightStage RaidState::buildStage() const {
  const GameViewModel& m = self();
  FightStage s;
  if (mode.peek() == GameMode::roguelike && runStorage) {
    const RoguelikeRun& run = *runStorage;
    const auto& foe = run.foe;
    s.level = run.foeClassicLevel();
    s.name = run.foeName();
    const auto& realms = run.realmIDs;
    s.dungeonID = RoguelikeDungeon::named(foe ? foe->realmID : (realms.empty() ? "" : realms.back())).id;
    s.heroID = run.hero().id;
    if (run.petStored) s.pet = raidPetFromRawValue(*run.petStored);
    s.isBoss = foe && foe->threat != FoeThreat::standard;
    s.isDungeonBoss = foe && run.isDungeonBoss(*foe);
    s.foe = foe;
    const double level = static_cast<double>(foe ? static_cast<std::int64_t>(foe->level) : run.level);
    s.skillWard = skillWardAgainst(level, run.powerSheet()->skillWard);
    s.foeFrenzied = run.isFoeFrenzied();
    s.foeMending = run.isFoeRegenerating();
    if (foe && foe->threat == FoeThreat::guardian) {
      const auto& tag = foe->worldEvent;
      s.bossRank = tag ? BossRank::worldEvent : s.isDungeonBoss ? BossRank::dungeon : BossRank::realm;
      std::string key = shortestDecimal(run.startedAt.secondsSinceReference) + "-" + std::to_string(run.wins);
      if (tag) key += "-" + tag->id;
      s.fightKey = std::move(key);
      s.realmLine = run.realmLabel();
    }
    return s;
  }
  s.level = m.bossLevel.peek();
  s.name = m.currentEncounterName();
  s.nextBossName = m.nextBossName();
  s.heroID = m.classicHeroID.peek().value_or("knight");
  s.pet = legacy.peek().chosenPet();
  s.isBoss = isChapterBossLevel(s.level);
  return s;
}

void RaidState::refreshStage() {
  FightStage next = buildStage();
  if (!(next == stage.peek())) {
    // Lit skills belong to the foe they were lit on.
    if (next.foe != stage.peek().foe) litFoeSkills.set(FoeSkillHits{});
    stage.set(std::move(next));
  }
  hasRun.set(runStorage.has_value());
  runPhase.set(runStorage ? std::optional(runStorage->phase) : std::nullopt);
  runAwaitsChoice.set(runStorage && runStorage->awaitsChoice());
}

void RaidState::announceBossFall() {
  if (!runStorage) return;
  const RoguelikeRun& run = *runStorage;
  if (run.isOver() || !run.foe || run.foe->threat != FoeThreat::guardian) return;
  const FoeOffer& foe = *run.foe;
  const auto realmsEntered = static_cast<std::int64_t>(run.realmIDs.size());
  BossFall fall;
  fall.name = foe.name;
  fall.level = foe.level;
  fall.realmID = foe.realmID;
  fall.realmNumber = static_cast<int>(std::max<std::int64_t>(realmsEntered, 1) - (run.hasPrologue() ? 1 : 0));
  fall.realmCount = static_cast<int>(run.realmCount() - 1);
  fall.isPrologue = run.hasPrologue() && realmsEntered <= 1;
  bossFall.set(std::move(fall));
}

// ---------------------------------------------------------------- bestiary

void RaidState::recordBestiaryEncounter() {
  GameViewModel& m = self();
  if (mode.peek() != GameMode::roguelike) {
    m.recordClassicEncounter();
    return;
  }
  // A raid foe is noted only while it is fought, and never in a test run.
  if (!runStorage || runStorage->length == RunLength::test || runStorage->phase != RoguelikeRun::Phase::fighting)
    return;
  const RoguelikeRun& run = *runStorage;
  const std::string_view realm =
      run.foe ? std::string_view(run.foe->realmID) : (run.realmIDs.empty() ? std::string_view() : run.realmIDs.back());
  m.recordCreatureEncounter(run.foeName(), RoguelikeDungeon::named(realm).id, run.enemyMaxHP);
}

void RaidState::loadCreatureBestiary() {
  GameViewModel& m = self();
  auto bytes = m.storedBytes(kCreatureBestiaryKey);
  if (!bytes) {
    // What the store holds now, so that a change is written without reading
    // the store back (the cloud apply removes the key and loads again).
    if (m.saveDefaults) m.storedData.insert_or_assign(std::string(kCreatureBestiaryKey), std::nullopt);
    return;
  }
  if (auto read = readStoredBestiary(*bytes)) {
    creatureBestiary.set(std::move(*read));
    m.storedData.insert_or_assign(std::string(kCreatureBestiaryKey), std::move(*bytes));
  } else {
    m.noteUnreadable(kCreatureBestiaryKey, *bytes);
  }
}

bool RaidState::encodeCreatureRecords() {
  creatureRecordTexts_.clear();
  creatureRecordTextsFresh_ = false;
  for (const auto& [name, discovery] : creatureBestiary.peek().discoveries) {
    auto key = encodeJsonText(name);
    auto record = encodeJsonText(discovery);
    if (!key || !record) return false;
    creatureRecordTexts_.emplace(name, *key + ":" + *record);
  }
  creatureRecordTextsFresh_ = true;
  return true;
}

std::string RaidState::joinedCreatureRecords() const {
  // The same bytes as the whole bestiary encoded at once: its one field,
  // then the records in the map's order, with no white space.
  static constexpr std::string_view kOpen = R"({"discoveries":{)";
  static constexpr std::string_view kClose = "}}";
  std::size_t size = kOpen.size() + kClose.size() + creatureRecordTexts_.size();
  for (const auto& [name, text] : creatureRecordTexts_) size += text.size();
  std::string bytes;
  bytes.reserve(size);
  bytes += kOpen;
  bool first = true;
  for (const auto& [name, text] : creatureRecordTexts_) {
    if (!first) bytes += ',';
    first = false;
    bytes += text;
  }
  bytes += kClose;
  return bytes;
}

void RaidState::saveCreatureBestiary() {
  GameViewModel& m = self();
  if (!encodeCreatureRecords()) return;
  if (!m.saveDefaults) {
    if (m.saveSync) m.saveSync->markDirty();
    return;
  }
  std::string encoded = joinedCreatureRecords();
  // Compared with what the store holds now, not with what this process last
  // wrote: the cloud apply and the loader reach the store too.
  if (m.storedBytes(kCreatureBestiaryKey) == encoded) return;
  m.storedData.erase(std::string(kCreatureBestiaryKey));
  m.writeStoredData(std::move(encoded), kCreatureBestiaryKey);
}

bool RaidState::editCreatureRecordWith(std::string_view name, bool (*call)(void*, CreatureBestiary&), void* edit) {
  bool changed = false;
  editingCreatureRecord_ = true;
  creatureBestiary.mutate([&](CreatureBestiary& bestiary) {
    changed = call(edit, bestiary);
    return changed;
  });
  editingCreatureRecord_ = false;
  if (changed) saveCreatureRecord(name);
  return changed;
}

void RaidState::saveCreatureRecord(std::string_view name) {
  GameViewModel& m = self();
  if (!creatureRecordTextsFresh_) {
    saveCreatureBestiary();
    return;
  }
  const auto& discoveries = creatureBestiary.peek().discoveries;
  const auto found = discoveries.find(name);
  if (found == discoveries.end()) {
    saveCreatureBestiary();
    return;
  }
  auto key = encodeJsonText(found->first);
  auto record = encodeJsonText(found->second);
  if (!key || !record) {
    creatureRecordTextsFresh_ = false;
    return;
  }
  creatureRecordTexts_.insert_or_assign(found->first, *key + ":" + *record);
  if (!m.saveDefaults) {
    if (m.saveSync) m.saveSync->markDirty();
    return;
  }
  // The store's bytes under the key are known here (read at the load,
  // written since by this process), so the writer's own comparison serves.
  m.writeStoredData(joinedCreatureRecords(), kCreatureBestiaryKey);
}

}  // namespace tarnwick
