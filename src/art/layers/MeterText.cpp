#include "art/layers/MeterText.h"

namespace tarnwick::layers {

namespace {

TextRun runOf(std::string text, const Color& color) {
  return TextRun{.text = std::move(text),
                 .font = FontKind::monospaced,
                 .size = kMeterTextSize,
                 .weight = FontWeight::heavy,
                 .color = color,
                 .letterSpacing = 0};
}

// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one character
}

}  // namespace

std::vector<TextRun> meterText(std::string_view text, const Color& color, std::span<const Color> pips) {
  std::vector<TextRun> runs;
  if (pips.empty()) {
    runs.push_back(runOf(std::string(text), color));
    return runs;
  }
  std::size_t index = 0;
  for (std::size_t at = 0; at < text.size(); ++index) {
    const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    const bool pipped = index >= kFirstPipCharacter && index - kFirstPipCharacter < pips.size();
    const Color& ink = pipped ? pips[index - kFirstPipCharacter] : color;
    if (!runs.empty() && runs.back().color == ink) {
      runs.back().text.append(text.substr(at, length));
    } else {
      runs.push_back(runOf(std::string(text.substr(at, length)), ink));
    }
    at += length;
  }
  if (runs.empty()) runs.push_back(runOf({}, color));
  return runs;
}

}  // namespace tarnwick::layers
