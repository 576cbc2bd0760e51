// The rules behind the raid screens' shared pixel controls: the stepped
// border every card, tile and panel is drawn in, the gold button's look, the
// masterwork outline and the loot screen's best pick. The widgets that draw
// them are in raid/views/PixelControls.h.
//
//   auto outline = InventoryPixelBorder::points({0, 0, 120, 60});   // 12 corners
//   auto look = GoldButtonStyle::look(enabled, pressed);
//   auto best = LootChoiceView::bestDamageVerdict(verdicts);        // first of equals
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "art/layers/Geometry.h"
#include "raid/catalogue/RelicItem.h"

namespace tarnwick::screens {

// The notched outline: a rectangle with a 4 × 4 point square cut out of
// each corner, whatever its size.
namespace InventoryPixelBorder {
inline constexpr double kNotch = 4;
// The closed polygon's 12 points in order, starting at (x + 4, y):
// (4, 0), (w−4, 0), (w−4, 4), (w, 4), (w, h−4), (w−4, h−4), (w−4, h),
// (4, h), (4, h−4), (0, h−4), (0, 4), (4, 4), offset by the rectangle's origin.
std::array<layers::Point, 12> points(const layers::Rect& rect);
}  // namespace InventoryPixelBorder

// The primary button of a screen: gold with dark ink while enabled (drawn at
// 75 % while pressed), silver on slate while disabled, never dimmed.
namespace GoldButtonStyle {
struct Look {
  layers::Color text;
  layers::Color fill;
  double opacity = 1;
};
Look look(bool enabled, bool pressed);
inline constexpr double kCornerRadius = 8;
inline constexpr double kMinHeight = 36;
inline constexpr double kFontSize = 13;
}  // namespace GoldButtonStyle

// The quiet secondary choice ("Back", "Leave it"): white at 4 % in a rounded
// rectangle with a 1-point `paletteEdge` border inside its edge.
namespace QuietChoiceStyle {
inline constexpr double kCornerRadius = 8;
inline constexpr double kMinHeight = 40;
inline constexpr double kFillOpacity = 0.04;
}  // namespace QuietChoiceStyle

// The outline that marks masterwork art: the frame inset by `inset` points
// on every side, for a masterwork item only; nothing for every other quality.
std::optional<layers::Rect> masterworkBorderFrame(ItemQuality quality, const layers::Rect& art, double inset);
inline constexpr double kMasterworkBorderOpacity = 0.8;

// What the loot screen reckons of one offered item.
struct LootVerdict {
  double damage = 0;
  double health = 0;
  int perks = 0;
  bool best = false;
  friend bool operator==(const LootVerdict&, const LootVerdict&) = default;
};

namespace LootChoiceView {
using Entry = std::pair<std::string, LootVerdict>;
// The entry with the greatest damage, in the order given (the loot's own
// order): a later entry replaces the best only when strictly greater, so the
// first of equals stays. None for no entries.
std::optional<Entry> bestDamageVerdict(std::span<const Entry> verdicts);
}  // namespace LootChoiceView

}  // namespace tarnwick::screens
