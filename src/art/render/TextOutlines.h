// TextOutlines: the outlines of short texts (damage numbers) put together
// from each character's outline, made once per font and character, instead
// of laid out and read from the font for every new text. Digits repeat even
// when numbers do not.
//
// The outline is element for element the one `QPainterPath::addText` makes
// (a curve's control points may differ in the last bit of a double, as Qt
// works them out after moving the glyph, far below what a pixel can show):
// each pair of neighbouring characters met for the first time is laid out
// by Qt on its own and the two outlines side by side are checked against
// it, so a font that kerns or joins a pair, or places it otherwise, has its
// texts with that pair laid out by Qt as before (and a text of new pairs is
// put together at once, not laid out whole); and a text starts only where
// Qt's 1/64-pixel layout grid would put it.
//
// The outline of a text's stroke by a round-capped, round-joined pen is put
// together the same way from each character's stroke, kept per pen width:
// each character's outline is a path of its own, and Qt strokes each path
// on its own.
//
//   TextOutlines outlines;
//   QPainterPath path;
//   const double advance = outlines.add(path, font, metrics, "−1,234", 0);
//   QPainterPath stroke;
//   outlines.add(path, font, metrics, "−1,234", 0, {&stroke, 3.4});
//
// Main thread only (fonts).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>

#include <utility>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarnwick::render {

// Where `TextOutlines::add` puts a text's stroke, and the pen's width.
struct OutlineStroke {
  QPainterPath* path = nullptr;
  double width = 0;
};

// Each character of a text put together from kept outlines, where it
// stands and its outlines (shared with the kept ones): the text's outline
// is these outlines moved to their places, added in order.
struct PlacedGlyph {
  char32_t character = 0;
  double x = 0;
  QPainterPath outline;
  QPainterPath stroke;  // empty without a stroke asked for
};
struct GlyphPlacement {
  bool composed = false;  // false: laid out by Qt, and `glyphs` is empty
  std::vector<PlacedGlyph> glyphs;  // characters with an outline, in order
};

class TextOutlines {
 public:
  // Adds the outline of `text` in `font`, its baseline starting at (x, 0),
  // to `path`; answers its advance as `metrics` (of `font`) measures it.
  // With `stroke.path`, also adds the outline of the text's stroke by a
  // round-capped, round-joined pen `stroke.width` wide to it (a path with the
  // winding fill rule, as QPainterPathStroker makes it).
  using Stroke = OutlineStroke;
  // With `placement`, tells whether the text was put together and, if so,
  // where each of its characters stands.
  double add(QPainterPath& path, const QFont& font, const QFontMetricsF& metrics, const QString& text, double x,
             Stroke stroke = {}, GlyphPlacement* placement = nullptr);

  // Adds to `path` (and `stroke`) the outlines of some of a put-together
  // text's characters, element for element as `add` adds them: a pixel
  // Qt's antialiased fill covers depends only on the closed outlines that
  // reach its column, so the characters left out change no pixel beyond
  // their reach.
  static void putTogether(const std::vector<const PlacedGlyph*>& glyphs, QPainterPath& path, QPainterPath* stroke);

  // How many texts were put together from kept outlines, and how many were
  // laid out by Qt (for tests).
  std::size_t composedCount() const { return composed_; }
  std::size_t laidOutCount() const { return laidOut_; }

 private:
  struct Glyph {
    QPainterPath outline;
    double advance = 0;
    // The outline's stroke, for each pen width asked for.
    std::vector<std::pair<double, QPainterPath>> strokes;
  };
  struct Face {
    QString key;
    std::unordered_map<char32_t, Glyph> glyphs;
    // Whether a pair of neighbours is laid out as its two outlines side by side.
    std::unordered_map<std::uint64_t, bool> pairs;
  };
  Face& faceFor(const QFont& font, const QFontMetricsF& metrics);
  const Glyph& glyphFor(Face& face, const QFont& font, const QFontMetricsF& metrics, char32_t c);
  static const QPainterPath& strokeOf(Glyph& glyph, double width);

  std::vector<Face> faces_;
  std::size_t composed_ = 0;
  std::size_t laidOut_ = 0;
};

// Whether two outlines have the same elements, in the same order, within a
// billionth of a pixel of each other, and the same fill rule.
bool sameOutline(const QPainterPath& a, const QPainterPath& b);

}  // namespace tarnwick::render
