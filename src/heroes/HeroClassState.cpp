#include "heroes/HeroClassState.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "support/Text.h"

namespace tarnwick {

namespace {

bool isAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool equalText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || canonicallyEqual(*a, *b);
}

}  // namespace

bool canonicallyEqual(std::string_view a, std::string_view b) {
  if (a == b) return true;
  // Two different texts of plain ASCII can never be equivalent.
  if (isAscii(a) && isAscii(b)) return false;
  return normalizedNfc(a) == normalizedNfc(b);
}

std::size_t firstCharacterLength(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), 8));
  int32_t offset = 0;
  UChar32 scalar = 0;
  U8_NEXT(bytes, offset, length, scalar);
  return scalar < 0 ? 1 : static_cast<std::size_t>(offset);
}

void HeroClassState::resetFightMechanics() {
  swapApp.reset();
  fightSwitches.reset();
  rageStored.reset();
  resolveStrokes.reset();
  lineStrokes.reset();
  aimStored.reset();
  vimMode.reset();
  vimOperator.reset();
  vimTextObject.reset();
  vimCount.reset();
  vimCommandLine.reset();
  vimFlow.reset();
  vimLastKata.reset();
  vimSelection.reset();
  heatStored.reset();
  recentApps.clear();
  if (songState) songState->pending = 0;
}

bool operator==(const HeroClassState& a, const HeroClassState& b) {
  if (!equalText(a.swapApp, b.swapApp) || a.swapStrokes != b.swapStrokes) return false;
  if (a.recentApps.size() != b.recentApps.size()) return false;
  for (std::size_t i = 0; i < a.recentApps.size(); ++i)
    if (!canonicallyEqual(a.recentApps[i], b.recentApps[i])) return false;
  return a.fightSwitches == b.fightSwitches && a.rageStored == b.rageStored && a.resolveStrokes == b.resolveStrokes &&
         a.lineStrokes == b.lineStrokes && a.aimStored == b.aimStored && a.lightStored == b.lightStored &&
         a.lightAfterDusk == b.lightAfterDusk && a.vimMode == b.vimMode && equalText(a.vimOperator, b.vimOperator) &&
         a.vimTextObject == b.vimTextObject && a.vimCount == b.vimCount &&
         equalText(a.vimCommandLine, b.vimCommandLine) && a.vimFlow == b.vimFlow && a.vimLastKata == b.vimLastKata &&
         a.vimSelection == b.vimSelection && a.heatStored == b.heatStored && a.songState == b.songState;
}

void writeClassStateFields(JsonObjectBuilder& out, const HeroClassState& s) {
  out.optional("swapApp", s.swapApp)
      .optional("swapStrokes", s.swapStrokes)
      .field("recentApps", s.recentApps)
      .optional("fightSwitches", s.fightSwitches)
      .optional("rageStored", s.rageStored)
      .optional("resolveStrokes", s.resolveStrokes)
      .optional("lineStrokes", s.lineStrokes)
      .optional("aimStored", s.aimStored)
      .optional("lightStored", s.lightStored)
      .optional("lightAfterDusk", s.lightAfterDusk)
      .optional("vimMode", s.vimMode)
      .optional("vimOperator", s.vimOperator)
      .optional("vimTextObject", s.vimTextObject)
      .optional("vimCount", s.vimCount)
      .optional("vimCommandLine", s.vimCommandLine)
      .optional("vimFlow", s.vimFlow)
      .optional("vimLastKata", s.vimLastKata)
      .optional("vimSelection", s.vimSelection)
      .optional("heatStored", s.heatStored)
      .optional("songState", s.songState);
}

bool readClassStateFields(const Json& in, HeroClassState& s, JsonDecoder& d) {
  const bool ok = d.object(in) && d.optional(in, "swapApp", s.swapApp) &&
                  d.optional(in, "swapStrokes", s.swapStrokes) && d.required(in, "recentApps", s.recentApps) &&
                  d.optional(in, "fightSwitches", s.fightSwitches) && d.optional(in, "rageStored", s.rageStored) &&
                  d.optional(in, "resolveStrokes", s.resolveStrokes) && d.optional(in, "lineStrokes", s.lineStrokes) &&
                  d.optional(in, "aimStored", s.aimStored) && d.optional(in, "lightStored", s.lightStored) &&
                  d.optional(in, "lightAfterDusk", s.lightAfterDusk) && d.optional(in, "vimMode", s.vimMode) &&
                  d.optional(in, "vimOperator", s.vimOperator) && d.optional(in, "vimTextObject", s.vimTextObject) &&
                  d.optional(in, "vimCount", s.vimCount) && d.optional(in, "vimCommandLine", s.vimCommandLine) &&
                  d.optional(in, "vimFlow", s.vimFlow) && d.optional(in, "vimLastKata", s.vimLastKata) &&
                  d.optional(in, "vimSelection", s.vimSelection) && d.optional(in, "heatStored", s.heatStored) &&
                  d.optional(in, "songState", s.songState);
  if (!ok) return false;
  // Only the first character of the command line decides anything, and the
  // game never keeps what the player types: older saves that hold a whole
  // line keep only that character.
  if (s.vimCommandLine) s.vimCommandLine->resize(firstCharacterLength(*s.vimCommandLine));
  return true;
}

}  // namespace tarnwick
