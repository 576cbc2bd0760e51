#include "art/render/TextOutlines.h"


#include <cmath>

#include "ui/symbols/Symbols.h"

namespace tarnwick::render {

namespace {

QString textOf(const char32_t* characters, qsizetype count) { return QString::fromUcs4(characters, count); }

std::uint64_t pairKey(char32_t first, char32_t second) { return std::uint64_t{first} << 32 | second; }

// Qt lays text out on a grid of 1/64 pixel.
bool onLayoutGrid(double x) { return std::abs(x * 64 - std::round(x * 64)) == 0; }

}  // namespace

bool sameOutline(const QPainterPath& a, const QPainterPath& b) {
  if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule()) return false;
  for (int i = 0; i < a.elementCount(); ++i) {
    const QPainterPath::Element ea = a.elementAt(i), eb = b.elementAt(i);
    if (ea.type != eb.type || std::abs(ea.x - eb.x) > 1e-9 || std::abs(ea.y - eb.y) > 1e-9) return false;
  }
  return true;
}

TextOutlines::Face& TextOutlines::faceFor(const QFont& font, const QFontMetricsF& metrics) {
  // The same font measured on a device of another resolution has other
  // advances.
  const QString key = font.key() + QLatin1Char('|') + QString::number(metrics.height(), 'g', 17) +
                      QLatin1Char('|') + QString::number(metrics.maxWidth(), 'g', 17);
  for (Face& face : faces_)
    if (face.key == key) return face;
  faces_.push_back({key, {}, {}});
  return faces_.back();
}

const TextOutlines::Glyph& TextOutlines::glyphFor(Face& face, const QFont& font, const QFontMetricsF& metrics,
                                                  char32_t c) {
  auto it = face.glyphs.find(c);
  if (it == face.glyphs.end()) {
    const QString text = textOf(&c, 1);
    Glyph glyph;
    glyph.outline.addText(0, 0, font, text);
    glyph.advance = metrics.horizontalAdvance(text);
    it = face.glyphs.emplace(c, std::move(glyph)).first;
  }
  return it->second;
}

const QPainterPath& TextOutlines::strokeOf(Glyph& glyph, double width) {
  for (const auto& [w, stroke] : glyph.strokes)
    if (w == width) return stroke;
  glyph.strokes.emplace_back(width, ui::roundStroke(glyph.outline, width));
  return glyph.strokes.back().second;
}

double TextOutlines::add(QPainterPath& path, const QFont& font, const QFontMetricsF& metrics, const QString& text,
                         double x, Stroke stroke, GlyphPlacement* placement) {
  if (stroke.path) stroke.path->setFillRule(Qt::WindingFill);
  if (placement) *placement = {};
  const QList<uint> characters = text.toUcs4();
  Face& face = faceFor(font, metrics);
  bool composes = onLayoutGrid(x);
  for (qsizetype i = 0; composes && i < characters.size(); ++i) {
    composes = onLayoutGrid(glyphFor(face, font, metrics, characters[i]).advance);
    if (!composes || i + 1 == characters.size()) continue;
    auto pair = face.pairs.find(pairKey(characters[i], characters[i + 1]));
    if (pair == face.pairs.end()) {
      // A pair not met before: Qt lays the two characters out on their own,
      // and their outlines side by side are checked against it.
      const char32_t two[] = {characters[i], characters[i + 1]};
      const Glyph& first = face.glyphs.at(two[0]);
      const Glyph& second = glyphFor(face, font, metrics, two[1]);
      QPainterPath laidOut, composed;
      laidOut.addText(0, 0, font, textOf(two, 2));
      if (!first.outline.isEmpty()) composed.addPath(first.outline);
      if (!second.outline.isEmpty()) composed.addPath(second.outline.translated(first.advance, 0));
      const bool same = metrics.horizontalAdvance(textOf(two, 2)) == first.advance + second.advance &&
                        sameOutline(composed, laidOut);
      pair = face.pairs.emplace(pairKey(two[0], two[1]), same).first;
    }
    composes = pair->second;
  }
  if (!composes) {
    ++laidOut_;
    QPainterPath laidOut;
    laidOut.addText(x, 0, font, text);
    if (stroke.path) stroke.path->addPath(ui::roundStroke(laidOut, stroke.width));
    path.addPath(laidOut);
    return metrics.horizontalAdvance(text);
  }
  QPainterPath composed;
  double advance = 0;
  for (const uint c : characters) {
    const Glyph& glyph = face.glyphs.at(c);
    if (!glyph.outline.isEmpty()) composed.addPath(glyph.outline.translated(x + advance, 0));
    advance += glyph.advance;
  }
  ++composed_;
  path.addPath(composed);
  if (placement) {
    placement->composed = true;
    double at = 0;
    for (const uint c : characters) {
      Glyph& glyph = face.glyphs.at(c);
      if (!glyph.outline.isEmpty())
        placement->glyphs.push_back(
            {c, x + at, glyph.outline, stroke.path ? strokeOf(glyph, stroke.width) : QPainterPath()});
      at += glyph.advance;
    }
  }
  if (stroke.path) {
    double at = 0;
    for (const uint c : characters) {
      Glyph& glyph = face.glyphs.at(c);
      if (!glyph.outline.isEmpty()) stroke.path->addPath(strokeOf(glyph, stroke.width).translated(x + at, 0));
      at += glyph.advance;
    }
  }
  return advance;
}

void TextOutlines::putTogether(const std::vector<const PlacedGlyph*>& glyphs, QPainterPath& path,
                               QPainterPath* stroke) {
  QPainterPath composed;
  for (const PlacedGlyph* glyph : glyphs) composed.addPath(glyph->outline.translated(glyph->x, 0));
  path.addPath(composed);
  if (!stroke) return;
  stroke->setFillRule(Qt::WindingFill);
  for (const PlacedGlyph* glyph : glyphs) stroke->addPath(glyph->stroke.translated(glyph->x, 0));
}

}  // namespace tarnwick::render
