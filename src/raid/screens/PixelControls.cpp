#include "raid/screens/PixelControls.h"

#include "raid/screens/RaidPalette.h"

namespace tarnwick::screens {

std::array<layers::Point, 12> InventoryPixelBorder::points(const layers::Rect& r) {
  const double n = kNotch, x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  return {{{x0 + n, y0},
           {x1 - n, y0},
           {x1 - n, y0 + n},
           {x1, y0 + n},
           {x1, y1 - n},
           {x1 - n, y1 - n},
           {x1 - n, y1},
           {x0 + n, y1},
           {x0 + n, y1 - n},
           {x0, y1 - n},
           {x0, y0 + n},
           {x0 + n, y0 + n}}};
}

GoldButtonStyle::Look GoldButtonStyle::look(bool enabled, bool pressed) {
  if (!enabled) return {paletteSilver(), paletteSlate(), 1};
  return {paletteGoldInk(), paletteGold(), pressed ? 0.75 : 1};
}

std::optional<layers::Rect> masterworkBorderFrame(ItemQuality quality, const layers::Rect& art, double inset) {
  if (quality != ItemQuality::masterwork) return std::nullopt;
  return layers::Rect{art.x + inset, art.y + inset, art.width - 2 * inset, art.height - 2 * inset};
}

std::optional<LootChoiceView::Entry> LootChoiceView::bestDamageVerdict(std::span<const Entry> verdicts) {
  std::optional<Entry> best;
  for (const Entry& entry : verdicts)
    if (!best || entry.second.damage > best->second.damage) best = entry;
  return best;
}

}  // namespace tarnwick::screens
