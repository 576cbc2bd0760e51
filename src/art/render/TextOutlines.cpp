#include "art/render/TextOutlines.h"

#include <cmath>

namespace tarnwick::render {

namespace {

QString textOf(const char32_t* characters, qsizetype count) { return QString::fromUcs4(characters, count); }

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

TextOutlines::Face& TextOutlines::faceFor(const QFont& font) {
  const QString key = font.key();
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

bool TextOutlines::pairComposes(Face& face, const QFont& font, const QFontMetricsF& metrics, char32_t first,
                                char32_t second) {
  const std::uint64_t key = std::uint64_t{first} << 32 | second;
  if (auto it = face.pairs.find(key); it != face.pairs.end()) return it->second;
  const Glyph& a = glyphFor(face, font, metrics, first);
  const Glyph& b = glyphFor(face, font, metrics, second);
  const char32_t both[] = {first, second};
  const QString text = textOf(both, 2);
  QPainterPath laidOut;
  laidOut.addText(0, 0, font, text);
  QPainterPath composed;
  composed.addPath(a.outline);
  composed.addPath(b.outline.translated(a.advance, 0));
  const bool composes = onLayoutGrid(a.advance) && metrics.horizontalAdvance(text) == a.advance + b.advance &&
                        sameOutline(composed, laidOut);
  face.pairs.emplace(key, composes);
  return composes;
}

double TextOutlines::add(QPainterPath& path, const QFont& font, const QFontMetricsF& metrics, const QString& text,
                         double x) {
  const QList<uint> characters = text.toUcs4();
  Face& face = faceFor(font);
  bool composes = onLayoutGrid(x);
  for (qsizetype i = 0; composes && i < characters.size(); ++i) {
    const Glyph& glyph = glyphFor(face, font, metrics, characters[i]);
    composes = onLayoutGrid(glyph.advance) &&
               (i + 1 == characters.size() || pairComposes(face, font, metrics, characters[i], characters[i + 1]));
  }
  if (!composes) {
    ++laidOut_;
    path.addText(x, 0, font, text);
    return metrics.horizontalAdvance(text);
  }
  ++composed_;
  double advance = 0;
  for (const uint c : characters) {
    const Glyph& glyph = face.glyphs.at(c);
    if (!glyph.outline.isEmpty()) path.addPath(glyph.outline.translated(x + advance, 0));
    advance += glyph.advance;
  }
  return advance;
}

}  // namespace tarnwick::render
