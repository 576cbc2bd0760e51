// The game's colours: the shared palette of every screen, the dark window
// gradient, and the fixed table of the desktop-style accent colours (red,
// orange, yellow, ...) that meters and captions name.
//
// Each colour is made once, on first use, and handed out by reference, so two
// screens that use gold get the very same value and a check "is this still
// the colour I set" is a comparison with the table entry. Colours are sRGB,
// opaque unless a user derives a shade (`Palette::gold().withAlpha(0.55)`).
//
//   fill->setBackgroundColor(systemColor(SystemColor::red));
//   caption.color = Palette::mutedGrey();
#pragma once

#include <array>
#include <string_view>

#include "art/layers/Geometry.h"

namespace tarnwick::layers {

struct Palette {
  static const Color& gold();
  static const Color& paleBlue();
  static const Color& mutedGrey();
  static const Color& borderGrey();
  static const Color& nearBlack();
  static const Color& umber();
  static const Color& charcoal();
  static const Color& silver();
  static const Color& midnight();
  static const Color& bronze();
  static const Color& night();
  static const Color& steelBlue();
  static const Color& green();
  static const Color& coral();
  static const Color& crimson();

  // The background of the main window and the game's other windows: a
  // linear gradient from the top-left corner to the bottom-right one.
  struct Gradient {
    Color start;
    Color end;
    Point startPoint;  // unit coordinates, (0, 0) the top left
    Point endPoint;
  };
  static const Gradient& windowGradient();
};

// The battle screen's names for three palette entries (the same objects).
struct BattlePalette {
  static const Color& gold() { return Palette::gold(); }
  static const Color& slateGrey() { return Palette::mutedGrey(); }
  static const Color& steel() { return Palette::paleBlue(); }
};

// The accent colours of the desktop style, fixed constants of our own tuned
// for the game's dark panels. `standardOrange` is the plain orange of the
// widget styles (the health gradient's last stop), a touch deeper than the
// accent `orange`.
enum class SystemColor { red, orange, yellow, cyan, purple, teal, green, indigo, gray, standardOrange };
inline constexpr std::size_t kSystemColorCount = 10;

const Color& systemColor(SystemColor which);
// Every entry, in declaration order (for tests and tables).
const std::array<SystemColor, kSystemColorCount>& allSystemColors();
std::string_view name(SystemColor which);

}  // namespace tarnwick::layers
