// The aside copy of stored bytes that could not be read back.
//
// A record that does not decode (damaged, or written by a newer release with
// more in it) is never lost to the next write over its key: before that
// write, its bytes are copied to the key plus ".unreadable", or to
// ".unreadable.2", ".unreadable.3" and on when an earlier, different copy is
// already kept there. Bytes already kept under one of those names are not
// kept twice, and bytes no longer under the key (something else replaced
// them meanwhile) need no copy.
//
//   if (auto aside = unreadableAsideCopy(store, key, unreadBytes)) changes.push_back(*aside);
//   changes.push_back({key, PrefValue(newBytes)});
//   store.tryApply(std::move(changes));         // both, or neither
//
// Main thread only, like the store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/PreferencesStore.h"

namespace tarnwick {

inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

// Where the n-th different unreadable copy of `key` is kept (n from 1).
std::string unreadableKey(std::string_view key, int n);

// The write that keeps `bytes`, read from `key` and found unreadable, aside;
// none when the store no longer holds them under `key` or already keeps them.
// The caller writes it in the same batch as its write over `key`.
std::optional<PreferenceChange> unreadableAsideCopy(const PreferencesStore& store, std::string_view key,
                                                    std::string_view bytes);

}  // namespace tarnwick
