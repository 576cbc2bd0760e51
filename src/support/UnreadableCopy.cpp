#include "support/UnreadableCopy.h"

namespace tarnwick {

namespace {

std::optional<std::string> storedBytes(const PreferencesStore& store, std::string_view key) {
  auto data = store.dataValue(key);
  if (!data) return std::nullopt;
  return std::string(data->begin(), data->end());
}

}  // namespace

std::string unreadableKey(std::string_view key, int n) {
  std::string name = std::string(key) + std::string(kUnreadableSuffix);
  if (n > 1) name += "." + std::to_string(n);
  return name;
}

std::optional<PreferenceChange> unreadableAsideCopy(const PreferencesStore& store, std::string_view key,
                                                    std::string_view bytes) {
  // Bytes that are no longer there (the cloud copy or another copy of the
  // game replaced them) need no keeping.
  if (storedBytes(store, key) != bytes) return std::nullopt;
  // An earlier, different copy under an aside name stays as it is.
  int n = 1;
  for (;; ++n) {
    const auto kept = storedBytes(store, unreadableKey(key, n));
    if (!kept) break;
    if (*kept == bytes) return std::nullopt;
  }
  return PreferenceChange{unreadableKey(key, n), PrefValue(PrefValue::Data(bytes.begin(), bytes.end()))};
}

}  // namespace tarnwick
