#include "support/PreferencesStore.h"

#include <cstdlib>

#include "support/SqlitePreferencesStore.h"

namespace tarnwick {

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

Status<PreferencesError> MemoryPreferencesStore::trySet(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return {};
}

Status<PreferencesError> MemoryPreferencesStore::tryRemove(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return {};
}

// ---------------------------------------------------------- standard store

namespace {

constexpr const char* kStandardFileName = "preferences.sqlite3";

struct StandardState {
  std::shared_ptr<PreferencesStore> store;
  std::optional<std::filesystem::path> directoryOverride;
};

StandardState& standardState() {
  static StandardState state;
  return state;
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
    return fail(
        PreferencesError{PreferencesError::Code::noLocation,
                         "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for preferences"});
  }
  return base / "Tarnwick" / kStandardFileName;
}

PreferencesStore& PreferencesStore::standard() {
  StandardState& state = standardState();
  if (!state.store) {
    if (auto path = standardFilePath()) {
      if (auto opened = SqlitePreferencesStore::open(*path)) state.store = std::move(*opened);
    }
    if (!state.store) state.store = std::make_shared<MemoryPreferencesStore>();
  }
  return *state.store;
}

bool PreferencesStore::standardIsPersistent() { return standard().isPersistent(); }

void PreferencesStore::setStandard(std::shared_ptr<PreferencesStore> store) {
  standardState().store = std::move(store);
}

void PreferencesStore::setStandardDirectoryForTesting(std::optional<std::filesystem::path> directory) {
  StandardState& state = standardState();
  state.directoryOverride = std::move(directory);
  state.store.reset();
}

}  // namespace tarnwick
