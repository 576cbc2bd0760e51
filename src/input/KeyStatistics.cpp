#include "input/KeyStatistics.h"

#include <algorithm>

#include "input/KeyCodes.h"
#include "input/Scalars.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

// Scalars that the function keys F1 to F35 type.
constexpr char32_t kFirstFunctionKey = 0xF704;
constexpr char32_t kLastFunctionKey = 0xF726;

struct PairedModifier {
  const char* label;
  uint64_t flag;
  uint64_t leftBit;
  uint64_t rightBit;
};

constexpr PairedModifier kCommand{"Command", modifier::command, modifier::leftCommand,
                                  modifier::rightCommand};
constexpr PairedModifier kShift{"Shift", modifier::shift, modifier::leftShift, modifier::rightShift};
constexpr PairedModifier kOption{"Option", modifier::option, modifier::leftOption, modifier::rightOption};
constexpr PairedModifier kControl{"Control", modifier::control, modifier::leftControl,
                                  modifier::rightControl};

std::optional<std::string> pairedModifierLabel(const PairedModifier& m, bool rightKey, uint64_t flags) {
  if (flags & (m.leftBit | m.rightBit)) {
    // The side bits tell which key is down, so only this key's own bit makes
    // the change a press.
    if (flags & (rightKey ? m.rightBit : m.leftBit)) return std::string(m.label);
    return std::nullopt;
  }
  if (flags & m.flag) return std::string(m.label);
  return std::nullopt;
}

std::optional<std::string> modifierLabel(const InputEvent& e) {
  const uint64_t flags = e.modifierFlags;
  switch (e.keyCode) {
    case keycode::command:
    case keycode::rightCommand:
      return pairedModifierLabel(kCommand, e.keyCode == keycode::rightCommand, flags);
    case keycode::shift:
    case keycode::rightShift:
      return pairedModifierLabel(kShift, e.keyCode == keycode::rightShift, flags);
    case keycode::option:
    case keycode::rightOption:
      return pairedModifierLabel(kOption, e.keyCode == keycode::rightOption, flags);
    case keycode::control:
    case keycode::rightControl:
      return pairedModifierLabel(kControl, e.keyCode == keycode::rightControl, flags);
    case keycode::capsLock:
      return std::string("Caps Lock");
    case keycode::function:
      if (flags & modifier::function) return std::string("Fn");
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

const char* fixedKeyLabel(uint16_t code) {
  switch (code) {
    case keycode::returnKey:
    case keycode::keypadEnter:
      return "Return";
    case keycode::tab:
      return "Tab";
    case keycode::space:
      return "Space";
    case keycode::deleteKey:
      return "Delete";
    case keycode::escape:
      return "Esc";
    case keycode::home:
      return "Home";
    case keycode::pageUp:
      return "Page \u2191";
    case keycode::forwardDelete:
      return "Del \u2192";
    case keycode::end:
      return "End";
    case keycode::pageDown:
      return "Page \u2193";
    case keycode::leftArrow:
      return "\u2190";
    case keycode::rightArrow:
      return "\u2192";
    case keycode::downArrow:
      return "\u2193";
    case keycode::upArrow:
      return "\u2191";
    default:
      return nullptr;
  }
}

std::optional<std::string> characterLabel(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t pos = 0;
  char32_t first;
  if (!scalars::next(text, pos, first)) return std::nullopt;
  const bool single = pos == text.size();
  if (single && first <= 127) {
    if (first < 32 || first == 127) return std::nullopt;
    if (first >= 'a' && first <= 'z') return std::string(1, static_cast<char>(first - 'a' + 'A'));
    return text;
  }
  // More than one scalar may still be one character (a letter with its marks).
  if (!single && (scalars::count(text) < 0 || graphemeCount(text) != 1)) return std::nullopt;
  if (first >= kFirstFunctionKey && first <= kLastFunctionKey) {
    return "F" + std::to_string(first - (kFirstFunctionKey - 1));
  }
  pos = 0;
  char32_t scalar;
  while (scalars::next(text, pos, scalar)) {
    if (scalars::isControl(scalar) || scalars::isPrivateUse(scalar)) return std::nullopt;
  }
  return uppercased(normalizedNfc(text));
}

}  // namespace

std::optional<std::string> KeyStatistics::keyLabel(const InputEvent& event) {
  if (event.type == InputEventType::flagsChanged) return modifierLabel(event);
  if (event.type != InputEventType::keyDown) return std::nullopt;
  if (const char* fixed = fixedKeyLabel(event.keyCode)) return std::string(fixed);
  return characterLabel(event.charactersIgnoringModifiers);
}

void KeyStatistics::record(const std::optional<std::string>& label, Date date) {
  if (!label) return;
  counts_.increment(*label);
  totalPresses_.set(totalPresses_.peek() + 1);
  lastKey_.set(label);

  const Date cutoff = date.addingSeconds(-60);
  while (recentStart_ < recentPressTimes_.size() && recentPressTimes_[recentStart_] <= cutoff) {
    ++recentStart_;
  }
  if (recentStart_ >= kCompactionThreshold && 2 * recentStart_ >= recentPressTimes_.size()) {
    recentPressTimes_.erase(recentPressTimes_.begin(),
                            recentPressTimes_.begin() + static_cast<std::ptrdiff_t>(recentStart_));
    recentStart_ = 0;
  }
  recentPressTimes_.push_back(date);
}

bool KeyStatistics::recordClick(const InputEvent& event) {
  std::string name;
  switch (event.type) {
    case InputEventType::leftMouseDown:
      name = "Left";
      break;
    case InputEventType::rightMouseDown:
      name = "Right";
      break;
    case InputEventType::otherMouseDown:
      name = event.buttonNumber == 2 ? std::string("Middle")
                                     : "Button " + std::to_string(int64_t{event.buttonNumber} + 1);
      break;
    default:
      return false;
  }
  mouseCounts_.increment(name);
  totalClicks_.set(totalClicks_.peek() + 1);
  return true;
}

int64_t KeyStatistics::pressesInLastMinute(Date now) const {
  const Date cutoff = now.addingSeconds(-60);
  int64_t n = 0;
  for (std::size_t i = recentStart_; i < recentPressTimes_.size(); ++i) {
    const Date t = recentPressTimes_[i];
    if (t > cutoff && t <= now) ++n;
  }
  return n;
}

void KeyStatistics::resetSession() {
  counts_.clear();
  mouseCounts_.clear();
  totalClicks_.set(0);
  totalPresses_.set(0);
  lastKey_.set(std::nullopt);
  recentPressTimes_.clear();
  recentStart_ = 0;
}

std::vector<KeyTally> KeyStatistics::rankedTallies() const {
  struct Line {
    KeyTally tally;
    std::string id;
  };
  std::vector<Line> lines;
  lines.reserve(counts_.peek().size() + mouseCounts_.peek().size());
  for (const auto& [key, count] : counts_.get()) lines.push_back({{key, count, false}, {}});
  for (const auto& [key, count] : mouseCounts_.get()) lines.push_back({{key, count, true}, {}});
  for (auto& line : lines) line.id = line.tally.id();
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    if (a.tally.count != b.tally.count) return a.tally.count > b.tally.count;
    return a.id < b.id;
  });
  std::vector<KeyTally> out;
  out.reserve(lines.size());
  for (auto& line : lines) out.push_back(std::move(line.tally));
  return out;
}

}  // namespace tarnwick
