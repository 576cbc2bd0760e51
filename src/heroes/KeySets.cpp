#include "heroes/KeySets.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

KeySet::KeySet(std::vector<std::string> members) : members_(std::move(members)) {
  std::sort(members_.begin(), members_.end());
  members_.erase(std::unique(members_.begin(), members_.end()), members_.end());
}

KeySet KeySet::ofLetters(std::string_view letters) {
  std::vector<std::string> members;
  members.reserve(letters.size());
  for (char c : letters) members.emplace_back(1, c);
  return KeySet(std::move(members));
}

bool KeySet::contains(std::string_view key) const noexcept {
  const auto it = std::lower_bound(members_.begin(), members_.end(), key,
                                   [](const std::string& member, std::string_view k) { return member < k; });
  return it != members_.end() && *it == key;
}

const KeySet& vowelKeys() {
  static const KeySet set = KeySet::ofLetters("AEIOU");
  return set;
}

const KeySet& homeRowKeys() {
  static const KeySet set = KeySet::ofLetters("ASDFGHJKL");
  return set;
}

const KeySet& topRowKeys() {
  static const KeySet set = KeySet::ofLetters("QWERTYUIOP");
  return set;
}

const KeySet& bottomRowKeys() {
  static const KeySet set = KeySet::ofLetters("ZXCVBNM");
  return set;
}

const KeySet& digitKeys() {
  static const KeySet set = KeySet::ofLetters("0123456789");
  return set;
}

const KeySet& arrowKeys() {
  static const KeySet set({"←", "→", "↑", "↓"});
  return set;
}

}  // namespace tarnwick
