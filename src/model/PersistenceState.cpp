// Saving and loading the classic game, and the one writer of preference blobs.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cloudsave/SaveSyncService.h"
#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "raid/catalogue/Bestiary.h"
#include "support/Analytics.h"
#include "support/NumberFormat.h"
#include "support/Random.h"
#include "support/UnreadableCopy.h"

namespace tarnwick {

namespace {

// One block copy: built from the string's chars, the vector converts and
// stores them one at a time, which a large blob (a full bestiary) feels.
PrefValue::Data toData(const StoredBytes& bytes) {
  PrefValue::Data data(bytes.size());
  if (!bytes.empty()) std::memcpy(data.data(), bytes.data(), bytes.size());
  return data;
}

// The keys whose values the cloud snapshot carries through the writer; only
// a change to one of them makes the cloud copy out of date.
bool cloudSnapshotCarries(std::string_view key) {
  return key == kSavedGameKey || key == kRunKey || key == kLegacyKey || key == kCreatureBestiaryKey;
}

// A saved game is accepted only when its numbers make a sound fight.
bool isSoundRecord(const SavedGame& game) {
  if (game.version != 1) return false;
  if (game.bossLevel < 1 || game.bossLevel > kClassicLastLevel) return false;
  if (game.gold < 0) return false;
  if (!std::isfinite(game.bossCurrentHP) || game.bossCurrentHP < 0) return false;
  const double maximum =
      game.bossMaxHP.value_or(roundHalfAwayFromZero(500.0 * std::pow(1.12, static_cast<double>(game.bossLevel - 1))));
  return std::isfinite(maximum) && maximum > 0 && maximum >= game.bossCurrentHP;
}

}  // namespace

GameViewModel& PersistenceState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& PersistenceState::self() const { return static_cast<const GameViewModel&>(*this); }

// ------------------------------------------------------------- scheduling

void PersistenceState::scheduleSave() {
  if (!saveDefaults) return;
  if (pendingSave.peek()) return;
  startSaveTimer();
}

void PersistenceState::startSaveTimer() {
  const std::uint64_t number = nextSaveNumber_++;
  std::weak_ptr<void> alive = self().lifetimeToken();
  pendingSaveCall_ = scheduler_->postAfter(saveBatch, [this, alive, number] {
    if (alive.expired()) return;
    if (pendingSave.peek() != number) return;
    saveNow();
  });
  pendingSave.set(number);
}

void PersistenceState::cancelPendingSave() {
  if (!pendingSave.peek()) return;
  pendingSaveCall_.cancel();
  pendingSave.set(std::nullopt);
}

void PersistenceState::saveNow() {
  cancelPendingSave();
  if (!saveDefaults) return;
  GameViewModel& m = self();
  SaveTransaction transaction(*this);
  m.persistRaidState();

  const std::string_view key = m.classicTest.peek() ? kSavedGameTestKey : kSavedGameKey;
  auto encoded = encodeJsonText(currentSavedGame());
  if (!encoded) {
    noteEncodeFailure(key, encoded.error().describe());
    return;
  }
  noteEncoded(key);
  writeStoredData(std::move(*encoded), key);
}

SavedGame PersistenceState::currentSavedGame() const {
  const GameViewModel& m = self();
  SavedGame game;
  game.version = 1;
  game.gold = m.gold.peek();
  game.bossLevel = m.bossLevel.peek();
  game.bossCurrentHP = m.bossCurrentHP.peek();
  game.bossMaxHP = m.bossMaxHP.peek();
  game.purchasedWeaponIDs = m.purchasedWeaponIDs.peek();
  game.equippedWeaponName = m.equippedWeaponID.peek();
  game.totalAttacks = m.totalAttacks.peek();
  game.unlockedAchievementIDs = m.unlockedAchievementIDs.peek();
  game.lifetimeKeyCounts = m.lifetimeKeyCounts.peek();
  game.lifetimeWritingPresses = m.lifetimeWritingPresses.peek();
  game.missions = m.missions.peek();
  game.encounterNames = m.encounterNames.peek();
  game.classicHero = m.classicHeroStorage;
  game.classicHeroes = true;
  game.classicRecords = m.classicRecords.peek();
  if (m.classicTest.peek()) game.classicTest = true;
  game.classicStartedAt = m.classicStartedAt.peek();
  game.classicEndedAt = m.classicEndedAt.peek();
  return game;
}

void PersistenceState::noteEncodeFailure(std::string_view key, const std::string& message) {
  // The last good bytes stay where they are; a bad number never replaces them.
  if (encodeFailures_.insert(std::string(key)).second) Analytics::captureError("save_encode", message);
}

void PersistenceState::noteEncoded(std::string_view key) {
  if (auto it = encodeFailures_.find(key); it != encodeFailures_.end()) encodeFailures_.erase(it);
}

// ----------------------------------------------------------------- writer

std::optional<StoredBytes> PersistenceState::storedBytes(std::string_view key) const {
  if (!saveDefaults) return std::nullopt;
  auto data = saveDefaults->dataValue(key);
  if (!data) return std::nullopt;
  return StoredBytes(data->begin(), data->end());
}

void PersistenceState::writeStoredData(std::optional<StoredBytes> bytes, std::string_view key) {
  if (!saveDefaults) return;
  SaveTransaction transaction(*this);
  // What this process last meant to have under the key: a write still
  // waiting in this transaction, else the last one the store took.
  const auto waiting = std::find_if(pendingWrites_.begin(), pendingWrites_.end(), [&](const PendingWrite& w) {
    return w.kind == PendingWrite::Kind::blob && w.key == key;
  });
  const auto entry = storedData.find(key);
  if (waiting != pendingWrites_.end() ? waiting->bytes == bytes : entry != storedData.end() && entry->second == bytes)
    return;

  const bool changed = entry != storedData.end() ? entry->second != bytes : storedBytes(key) != bytes;
  setAsideUnreadable(key);
  PendingWrite write;
  write.kind = PendingWrite::Kind::blob;
  write.key = std::string(key);
  if (bytes) write.value = PrefValue(toData(*bytes));
  write.bytes = std::move(bytes);
  write.changed = changed;
  queueWrite(std::move(write));
}

void PersistenceState::writeStoredValue(std::string_view key, std::optional<PrefValue> value,
                                        std::function<void()> onWritten) {
  if (!saveDefaults) return;
  SaveTransaction transaction(*this);
  PendingWrite write;
  write.key = std::string(key);
  write.value = std::move(value);
  write.onWritten = std::move(onWritten);
  queueWrite(std::move(write));
}

void PersistenceState::queueWrite(PendingWrite write) {
  // A second write of a key in one transaction replaces the first.
  const auto same = std::find_if(pendingWrites_.begin(), pendingWrites_.end(), [&](const PendingWrite& w) {
    return w.kind == write.kind && w.key == write.key;
  });
  if (same != pendingWrites_.end()) {
    if (same->kind == PendingWrite::Kind::value && same->onWritten && write.onWritten) {
      write.onWritten = [first = std::move(same->onWritten), second = std::move(write.onWritten)] {
        first();
        second();
      };
    }
    *same = std::move(write);
    return;
  }
  pendingWrites_.push_back(std::move(write));
}

void PersistenceState::closeTransaction() {
  if (--openTransactions_ > 0) return;
  std::vector<PendingWrite> writes = std::move(pendingWrites_);
  pendingWrites_.clear();
  if (writes.empty() || !saveDefaults) return;

  std::vector<PreferenceChange> changes;
  changes.reserve(writes.size());
  for (PendingWrite& write : writes) changes.push_back(PreferenceChange{write.key, std::move(write.value)});
  if (!saveDefaults->tryApply(std::move(changes))) {
    // Nothing is remembered as written: the next save tries every one of
    // these again, and one is asked for now, so that play since is stored
    // once the disk takes writes again even if nothing changes meanwhile.
    // The store's write failure tells the player.
    for (PendingWrite& write : writes)
      if (write.kind == PendingWrite::Kind::unreadable)
        unreadable_.try_emplace(write.sourceKey, std::move(write.unreadableBytes));
    scheduleSave();
    return;
  }

  bool markCloud = false;
  for (PendingWrite& write : writes) {
    switch (write.kind) {
      case PendingWrite::Kind::blob:
        if (write.changed && write.key != kSavedGameTestKey && cloudSnapshotCarries(write.key)) markCloud = true;
        storedData.insert_or_assign(std::move(write.key), std::move(write.bytes));
        break;
      case PendingWrite::Kind::unreadable:
        break;
      case PendingWrite::Kind::value:
        if (write.onWritten) write.onWritten();
        break;
    }
  }
  if (markCloud && self().saveSync) self().saveSync->markDirty();
}

void PersistenceState::noteUnreadable(std::string_view key, StoredBytes bytes) {
  unreadable_.insert_or_assign(std::string(key), std::move(bytes));
}

void PersistenceState::setAsideUnreadable(std::string_view key) {
  auto it = unreadable_.find(key);
  if (it == unreadable_.end()) return;
  StoredBytes bytes = std::move(it->second);
  unreadable_.erase(it);
  if (!saveDefaults) return;
  std::optional<PreferenceChange> aside = unreadableAsideCopy(*saveDefaults, key, bytes);
  if (!aside) return;
  PendingWrite write;
  write.kind = PendingWrite::Kind::unreadable;
  write.key = std::move(aside->key);
  write.value = std::move(aside->value);
  write.sourceKey = std::string(key);
  write.unreadableBytes = std::move(bytes);
  queueWrite(std::move(write));
}

void PersistenceState::removeStoredKey(std::string_view key) {
  if (!saveDefaults) return;
  SaveTransaction transaction(*this);
  setAsideUnreadable(key);
  writeStoredValue(key, std::nullopt);
}

// ---------------------------------------------------------------- loading

bool PersistenceState::loadSavedGame(std::string_view key) {
  if (!saveDefaults) return false;
  const auto bytes = storedBytes(key);
  if (!bytes) return false;
  return applySavedGame(*bytes, key);
}

std::optional<SavedGame> PersistenceState::readSavedGame(std::string_view bytes, std::string* decodeError) {
  auto decoded = decodeJsonText<SavedGame>(Bestiary::migrateNames(bytes));
  if (!decoded) {
    if (decodeError) *decodeError = decoded.error().describe();
    return std::nullopt;
  }
  if (!isSoundRecord(*decoded)) return std::nullopt;
  return std::move(*decoded);
}

bool PersistenceState::applySavedGame(std::string_view bytes, std::optional<std::string_view> sourceKey) {
  std::string decodeError;
  const std::optional<SavedGame> read = readSavedGame(bytes, &decodeError);
  if (!read) {
    if (sourceKey) noteUnreadable(*sourceKey, StoredBytes(bytes));
    if (!decodeError.empty()) Analytics::captureError("save_decode", decodeError);
    return false;
  }
  const SavedGame& saved = *read;

  GameViewModel& m = self();
  const int L = static_cast<int>(saved.bossLevel);
  const double C = saved.bossCurrentHP;
  const double M =
      saved.bossMaxHP.value_or(roundHalfAwayFromZero(500.0 * std::pow(1.12, static_cast<double>(L - 1))));

  m.classicTest.set(saved.classicTest.value_or(false));

  std::map<std::string, ClassicHeroRecord> records;
  if (saved.classicRecords)
    for (const auto& [id, record] : *saved.classicRecords)
      if (RoguelikeHero::byID().contains(id)) records.emplace(id, record);
  m.classicRecords.set(records);

  std::map<std::string, std::int64_t> counts;
  if (saved.lifetimeKeyCounts)
    for (const auto& [label, count] : *saved.lifetimeKeyCounts)
      if (!label.empty() && count >= 0) counts.emplace(label, count);
  m.lifetimeKeyCounts.set(counts);
  std::int64_t presses = 0;
  for (const auto& [label, count] : counts) presses = saturatingAdd(presses, count);
  m.lifetimeKeyPresses.set(presses);
  m.lifetimeWritingPresses.set(saved.lifetimeWritingPresses.value_or(0) >= 1 ? *saved.lifetimeWritingPresses : 0);
  std::int64_t letters = 0;
  for (const std::string& letter : Achievement::letters()) {
    auto it = counts.find(letter);
    if (it != counts.end() && it->second > 0) ++letters;
  }
  m.lifetimeAlphabetCount.set(letters);
  m.totalAttacks.set(saved.totalAttacks.value_or(0) >= 1 ? *saved.totalAttacks : 0);

  std::set<std::string> unlocked;
  if (saved.unlockedAchievementIDs)
    for (const auto& id : *saved.unlockedAchievementIDs)
      if (Achievement::withID(id)) unlocked.insert(id);
  m.unlockedAchievementIDs.set(unlocked);

  m.gold.set(saved.gold);

  std::set<std::string> purchased;
  for (const auto& id : saved.purchasedWeaponIDs)
    for (const Weapon& w : m.availableWeapons.peek())
      if (w.id == id) purchased.insert(id);
  purchased.insert(std::string(kStartingWeaponID));
  m.purchasedWeaponIDs.set(purchased);

  const std::string equipped =
      purchased.contains(saved.equippedWeaponName) ? saved.equippedWeaponName : std::string(kStartingWeaponID);
  m.equippedWeaponID.set(equipped);
  double referenceDamage = 7;
  for (const Weapon& w : m.availableWeapons.peek())
    if (w.id == equipped) {
      referenceDamage = w.damage + kBaseStrokeDamage;
      break;
    }

  m.missions.set(saved.missions ? *saved.missions : m.freshMissionBoard(L, referenceDamage));

  const int nextLevel = C > 0 ? L : (L >= 98 ? kClassicLastLevel : L + 1);
  m.bossLevel.set(nextLevel);

  std::optional<std::vector<std::string>> roster;
  if (saved.encounterNames) {
    auto repaired = Bestiary::repairRoster(*saved.encounterNames);
    if (Bestiary::isValidRoster(repaired)) {
      if (!Bestiary::isRosterOrdered(repaired, nextLevel - 1)) repaired = Bestiary::rerollRoster(repaired, nextLevel - 1);
      roster = std::move(repaired);
    }
  }
  m.encounterNames.set(roster ? *roster : Bestiary::legacyRoster(nextLevel));

  m.bossMaxHP.set(m.classicBossMaxHP(nextLevel));

  std::optional<ClassicHero> hero;
  if (saved.classicHeroes.value_or(false)) {
    hero = saved.classicHero;
  } else {
    hero = ClassicHero(RoguelikeHero::knight().id);
  }
  if (hero && !RoguelikeHero::byID().contains(hero->heroID)) hero = ClassicHero(RoguelikeHero::knight().id);
  m.setClassicHeroStorage(hero);
  m.classicHeroID.set(hero ? std::optional<std::string>(hero->heroID) : std::nullopt);

  m.classicStartedAt.set(m.classicHeroID.peek() ? saved.classicStartedAt : std::nullopt);
  m.classicEndedAt.set(saved.classicEndedAt);

  if (!saved.classicRecords && m.classicHeroID.peek()) {
    const std::int64_t best = C == 0 ? L : L - 1;
    if (best != 0) {
      m.classicRecords.modify([&](auto& map) {
        map.insert_or_assign(*m.classicHeroID.peek(), ClassicHeroRecord{best, best == kClassicLastLevel ? 1 : 0, best});
      });
    }
  }

  m.isComplete.set(L == kClassicLastLevel && C == 0);

  double health = m.bossMaxHP.peek();
  if (m.isComplete.peek()) {
    health = 0;
  } else if (nextLevel == L) {
    health = m.bossMaxHP.peek() == M ? C : C / M * m.bossMaxHP.peek();
  }
  m.bossCurrentHP.set(health);

  if (m.isComplete.peek()) {
    m.heroStance.set(HeroPose::victory());
    m.bossStance.set(BossPose::defeated);
  }
  return true;
}

std::string PersistenceState::leaderboardDeviceID(PreferencesStore* store) {
  if (store)
    if (auto stored = store->stringValue(kDeviceIDKey)) return *stored;
  std::string id = randomLowercaseUUID();
  if (store) store->setString(kDeviceIDKey, id);
  return id;
}

}  // namespace tarnwick
