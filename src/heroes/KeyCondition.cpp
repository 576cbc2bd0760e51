#include "heroes/KeyCondition.h"

#include <algorithm>

#include "heroes/KeySets.h"
#include "heroes/RunTexts.h"

namespace tarnwick {

namespace {

bool listed(const std::vector<std::string>& names, const std::string& key) noexcept {
  for (const auto& name : names)
    if (name == key) return true;
  return false;
}

bool isAsciiCapital(char c) noexcept { return c >= 'A' && c <= 'Z'; }
bool isAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool isAsciiAlphanumeric(unsigned char c) noexcept {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "F" and a whole decimal number: "F1", "F12"; neither "F" alone nor "Fn".
bool isFunctionKeyName(const std::string& key) noexcept {
  if (key.size() < 2 || key[0] != 'F') return false;
  for (std::size_t i = 1; i < key.size(); ++i)
    if (!isAsciiDigit(key[i])) return false;
  return true;
}

// One printable ASCII character from "!" to the end of ASCII that is neither a
// letter nor a digit. Key names outside ASCII are whole characters of their
// own, never punctuation.
bool isPunctuationName(const std::string& key) noexcept {
  if (key.size() != 1) return false;
  const auto c = static_cast<unsigned char>(key[0]);
  return c >= 33 && c <= 127 && !isAsciiAlphanumeric(c);
}

bool matchesKey(const KeyCondition::Case& condition, const KeyContext& context, const std::string& key) noexcept {
  using C = KeyCondition;
  switch (static_cast<C::Kind>(condition.index())) {
    case C::Kind::keys:
      return listed(std::get<C::Keys>(condition).names, key);
    case C::Kind::holding:
      return isHeld(std::get<C::Holding>(condition).modifier, context);
    case C::Kind::afterKey:
      return context.previousKey && listed(std::get<C::AfterKey>(condition).names, *context.previousKey);
    case C::Kind::chord: {
      const auto& chord = std::get<C::Chord>(condition);
      if (key != chord.key) return false;
      for (KeyModifier m : chord.anyOf)
        if (isHeld(m, context)) return true;
      return false;
    }
    case C::Kind::sequence: {
      const auto& sequence = std::get<C::Sequence>(condition);
      return context.previousKey && *context.previousKey == sequence.first && key == sequence.second &&
             isHeld(sequence.holding, context);
    }
    case C::Kind::consonants:
      return key.size() == 1 && isAsciiCapital(key[0]) && !vowelKeys().contains(key);
    case C::Kind::vowels:
      return vowelKeys().contains(key);
    case C::Kind::homeRow:
      return homeRowKeys().contains(key);
    case C::Kind::topRow:
      return topRowKeys().contains(key);
    case C::Kind::bottomRow:
      return bottomRowKeys().contains(key);
    case C::Kind::digits:
      return digitKeys().contains(key);
    case C::Kind::arrows:
      return arrowKeys().contains(key);
    case C::Kind::functionKeys:
      return isFunctionKeyName(key);
    case C::Kind::punctuation:
      return isPunctuationName(key);
    case C::Kind::modified:
      return context.command || context.control || context.option || context.shift;
    default:
      return false;
  }
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// Gaps are written in the player's locale with the default decimal style (up
// to three fraction digits): "0.25", "2".
std::string gapText(double seconds) { return formatDecimal(seconds, 3, currentNumberMarks()); }

}  // namespace

std::string_view keyModifierSymbol(KeyModifier modifier) {
  switch (modifier) {
    case KeyModifier::command: return "Super";
    case KeyModifier::control: return "Ctrl";
    case KeyModifier::option: return "Alt";
    case KeyModifier::shift: return "Shift";
  }
  return "";
}

bool isHeld(KeyModifier modifier, const KeyContext& context) noexcept {
  switch (modifier) {
    case KeyModifier::command: return context.command;
    case KeyModifier::control: return context.control;
    case KeyModifier::option: return context.option;
    case KeyModifier::shift: return context.shift;
  }
  return false;
}

bool KeyCondition::matches(const KeyContext& context) const noexcept {
  switch (kind()) {
    case Kind::flowing:
      return context.secondsSincePrevious && *context.secondsSincePrevious <= std::get<Flowing>(case_).maxGap;
    case Kind::afterPause:
      return context.secondsSincePrevious && *context.secondsSincePrevious >= std::get<AfterPause>(case_).minGap;
    case Kind::wounded:
      return context.healthPercent < std::get<Wounded>(case_).below;
    case Kind::finishing:
      return context.foePercent < std::get<Finishing>(case_).below;
    case Kind::opening:
      return context.fightStroke >= 1 && context.fightStroke <= std::get<Opening>(case_).strokes;
    case Kind::clock: {
      const auto& window = std::get<Clock>(case_);
      const int m = context.minuteOfDay;
      if (window.from <= window.to) return window.from <= m && m < window.to;
      return m >= window.from || m < window.to;  // wraps past midnight
    }
    case Kind::anyOf:
      for (const auto& member : std::get<AnyOf>(case_).members)
        if (member.matches(context)) return true;
      return false;
    default:
      break;
  }
  // Every other case is about the key: a stroke without one never meets it.
  if (!context.key) return false;
  return matchesKey(case_, context, *context.key);
}

std::string KeyCondition::phrase() const {
  switch (kind()) {
    case Kind::keys:
      return joined(std::get<Keys>(case_).names, " / ");
    case Kind::holding: {
      const KeyModifier m = std::get<Holding>(case_).modifier;
      if (m == KeyModifier::shift) return "capitals (Shift)";
      return std::string(keyModifierSymbol(m)) + " shortcuts";
    }
    case Kind::afterKey:
      return "the key after " + joined(std::get<AfterKey>(case_).names, " / ");
    case Kind::chord: {
      const auto& chord = std::get<Chord>(case_);
      std::string text;
      for (std::size_t i = 0; i < chord.anyOf.size(); ++i) {
        if (i > 0) text += " or ";
        text += keyModifierSymbol(chord.anyOf[i]);
      }
      return text + " + " + chord.key;
    }
    case Kind::sequence: {
      const auto& sequence = std::get<Sequence>(case_);
      return std::string(keyModifierSymbol(sequence.holding)) + "+" + sequence.second + " right after " + sequence.first;
    }
    case Kind::flowing:
      return "fast typing (keys under " + gapText(std::get<Flowing>(case_).maxGap) + "s apart)";
    case Kind::afterPause:
      return "the first key after a " + gapText(std::get<AfterPause>(case_).minGap) + "s pause";
    case Kind::wounded:
      return "while you are below " + std::to_string(truncateToInt64(std::get<Wounded>(case_).below)) + "% health";
    case Kind::finishing:
      return "while the enemy is below " + std::to_string(truncateToInt64(std::get<Finishing>(case_).below)) +
             "% health";
    case Kind::opening:
      return "the first " + std::to_string(std::get<Opening>(case_).strokes) + " keys of each fight";
    case Kind::clock: {
      const auto& window = std::get<Clock>(case_);
      return "from " + formatClockTime(window.from) + " to " + formatClockTime(window.to);
    }
    case Kind::anyOf: {
      const auto& members = std::get<AnyOf>(case_).members;
      if (members.empty()) return "";
      std::string text;
      for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        if (i > 0) text += ", ";
        text += members[i].phrase();
      }
      if (members.size() > 1) text += " or ";
      return text + members.back().phrase();
    }
    case Kind::consonants: return "consonants";
    case Kind::vowels: return "vowels";
    case Kind::homeRow: return "home-row letters";
    case Kind::topRow: return "top-row letters";
    case Kind::bottomRow: return "bottom-row letters";
    case Kind::digits: return "number keys";
    case Kind::arrows: return "arrow keys";
    case Kind::functionKeys: return "function keys";
    case Kind::punctuation: return "punctuation";
    case Kind::modified: return "capitals and shortcuts";
  }
  return "";
}

std::string KeyCondition::summary() const {
  switch (kind()) {
    case Kind::wounded:
    case Kind::finishing:
    case Kind::clock:
      return phrase();
    case Kind::anyOf: {
      const auto& members = std::get<AnyOf>(case_).members;
      const bool allClocks = std::all_of(members.begin(), members.end(),
                                         [](const KeyCondition& m) { return m.kind() == Kind::clock; });
      if (allClocks) return phrase();
      break;
    }
    default:
      break;
  }
  return "on " + phrase();
}

ItemCategory KeyCondition::category() const {
  switch (kind()) {
    case Kind::flowing:
    case Kind::afterPause:
    case Kind::opening:
    case Kind::clock:
      return ItemCategory::tempo;
    case Kind::wounded:
    case Kind::finishing:
      return ItemCategory::power;
    case Kind::anyOf: {
      const auto& members = std::get<AnyOf>(case_).members;
      return members.empty() ? ItemCategory::typing : members.front().category();
    }
    default:
      return ItemCategory::typing;
  }
}

bool operator==(const KeyCondition& a, const KeyCondition& b) {
  if (a.kind() != b.kind()) return false;
  using C = KeyCondition;
  switch (a.kind()) {
    case C::Kind::keys:
      return std::get<C::Keys>(a.case_).names == std::get<C::Keys>(b.case_).names;
    case C::Kind::holding:
      return std::get<C::Holding>(a.case_).modifier == std::get<C::Holding>(b.case_).modifier;
    case C::Kind::afterKey:
      return std::get<C::AfterKey>(a.case_).names == std::get<C::AfterKey>(b.case_).names;
    case C::Kind::chord: {
      const auto& x = std::get<C::Chord>(a.case_);
      const auto& y = std::get<C::Chord>(b.case_);
      return x.anyOf == y.anyOf && x.key == y.key;
    }
    case C::Kind::sequence: {
      const auto& x = std::get<C::Sequence>(a.case_);
      const auto& y = std::get<C::Sequence>(b.case_);
      return x.first == y.first && x.second == y.second && x.holding == y.holding;
    }
    case C::Kind::flowing:
      return std::get<C::Flowing>(a.case_).maxGap == std::get<C::Flowing>(b.case_).maxGap;
    case C::Kind::afterPause:
      return std::get<C::AfterPause>(a.case_).minGap == std::get<C::AfterPause>(b.case_).minGap;
    case C::Kind::wounded:
      return std::get<C::Wounded>(a.case_).below == std::get<C::Wounded>(b.case_).below;
    case C::Kind::finishing:
      return std::get<C::Finishing>(a.case_).below == std::get<C::Finishing>(b.case_).below;
    case C::Kind::opening:
      return std::get<C::Opening>(a.case_).strokes == std::get<C::Opening>(b.case_).strokes;
    case C::Kind::clock: {
      const auto& x = std::get<C::Clock>(a.case_);
      const auto& y = std::get<C::Clock>(b.case_);
      return x.from == y.from && x.to == y.to;
    }
    case C::Kind::anyOf:
      return std::get<C::AnyOf>(a.case_).members == std::get<C::AnyOf>(b.case_).members;
    default:
      return true;  // the cases without a payload
  }
}

}  // namespace tarnwick
