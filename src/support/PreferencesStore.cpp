#include "support/PreferencesStore.h"

#include <cstdio>
#include <cstdlib>

#include "support/Date.h"
#include "support/SqlitePreferencesStore.h"
#include "support/StorageNotice.h"

namespace tarnwick {

// ------------------------------------------------------------------ writes

Status<PreferencesError> PreferencesStore::noteOutcome(Status<PreferencesError> outcome) {
  writeFailure_.set(outcome ? std::nullopt : std::optional<PreferencesError>(outcome.error()));
  return outcome;
}

Status<PreferencesError> PreferencesStore::trySet(std::string_view key, PrefValue value) {
  return noteOutcome(storeValue(key, std::move(value)));
}

Status<PreferencesError> PreferencesStore::tryRemove(std::string_view key) { return noteOutcome(removeValue(key)); }

Status<PreferencesError> PreferencesStore::tryApply(std::vector<PreferenceChange> changes) {
  return noteOutcome(applyChanges(std::move(changes)));
}

// ------------------------------------------------------------- typed reads

std::optional<bool> PreferencesStore::boolValue(std::string_view key) const {
  const auto value = object(key);
  return value ? value->boolValue() : std::nullopt;
}

std::optional<std::int64_t> PreferencesStore::intValue(std::string_view key) const {
  const auto value = object(key);
  return value ? value->intValue() : std::nullopt;
}

std::optional<double> PreferencesStore::doubleValue(std::string_view key) const {
  const auto value = object(key);
  return value ? value->doubleValue() : std::nullopt;
}

// object() hands back a copy of its own, so the non-scalar reads move out of
// it rather than copying a second time (saved games are tens of kilobytes).

std::optional<std::string> PreferencesStore::stringValue(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (std::string* s = value->getIf<std::string>()) return std::move(*s);
  return std::nullopt;
}

std::optional<PrefValue::Data> PreferencesStore::dataValue(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (PrefValue::Data* d = value->getIf<PrefValue::Data>()) return std::move(*d);
  return std::nullopt;
}

std::optional<PrefValue::Array> PreferencesStore::arrayValue(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (PrefValue::Array* a = value->getIf<PrefValue::Array>()) return std::move(*a);
  return std::nullopt;
}

std::optional<PrefValue::Dictionary> PreferencesStore::dictionaryValue(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (PrefValue::Dictionary* d = value->getIf<PrefValue::Dictionary>()) return std::move(*d);
  return std::nullopt;
}

bool PreferencesStore::boolOr(std::string_view key, bool fallback) const {
  return boolValue(key).value_or(fallback);
}

std::int64_t PreferencesStore::intOr(std::string_view key, std::int64_t fallback) const {
  return intValue(key).value_or(fallback);
}

double PreferencesStore::doubleOr(std::string_view key, double fallback) const {
  return doubleValue(key).value_or(fallback);
}

std::string PreferencesStore::stringOr(std::string_view key, std::string_view fallback) const {
  if (auto s = stringValue(key)) return std::move(*s);
  return std::string(fallback);
}

// ------------------------------------------------------------ memory store

std::optional<PrefValue> MemoryPreferencesStore::object(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPreferencesStore::contains(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::vector<std::string> MemoryPreferencesStore::keys() const {
  std::vector<std::string> result;
  result.reserve(values_.size());
  for (const auto& entry : values_) result.push_back(entry.first);
  return result;
}

Status<PreferencesError> MemoryPreferencesStore::storeValue(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return {};
}

Status<PreferencesError> MemoryPreferencesStore::removeValue(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return {};
}

Status<PreferencesError> MemoryPreferencesStore::applyChanges(std::vector<PreferenceChange> changes) {
  for (PreferenceChange& change : changes) {
    if (change.value) {
      (void)storeValue(change.key, std::move(*change.value));
    } else {
      (void)removeValue(change.key);
    }
  }
  return {};
}

// ---------------------------------------------------------- standard store

namespace {

constexpr const char* kStandardFileName = "preferences.sqlite3";

struct StandardState {
  std::shared_ptr<PreferencesStore> store;
  std::optional<std::filesystem::path> directoryOverride;
  StoreOpening opening;
};

StandardState& standardState() {
  static StandardState state;
  return state;
}

// Opens the file; a file that is not a database is moved aside and a fresh
// one created in its place. Anything else leaves the file as it is, and
// reads it when it can.
std::shared_ptr<PreferencesStore> openStandardFile(const std::filesystem::path& file, StoreOpening& opening) {
  opening.file = file;
  auto opened = SqlitePreferencesStore::open(file);
  if (!opened && opened.error().code == PreferencesError::Code::unreadable) {
    opening.cause = opened.error().cause;
    auto aside = SqlitePreferencesStore::setAside(file, systemNow());
    if (!aside) {
      opening.outcome = StoreOpening::Outcome::unopenable;
      opening.cause = aside.error().cause;
      return nullptr;
    }
    opening.outcome = StoreOpening::Outcome::setAside;
    opening.asideFile = *aside;
    opened = SqlitePreferencesStore::open(file);
  }
  if (!opened) {
    opening.cause = opened.error().cause;
    // A file that cannot be written may still be read: the game plays on
    // it, and the first write that gets through saves everything since.
    if (auto readable = SqlitePreferencesStore::openForReading(file, opened.error())) {
      opening.outcome = StoreOpening::Outcome::readOnly;
      return std::move(*readable);
    }
    opening.outcome = StoreOpening::Outcome::unopenable;
    return nullptr;
  }
  return std::move(*opened);
}

void sayOnce(const StoreOpening& opening) {
  if (auto line = StorageNotice::openingText(opening)) std::fprintf(stderr, "tarnwick: %s\n", line->c_str());
}

}  // namespace

Result<std::filesystem::path, PreferencesError> PreferencesStore::standardFilePath() {
  const StandardState& state = standardState();
  if (state.directoryOverride) return *state.directoryOverride / kStandardFileName;

  // Relative values of XDG_DATA_HOME are invalid and ignored, as the base
  // directory convention asks.
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return fail(PreferencesError{PreferencesError::Code::noLocation,
                                 "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for preferences",
                                 "neither XDG_DATA_HOME nor HOME is set"});
  }
  return base / "Tarnwick" / kStandardFileName;
}

PreferencesStore& PreferencesStore::standard() {
  StandardState& state = standardState();
  if (!state.store) {
    state.opening = StoreOpening{};
    if (auto path = standardFilePath()) {
      state.store = openStandardFile(*path, state.opening);
    } else {
      state.opening.outcome = StoreOpening::Outcome::unopenable;
      state.opening.cause = path.error().cause;
    }
    sayOnce(state.opening);
    if (!state.store) state.store = std::make_shared<MemoryPreferencesStore>();
  }
  return *state.store;
}

bool PreferencesStore::standardIsPersistent() { return standard().isPersistent(); }

const StoreOpening& PreferencesStore::standardOpening() { return standardState().opening; }

void PreferencesStore::setStandard(std::shared_ptr<PreferencesStore> store) {
  StandardState& state = standardState();
  state.store = std::move(store);
  state.opening = StoreOpening{};
}

void PreferencesStore::setStandardDirectoryForTesting(std::optional<std::filesystem::path> directory) {
  StandardState& state = standardState();
  state.directoryOverride = std::move(directory);
  state.store.reset();
  state.opening = StoreOpening{};
}

}  // namespace tarnwick
