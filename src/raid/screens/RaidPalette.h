// The raid screens' colours. There is one palette, `layers::Palette`; the
// names the raid, loot and relic screens use for its entries are aliases
// that hand out the very same objects, so "is this gold" stays an identity
// test. Three colours are the raid screens' own: the relic accent, the
// upgrade accent and (in ItemCards.h) the quality and tier colours.
//
//   painter.fillRect(box, toQColor(paletteDeep()));
//   border.color = ScreenPalette::relic();     // == relicColor()
//
// Beware two near-names: `paletteNight` is the card navy
// (`Palette::midnight`) while `Palette::night` is `paletteDeep`; the loot
// screens' "steel blue" is `Palette::paleBlue`, the relic screens' `steel`
// is `Palette::steelBlue`.
#pragma once

#include "art/layers/Palette.h"

namespace tarnwick::screens {

using layers::Color;
using layers::Palette;

// The relic accent (0.93, 0.55, 0.30): relic cards, notes and panels.
const Color& relicColor();
// The upgrade accent (0.25, 0.92, 0.80): upgrades of a worn item.
const Color& upgradeColor();

// ---- the setup and stage screens' names

inline const Color& paletteGold() { return Palette::gold(); }
inline const Color& paletteSky() { return Palette::paleBlue(); }
inline const Color& paletteMuted() { return Palette::mutedGrey(); }
inline const Color& paletteEdge() { return Palette::borderGrey(); }
inline const Color& paletteInk() { return Palette::nearBlack(); }
inline const Color& paletteGoldInk() { return Palette::umber(); }
inline const Color& paletteSlate() { return Palette::charcoal(); }
inline const Color& paletteSilver() { return Palette::silver(); }
inline const Color& paletteNight() { return Palette::midnight(); }
inline const Color& paletteBark() { return Palette::bronze(); }
inline const Color& paletteDeep() { return Palette::night(); }
inline const Color& paletteSteel() { return Palette::steelBlue(); }
inline const Color& paletteGreen() { return Palette::green(); }
inline const Color& paletteRed() { return Palette::coral(); }
inline const Color& paletteRelic() { return relicColor(); }

// ---- the loot, run end and pack screens' names

struct LootPalette {
  static const Color& gold() { return Palette::gold(); }
  static const Color& mutedGrey() { return Palette::mutedGrey(); }
  static const Color& deepNavy() { return Palette::night(); }
  static const Color& cardNavy() { return Palette::midnight(); }
  static const Color& selectedBrown() { return Palette::bronze(); }
  static const Color& nearBlack() { return Palette::nearBlack(); }
  static const Color& lineGrey() { return Palette::borderGrey(); }
  static const Color& panelBlue() { return Palette::steelBlue(); }
  static const Color& steelBlue() { return Palette::paleBlue(); }
  static const Color& gainGreen() { return Palette::green(); }
  static const Color& lossRed() { return Palette::coral(); }
};

// ---- the bestiary, journey and relic screens' names

struct ScreenPalette {
  static const Color& gold() { return Palette::gold(); }
  static const Color& muted() { return Palette::mutedGrey(); }
  static const Color& hairline() { return Palette::borderGrey(); }
  static const Color& backdrop() { return Palette::nearBlack(); }
  static const Color& well() { return Palette::night(); }
  static const Color& umber() { return Palette::umber(); }
  static const Color& crimson() { return Palette::crimson(); }
  static const Color& bronze() { return Palette::bronze(); }
  static const Color& steel() { return Palette::steelBlue(); }
  static const Color& mint() { return Palette::green(); }
  static const Color& coral() { return Palette::coral(); }
  static const Color& pale() { return Palette::silver(); }
  static const Color& panel() { return Palette::midnight(); }
  static const Color& relic() { return relicColor(); }
};

}  // namespace tarnwick::screens
