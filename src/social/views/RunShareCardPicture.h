// RunShareCardPicture: draws a `RunShareCard` straight into a 1200 × 630
// picture (600 × 315 points at scale 2), never grabbed from a window, whose
// pixel ratio would depend on the screen.
//
// The card draws only what is in memory: the hero's last "victory" frame in
// the default skin, the pet's twelfth frame, the logo. Missing art is left
// out and never fails the card. Sprites, pet and logo are drawn without
// smoothing; a line too wide shrinks to 70 % in steps, then elides.
//
//   std::optional<std::vector<std::uint8_t>> png = runShareCardPNG(card);
//
// Main thread only (QPainter text).
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "art/sprites/HeroSpriteSheet.h"
#include "social/RunShareCard.h"
#include "social/RunShareMakers.h"

namespace tarnwick {
struct RaidPetSheet;
}

namespace tarnwick::social::views {

// The art the card draws, gathered by `cardArt` from the process's sheets.
struct CardArt {
  std::vector<HeroSpriteSheet::Frame> heroFrames;  // the last one is drawn
  std::shared_ptr<const RaidPetSheet> petSheet;    // null: no pet
  QImage logo;
};

// The hero's victory frames, the pet's default sheet and the logo as the
// process holds them now.
CardArt cardArt(const RunShareCard& card);

// The card drawn into a 1200 × 630 picture.
QImage drawRunShareCard(const RunShareCard& card, const CardArt& art);

// The picture as PNG bytes; none when it is not exactly 1200 × 630 or
// cannot be encoded.
std::optional<std::vector<std::uint8_t>> cardPNG(const QImage& picture);
// `cardPNG(drawRunShareCard(card, cardArt(card)))`.
std::optional<std::vector<std::uint8_t>> runShareCardPNG(const RunShareCard& card);

// The font that fits `text` into `width` points: `font` made smaller one
// point at a time down to 70 % of its size; the text is to be elided past that.
QFont fittedFont(const QString& text, QFont font, double width);

// The makers' art from the shared artwork store and sheets, with this painter.
ShareArt sharedShareArt();

}  // namespace tarnwick::social::views
