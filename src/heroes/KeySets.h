// The fixed sets of key names that the letter, digit and arrow conditions test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// An immutable set of key names. Membership is an exact, case-sensitive
// comparison and allocates nothing.
class KeySet {
 public:
  explicit KeySet(std::vector<std::string> members);

  // The set of the characters of an ASCII text, each as a one-character name.
  static KeySet ofLetters(std::string_view letters);

  bool contains(std::string_view key) const noexcept;
  std::size_t size() const noexcept { return members_.size(); }
  // The members in ascending byte order.
  const std::vector<std::string>& members() const noexcept { return members_; }

 private:
  std::vector<std::string> members_;
};

// Each set is built on first use (safely, also from two threads at once) and
// shared for the life of the process.
const KeySet& vowelKeys();      // A E I O U
const KeySet& homeRowKeys();    // A S D F G H J K L
const KeySet& topRowKeys();     // Q W E R T Y U I O P
const KeySet& bottomRowKeys();  // Z X C V B N M
const KeySet& digitKeys();      // 0 ... 9
const KeySet& arrowKeys();      // ← → ↑ ↓

}  // namespace tarnwick
