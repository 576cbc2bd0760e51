// The small caption lines of the hero meters: the fixed-width font at 9
// points, heavy, in one colour, with optional pips that recolour one
// character each from the fifth on (pip i colours character i + 4; pips past
// the end of the text are skipped).
//
//   caption->setRuns(meterText("FULL · SMASH IT", systemColor(SystemColor::yellow)));
//   line2->setRuns(meterText("FLOW [*****]", muted, {teal, teal, green}));
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/layers/TextLayer.h"

namespace tarnwick::layers {

inline constexpr double kMeterTextSize = 9;
inline constexpr std::size_t kFirstPipCharacter = 4;

// Characters are Unicode code points of the UTF-8 text.
std::vector<TextRun> meterText(std::string_view text, const Color& color, std::span<const Color> pips = {});

}  // namespace tarnwick::layers
