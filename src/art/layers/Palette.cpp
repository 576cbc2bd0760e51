#include "art/layers/Palette.h"

namespace tarnwick::layers {

namespace {

constexpr Color rgb(double r, double g, double b) { return {r, g, b, 1}; }

// One row per accent colour, in the order of `SystemColor`.
struct SystemColorRow {
  SystemColor which;
  std::string_view name;
  Color color;
};
// name          red     green   blue
constexpr std::array<SystemColorRow, kSystemColorCount> kSystemColors{{
    {SystemColor::red, "red", rgb(1.000, 0.271, 0.227)},
    {SystemColor::orange, "orange", rgb(1.000, 0.624, 0.039)},
    {SystemColor::yellow, "yellow", rgb(1.000, 0.839, 0.039)},
    {SystemColor::cyan, "cyan", rgb(0.392, 0.824, 1.000)},
    {SystemColor::purple, "purple", rgb(0.749, 0.353, 0.949)},
    {SystemColor::teal, "teal", rgb(0.251, 0.784, 0.878)},
    {SystemColor::green, "green", rgb(0.188, 0.820, 0.345)},
    {SystemColor::indigo, "indigo", rgb(0.369, 0.361, 0.902)},
    {SystemColor::gray, "gray", rgb(0.596, 0.596, 0.616)},
    {SystemColor::standardOrange, "standardOrange", rgb(1.000, 0.584, 0.000)},
}};

const SystemColorRow& rowOf(SystemColor which) { return kSystemColors[static_cast<std::size_t>(which)]; }

}  // namespace

// Function-local statics: built on first use, never rebuilt.
const Color& Palette::gold() { static const Color c = rgb(0.96, 0.65, 0.20); return c; }
const Color& Palette::paleBlue() { static const Color c = rgb(0.66, 0.75, 0.86); return c; }
const Color& Palette::mutedGrey() { static const Color c = rgb(0.56, 0.58, 0.64); return c; }
const Color& Palette::borderGrey() { static const Color c = rgb(0.23, 0.24, 0.29); return c; }
const Color& Palette::nearBlack() { static const Color c = rgb(0.045, 0.055, 0.07); return c; }
const Color& Palette::umber() { static const Color c = rgb(0.12, 0.08, 0.02); return c; }
const Color& Palette::charcoal() { static const Color c = rgb(0.16, 0.17, 0.20); return c; }
const Color& Palette::silver() { static const Color c = rgb(0.70, 0.72, 0.77); return c; }
const Color& Palette::midnight() { static const Color c = rgb(0.055, 0.075, 0.13); return c; }
const Color& Palette::bronze() { static const Color c = rgb(0.14, 0.105, 0.055); return c; }
const Color& Palette::night() { static const Color c = rgb(0.025, 0.04, 0.09); return c; }
const Color& Palette::steelBlue() { static const Color c = rgb(0.19, 0.31, 0.48); return c; }
const Color& Palette::green() { static const Color c = rgb(0.36, 0.78, 0.40); return c; }
const Color& Palette::coral() { static const Color c = rgb(0.90, 0.43, 0.40); return c; }
const Color& Palette::crimson() { static const Color c = rgb(0.88, 0.28, 0.30); return c; }

const Palette::Gradient& Palette::windowGradient() {
  static const Gradient g{rgb(0.075, 0.085, 0.10), rgb(0.035, 0.04, 0.055), {0, 0}, {1, 1}};
  return g;
}

const Color& systemColor(SystemColor which) { return rowOf(which).color; }

std::string_view name(SystemColor which) { return rowOf(which).name; }

const std::array<SystemColor, kSystemColorCount>& allSystemColors() {
  static const std::array<SystemColor, kSystemColorCount> all = [] {
    std::array<SystemColor, kSystemColorCount> out{};
    for (std::size_t i = 0; i < kSystemColorCount; ++i) out[i] = kSystemColors[i].which;
    return out;
  }();
  return all;
}

}  // namespace tarnwick::layers
