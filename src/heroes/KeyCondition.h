// Key conditions: small rules about one stroke, carried by keyed effects, foe
// skills and realm rules, and asked of every stroke of a raid fight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "heroes/ItemCategory.h"
#include "heroes/KeyContext.h"

namespace tarnwick {

enum class KeyModifier { command, control, option, shift };

// The key names players see on a Linux keyboard: "Super", "Ctrl", "Alt",
// "Shift".
std::string_view keyModifierSymbol(KeyModifier modifier);

// Whether the stroke holds the modifier.
bool isHeld(KeyModifier modifier, const KeyContext& context) noexcept;

// One condition on a stroke. Key names compare as exact, case-sensitive
// strings (letters arrive as capitals); gaps are seconds; health thresholds are
// percentages from 0 to 100; clock times are minutes of the day that wrap past
// midnight when a window ends before it starts.
//
// Conditions are plain values built once with the content; `matches` is asked
// for every keyed effect on every stroke and allocates nothing.
class KeyCondition {
 public:
  // The cases, in declaration order, with their payloads.
  struct Keys {
    std::vector<std::string> names;
  };
  struct Holding {
    KeyModifier modifier;
  };
  struct AfterKey {
    std::vector<std::string> names;
  };
  struct Chord {
    std::vector<KeyModifier> anyOf;
    std::string key;
  };
  struct Sequence {
    std::string first;
    std::string second;
    KeyModifier holding;
  };
  struct Flowing {
    double maxGap;
  };
  struct AfterPause {
    double minGap;
  };
  struct Wounded {
    double below;
  };
  struct Finishing {
    double below;
  };
  struct Opening {
    int64_t strokes;
  };
  struct Clock {
    int from;
    int to;
  };
  struct AnyOf {
    std::vector<KeyCondition> members;
  };
  struct Consonants {};
  struct Vowels {};
  struct HomeRow {};
  struct TopRow {};
  struct BottomRow {};
  struct Digits {};
  struct Arrows {};
  struct FunctionKeys {};
  struct Punctuation {};
  struct Modified {};

  using Case = std::variant<Keys, Holding, AfterKey, Chord, Sequence, Flowing, AfterPause, Wounded,
                            Finishing, Opening, Clock, AnyOf, Consonants, Vowels, HomeRow, TopRow,
                            BottomRow, Digits, Arrows, FunctionKeys, Punctuation, Modified>;

  // The case of a condition; the order of `Case`.
  enum class Kind {
    keys, holding, afterKey, chord, sequence, flowing, afterPause, wounded, finishing, opening, clock,
    anyOf, consonants, vowels, homeRow, topRow, bottomRow, digits, arrows, functionKeys, punctuation,
    modified,
  };

  // An empty key list, which no stroke meets.
  KeyCondition() = default;
  // Any case is a condition: KeyCondition c = KeyCondition::Vowels{};
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, KeyCondition> && std::is_constructible_v<Case, T &&>)
  KeyCondition(T&& value) : case_(std::forward<T>(value)) {}

  static KeyCondition keys(std::vector<std::string> names) { return Keys{std::move(names)}; }
  static KeyCondition holding(KeyModifier modifier) { return Holding{modifier}; }
  static KeyCondition afterKey(std::vector<std::string> names) { return AfterKey{std::move(names)}; }
  static KeyCondition chord(std::vector<KeyModifier> anyOf, std::string key) {
    return Chord{std::move(anyOf), std::move(key)};
  }
  static KeyCondition sequence(std::string first, std::string second, KeyModifier holding) {
    return Sequence{std::move(first), std::move(second), holding};
  }
  static KeyCondition flowing(double maxGap) { return Flowing{maxGap}; }
  static KeyCondition afterPause(double minGap) { return AfterPause{minGap}; }
  static KeyCondition wounded(double below) { return Wounded{below}; }
  static KeyCondition finishing(double below) { return Finishing{below}; }
  static KeyCondition opening(int64_t strokes) { return Opening{strokes}; }
  static KeyCondition clock(int from, int to) { return Clock{from, to}; }
  static KeyCondition anyOf(std::vector<KeyCondition> members) { return AnyOf{std::move(members)}; }
  static KeyCondition consonants() { return Consonants{}; }
  static KeyCondition vowels() { return Vowels{}; }
  static KeyCondition homeRow() { return HomeRow{}; }
  static KeyCondition topRow() { return TopRow{}; }
  static KeyCondition bottomRow() { return BottomRow{}; }
  static KeyCondition digits() { return Digits{}; }
  static KeyCondition arrows() { return Arrows{}; }
  static KeyCondition functionKeys() { return FunctionKeys{}; }
  static KeyCondition punctuation() { return Punctuation{}; }
  static KeyCondition modified() { return Modified{}; }

  Kind kind() const noexcept { return static_cast<Kind>(case_.index()); }
  const Case& value() const noexcept { return case_; }

  // Whether the stroke meets the condition. Conditions on the key itself (key
  // lists, modifiers, chords, sequences, previous keys and every key group)
  // are never met by a stroke without a key, whatever modifiers it holds.
  bool matches(const KeyContext& context) const noexcept;

  // The bare player text: "vowels", "the key after Return", "from 20:00 to 6:00".
  std::string phrase() const;
  // The text used inside effect texts: "on " and the phrase, except for the
  // health and clock conditions (and a list of clock windows only), which read
  // on their own.
  std::string summary() const;
  // The category a keyed effect on this condition is shown under.
  ItemCategory category() const;

  // Same case with equal payloads; lists compare in order.
  friend bool operator==(const KeyCondition& a, const KeyCondition& b);

 private:
  Case case_;
};

}  // namespace tarnwick
