// A record kept in the preferences as JSON bytes (a data value).
//
//   storeJsonData(defaults, key, account);                 // removes the key if it cannot be written
//   auto account = readJsonData<LeaderboardAccount>(defaults, key);
//
// A missing key, a value of another kind and bytes that do not decode all
// read as none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/Json.h"
#include "support/PreferencesStore.h"

namespace tarnwick {

template <class T>
std::optional<T> readJsonData(const PreferencesStore& defaults, std::string_view key) {
  const std::optional<PrefValue::Data> data = defaults.dataValue(key);
  if (!data) return std::nullopt;
  auto decoded = decodeJsonText<T>(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
  if (!decoded) return std::nullopt;
  return std::move(decoded).value();
}

// Encoding refuses what JSON cannot hold (a non-finite number); the key is
// then removed rather than left holding an older value.
template <class T>
void storeJsonData(PreferencesStore& defaults, std::string_view key, const T& value) {
  auto encoded = encodeJsonText(value);
  if (!encoded) {
    defaults.remove(key);
    return;
  }
  const std::string& text = *encoded;
  defaults.setData(key, PrefValue::Data(text.begin(), text.end()));
}

}  // namespace tarnwick
