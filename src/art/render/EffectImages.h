// EffectImages: draws the pictures of the combat effects with QPainter: the
// burst symbol, the slain banner and the floating damage number, each into a
// transparent image of the backing scale handed back as a `Bitmap`. The
// numbers' text outlines and strokes are put together from outlines kept per
// font and character; a stroke rasterized once colours the outline and, where
// the shadow drops by whole device rows, the shadow; a hit's symbol is drawn
// once per look; a combo's next number keeps the columns of its last
// picture left of the first character that changed; a combo's count is
// rasterized once per text and place, its coverage kept for the next foes'
// combos; the total's characters drawn anew are laid from each character's
// coverage kept per place, and from two neighbours' where their inks meet.
//
//   EffectImages images;
//   BitmapRef banner = images.banner("BOSS SLAIN", "+300 GOLD", 2);
//
// Main thread only (QPainter text on the GUI thread).
#pragma once

#include <QImage>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/CombatEffects.h"
#include "art/render/TextOutlines.h"

namespace tarnwick::render {

class EffectImages final : public layers::EffectPainter {
 public:
  BitmapRef burst(bool critical, double scale) override;
  BitmapRef banner(const std::string& title, const std::string& rewardLine, double scale) override;
  BitmapRef number(const layers::DamageNumberLook& look, double scale) override;

 private:
  // A blunted or exploited hit's symbol with its dark ring, as drawn into
  // a number's transparent picture, kept per look and placement: a combo
  // draws the same symbol into every number, only moved by whole pixels.
  struct IconPicture {
    std::string symbol;
    double points = 0;
    QRgb tint = 0;
    double scale = 0;
    double bottom = 0;  // of the symbol's box, in points up from the picture's bottom
    int height = 0;     // of the picture, in device pixels
    double phase = 0;  // of the symbol's left edge, in device pixels
    int left = 0;      // device columns kept left of the symbol's edge
    QImage pixels;
  };
  const IconPicture& iconPicture(std::string_view symbol, double points, const QColor& tint, double scale,
                                 double bottom, int height, double phase);

  // The last number drawn in a look, apart from its text: the next one
  // draws anew only the columns within reach of the characters that differ.
  struct KeptNumber {
    double fontSize = 0;
    QRgb color = 0;
    std::string iconSymbol;
    double iconPoints = 0;
    double scale = 0;
    int height = 0;
    double baseline = 0;
    // Each character with an outline: its run, the character, where it
    // stands and the device columns its stroke's ink can reach.
    struct Ink {
      std::size_t run = 0;
      char32_t character = 0;
      double x = 0;
      int left = 0;
      int right = 0;
      bool operator==(const Ink& o) const { return run == o.run && character == o.character && x == o.x; }
    };
    std::vector<Ink> inks;
    int iconAt = 0;  // the symbol's first column, when it has one
    QImage image;
  };

  // A shape's coverage cropped to its ink: one byte a pixel, the box's
  // first column and row in the picture.
  struct InkCoverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };
  // A combo's count (" ×12") as rasterized into a picture: its stroke, its
  // shadow's stroke and its fill, kept per text and exact placement (its
  // start, the baseline, the picture's size and scale), since every foe's
  // combo counts through the same numbers at the same totals' widths.
  struct KeptRunCoverage {
    std::string text;
    double x = 0;
    double baseline = 0;
    int width = 0;
    int height = 0;
    double scale = 0;
    InkCoverage stroke;
    InkCoverage shadow;  // empty where the shadow is the stroke moved down
    bool shadowIsStroke = false;
    int shadowRows = 0;
    InkCoverage fill;
    std::uint64_t used = 0;
  };

  // A character's own coverage (its stroke, its shadow's stroke or its
  // fill) as rasterized alone into a picture, or two neighbours' coverage
  // in the columns both their inks reach, kept per characters, exact
  // places, font, picture size and scale: a combo's total changes its last
  // digits every stroke, and the same digits come back at the same places.
  struct GlyphCoverageKey {
    int kind = 0;  // 0 the stroke, 1 the shadow's stroke, 2 the fill
    char32_t character = 0;
    double x = 0;
    char32_t next = 0;  // the right neighbour sharing the columns, or 0 for the character alone
    double nextX = 0;
    double baseline = 0;
    double size = 0;
    int weight = 0;
    int width = 0;
    int height = 0;
    double scale = 0;
    auto operator<=>(const GlyphCoverageKey&) const = default;
  };
  struct KeptGlyphCoverage {
    InkCoverage ink;
    std::uint64_t used = 0;
  };
  // The coverage of `glyphs` (one character, or two sharing columns) filled
  // under a clip of device columns [first, end) (all of them for -1).
  const InkCoverage* glyphCoverage(const GlyphCoverageKey& key, const std::vector<const PlacedGlyph*>& glyphs,
                                   const QPointF& origin, double widthPoints, double heightPoints, int first,
                                   int end);

  TextOutlines outlines_;
  std::map<GlyphCoverageKey, KeptGlyphCoverage> glyphCoverages_;
  std::uint64_t glyphUses_ = 0;
  std::vector<IconPicture> icons_;
  std::vector<KeptNumber> numbers_;
  std::vector<KeptRunCoverage> runCoverages_;
  std::uint64_t runUses_ = 0;
};

// An image's pixels in the shared bitmap layout (a copy); null for a null image.
BitmapRef bitmapFromImage(const QImage& image);
// A bitmap's pixels as a premultiplied RGBA image of its own; null for null.
QImage imageFromBitmap(const BitmapRef& bitmap);

}  // namespace tarnwick::render
