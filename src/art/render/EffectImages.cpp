#include "art/render/EffectImages.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "art/layers/Palette.h"
#include "art/layers/TextLayer.h"
#include "art/render/CoverageBlend.h"
#include "art/render/LayerRenderer.h"
#include "art/render/ShadowBlur.h"
#include "art/render/TextDrawing.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::render {

using layers::FontKind;
using layers::FontWeight;
using layers::TextRun;

namespace {

const QColor kOutline = QColor::fromRgbF(0.07f, 0.04f, 0.03f, 1.0f);
// The shadow's stroke stands this many points below the outline's.
constexpr double kShadowDrop = 1.5;
// A fight meets each digit at a handful of places in two or three looks,
// and its neighbours there: 1,024 coverages kept (a character's at most
// 1.5 KB at scale 2, a shared band's a fifth of that), the least lately
// used going first.
constexpr std::size_t kMostGlyphCoverages = 1024;

// Offsets of the icon's outline copies, in points with y up.
constexpr std::array<QPointF, 8> kIconOutlineOffsets{{
    {-1.5, 0}, {1.5, 0}, {0, -1.5}, {0, 1.5}, {-1.1, -1.1}, {1.1, -1.1}, {-1.1, 1.1}, {1.1, 1.1}}};

QImage transparentImage(double widthPoints, double heightPoints, double scale) {
  const int w = static_cast<int>(widthPoints * scale);
  const int h = static_cast<int>(heightPoints * scale);
  if (w <= 0 || h <= 0) return {};
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

// A heavier drawing of a filled symbol: the symbol ringed by copies of
// itself a little way out, so thin strokes read at the black weight.
bool drawBoldSymbol(QPainter& p, std::string_view name, const QRectF& box, const QColor& tint) {
  const double d = box.width() / 40;
  for (const QPointF& o : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d)})
    if (!ui::drawSymbol(p, name, box.translated(o), tint)) return false;
  return ui::drawSymbol(p, name, box, tint);
}

// A shape's coverage: `shape` filled from `origin`, in a transparent picture
// of the given size, each pixel's channels holding how much of it the shape
// covers. Filling the outline QPainterPathStroker makes puts the pixels of
// the painter's own round-joined pen.
void fillShape(QImage& image, const QPainterPath& shape, const QPointF& origin, const QColor& color) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(origin);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(shape);
}

QImage coverageOf(const QPainterPath& shape, const QPointF& origin, double widthPoints, double heightPoints,
                  double scale) {
  QImage coverage = transparentImage(widthPoints, heightPoints, scale);
  if (!coverage.isNull()) fillShape(coverage, shape, origin, kCoverageInk);
  return coverage;
}

// A coverage picture's ink (each pixel's alpha), cropped to the box it
// lies in.
template <class Ink>
void cropToInk(const QImage& coverage, Ink& ink) {
  int left = coverage.width(), right = -1, top = coverage.height(), bottom = -1;
  for (int y = 0; y < coverage.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(coverage.constScanLine(y));
    for (int x = 0; x < coverage.width(); ++x)
      if (row[x] != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = y;
      }
  }
  ink = {};
  if (right < 0) return;
  ink.left = left, ink.top = top, ink.width = right - left + 1, ink.height = bottom - top + 1;
  ink.alpha.resize(static_cast<std::size_t>(ink.width) * ink.height);
  for (int y = 0; y < ink.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(coverage.constScanLine(top + y)) + left;
    for (int x = 0; x < ink.width; ++x) ink.alpha[static_cast<std::size_t>(y) * ink.width + x] = row[x] >> 24;
  }
}

// The coverage picture a cropped ink was taken from: what the blends read
// of it (each pixel's alpha) as it was.
template <class Ink>
QImage coverageFromInk(const Ink& ink, double widthPoints, double heightPoints, double scale) {
  QImage coverage = transparentImage(widthPoints, heightPoints, scale);
  if (coverage.isNull()) return coverage;
  for (int y = 0; y < ink.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(coverage.scanLine(ink.top + y)) + ink.left;
    const std::uint8_t* from = ink.alpha.data() + static_cast<std::size_t>(y) * ink.width;
    for (int x = 0; x < ink.width; ++x) row[x] = std::uint32_t{from[x]} * 0x01010101u;
  }
  return coverage;
}

}  // namespace

QImage imageFromBitmap(const BitmapRef& bitmap) {
  if (!bitmap) return {};
  const QImage view(bitmap->data(), bitmap->width(), bitmap->height(), static_cast<qsizetype>(bitmap->bytesPerRow()),
                    QImage::Format_RGBA8888_Premultiplied);
  return view.copy();
}

BitmapRef bitmapFromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const int w = rgba.width(), h = rgba.height();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w * 4, rgba.constScanLine(y),
                static_cast<std::size_t>(w) * 4);
  return Bitmap::make(w, h, std::move(pixels));
}

BitmapRef EffectImages::burst(bool critical, double scale) {
  const std::string_view name = critical ? "sparkles" : "burst.fill";
  const double size = critical ? 58 : 30;
  const QColor tint = critical ? toQColor(layers::BattlePalette::gold()) : QColor(Qt::white);
  QImage image = transparentImage(size, size, scale);
  if (image.isNull()) return nullptr;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (!drawBoldSymbol(p, name, QRectF(0, 0, size, size), tint)) return nullptr;
  p.end();
  return bitmapFromImage(image);
}

BitmapRef EffectImages::banner(const std::string& title, const std::string& rewardLine, double scale) {
  const QColor gold = toQColor(layers::BattlePalette::gold());
  const std::vector<TextRun> titleRuns{
      {.text = title, .font = FontKind::serif, .size = 17, .weight = FontWeight::black,
       .color = layers::BattlePalette::gold()}};
  const std::vector<TextRun> rewardRuns{
      {.text = rewardLine, .font = FontKind::monospaced, .size = 11, .weight = FontWeight::bold,
       .color = layers::BattlePalette::gold()}};
  const layers::Size titleSize = measureText(titleRuns);
  const layers::Size rewardSize = measureText(rewardRuns);
  // The crown stands before the title, as tall as the title's capitals.
  const double crown = 17, crownGap = 6;
  const double firstWidth = crown + crownGap + std::ceil(titleSize.width);
  const double firstHeight = std::max(crown, std::ceil(titleSize.height));
  const double inset = 10, spacing = 4;
  const double width = std::max(firstWidth, std::ceil(rewardSize.width)) + 2 * inset;
  const double height = firstHeight + spacing + std::ceil(rewardSize.height) + 2 * inset;

  QImage image = transparentImage(std::ceil(width), std::ceil(height), scale);
  if (image.isNull()) return nullptr;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgbF(0, 0, 0, 0.85f));
  p.drawRoundedRect(QRectF(0, 0, std::ceil(width), std::ceil(height)), 8, 8);
  const double firstX = (std::ceil(width) - firstWidth) / 2;
  ui::drawSymbol(p, "crown.fill", QRectF(firstX, inset + (firstHeight - crown) / 2, crown, crown), gold);
  drawText(p, titleRuns, layers::TextAlignment::left,
           QRectF(firstX + crown + crownGap, inset + (firstHeight - titleSize.height) / 2, titleSize.width + 1,
                  titleSize.height));
  drawText(p, rewardRuns, layers::TextAlignment::center,
           QRectF(0, inset + firstHeight + spacing, std::ceil(width), rewardSize.height));
  p.end();
  return bitmapFromImage(image);
}

const EffectImages::IconPicture& EffectImages::iconPicture(std::string_view symbol, double points,
                                                          const QColor& tint, double scale, double bottom,
                                                          int height, double phase) {
  for (const IconPicture& icon : icons_)
    if (icon.symbol == symbol && icon.points == points && icon.tint == tint.rgba() && icon.scale == scale &&
        icon.bottom == bottom && icon.height == height && icon.phase == phase)
      return icon;
  // A handful of looks in a fight: the oldest goes first.
  if (icons_.size() >= 8) icons_.erase(icons_.begin());
  IconPicture icon{std::string(symbol), points, tint.rgba(), scale, bottom, height, phase, 0, {}};
  // Room for the ring (1.5 points out, and the bold copies' spread) and
  // the edge pixels' antialiasing, on both sides.
  const double reach = 1.5 + points / 40 + 1;
  icon.left = static_cast<int>(std::ceil(reach * scale)) + 1;
  const int width = icon.left + static_cast<int>(std::ceil((points + reach) * scale)) + 2;
  icon.pixels = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  icon.pixels.setDevicePixelRatio(scale);
  icon.pixels.fill(Qt::transparent);
  // Placed as the number places it, y up from the picture's bottom.
  const double imageHeight = height / scale;
  auto upright = [&](const QRectF& r) { return QRectF(r.x(), imageHeight - r.y() - r.height(), r.width(), r.height()); };
  QPainter p(&icon.pixels);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box((icon.left + phase) / scale, bottom, points, points);
  for (const QPointF& o : kIconOutlineOffsets) drawBoldSymbol(p, symbol, upright(box.translated(o)), kOutline);
  drawBoldSymbol(p, symbol, upright(box), tint);
  p.end();
  icons_.push_back(std::move(icon));
  return icons_.back();
}

const EffectImages::InkCoverage* EffectImages::glyphCoverage(const GlyphCoverageKey& key,
                                                             const std::vector<const PlacedGlyph*>& glyphs,
                                                             const QPointF& origin, double widthPoints,
                                                             double heightPoints, int first, int end) {
  auto found = glyphCoverages_.find(key);
  if (found == glyphCoverages_.end()) {
    QPainterPath path, stroke;
    TextOutlines::putTogether(glyphs, path, &stroke);
    QImage coverage = transparentImage(widthPoints, heightPoints, key.scale);
    if (coverage.isNull()) return nullptr;
    {
      QPainter p(&coverage);
      p.setRenderHint(QPainter::Antialiasing);
      if (first >= 0) p.setClipRect(QRectF(first / key.scale, 0, (end - first) / key.scale, coverage.height() / key.scale));
      p.translate(key.kind == 1 ? origin + QPointF(0, kShadowDrop) : origin);
      p.setPen(Qt::NoPen);
      p.setBrush(kCoverageInk);
      p.drawPath(key.kind == 2 ? path : stroke);
    }
    if (glyphCoverages_.size() >= kMostGlyphCoverages)
      glyphCoverages_.erase(std::min_element(glyphCoverages_.begin(), glyphCoverages_.end(), [](const auto& a, const auto& b) {
        return a.second.used < b.second.used;
      }));
    found = glyphCoverages_.emplace(key, KeptGlyphCoverage{}).first;
    cropToInk(coverage, found->second.ink);
  }
  found->second.used = ++glyphUses_;
  return &found->second.ink;
}

BitmapRef EffectImages::number(const layers::DamageNumberLook& look, double scale) {
  std::vector<TextRun> runs{{.text = look.text, .font = FontKind::monospaced, .size = look.fontSize,
                             .weight = FontWeight::black, .color = look.color}};
  if (!look.suffix.empty())
    runs.push_back({.text = look.suffix, .font = FontKind::monospaced, .size = 10, .weight = FontWeight::heavy,
                    .color = look.color.withAlpha(0.85)});

  // Lay the runs on one baseline and keep their glyph outlines.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDevicePixelRatio(scale);
  double w = 0, ascent = 0, descent = 0;
  const double strokeShare = 0.24;  // of each run's font size
  struct Outlined {
    QPainterPath path;
    QPainterPath stroke;
    const TextRun* run;
    GlyphPlacement placement;
    double at = 0;       // the run's start, in points from the text's
    bool whole = true;  // all its characters rasterized
  };
  std::vector<Outlined> paths;
  bool composed = true;
  for (const TextRun& run : runs) {
    const QFont font = fontFor(run, &probe);
    const QFontMetricsF metrics(font, &probe);
    Outlined outlined{{}, {}, &run, {}, w};
    w += outlines_.add(outlined.path, font, metrics, QString::fromStdString(run.text), w,
                       {&outlined.stroke, run.size * strokeShare}, &outlined.placement);
    composed = composed && outlined.placement.composed;
    paths.push_back(std::move(outlined));
    ascent = std::max(ascent, metrics.ascent());
    descent = std::max(descent, metrics.descent());
  }
  const double h = ascent + descent;

  const double iconPoints = look.iconPointSize;
  const bool hasIcon = !look.iconSymbol.empty() && ui::hasSymbol(look.iconSymbol);
  const double iconWidth = hasIcon ? std::ceil(iconPoints) + 5 : 0;
  const double widthPoints = std::ceil(w) + 12 + iconWidth;
  const double heightPoints = std::ceil(h) + 12;
  QImage image = transparentImage(widthPoints, heightPoints, scale);
  if (image.isNull()) return nullptr;
  const double imageHeight = image.height() / scale;

  // The layout is given from the bottom-left corner, y up; Qt's painter
  // runs y down, so each rectangle is turned over the image's height.
  auto upright = [&](const QRectF& r) { return QRectF(r.x(), imageHeight - r.y() - r.height(), r.width(), r.height()); };

  // The text's line box sits 6 points over the bottom and 6 from the left.
  const QPointF origin = upright(QRectF(6, 6, w, h)).topLeft() + QPointF(0, ascent);
  const int blurRadius = static_cast<int>(std::lround(scale));
  // The blur's two rounds spread a pixel this many columns either way.
  const int blurReach = 2 * blurRadius;

  // The device columns each character's stroke leaves ink in: those its
  // outline's curves reach (Qt's flattened curves lie within them; a
  // hundredth of a pixel for its rounding to 1/256).
  std::vector<KeptNumber::Ink> inks;
  // And the columns its fill leaves ink in, and where each run's
  // characters start among them.
  std::vector<std::pair<int, int>> fillInks;
  std::vector<std::size_t> firstInk(paths.size(), 0);
  for (std::size_t r = 0; composed && r < paths.size(); ++r) {
    firstInk[r] = inks.size();
    for (const PlacedGlyph& glyph : paths[r].placement.glyphs) {
      const QRectF bounds = glyph.stroke.boundingRect().translated(origin.x() + glyph.x, 0);
      inks.push_back({r, glyph.character, glyph.x, static_cast<int>(std::floor(bounds.left() * scale - 0.01)),
                      static_cast<int>(std::floor(bounds.right() * scale + 0.01))});
      const QRectF filled = glyph.outline.boundingRect().translated(origin.x() + glyph.x, 0);
      fillInks.emplace_back(static_cast<int>(std::floor(filled.left() * scale - 0.01)),
                            static_cast<int>(std::floor(filled.right() * scale + 0.01)));
    }
  }
  // The characters of each run rasterized for this picture (their places
  // in `inks`): all of them, or those within reach of the columns drawn
  // anew.
  std::vector<std::vector<std::size_t>> drawn(paths.size());
  for (std::size_t i = 0; i < inks.size(); ++i) drawn[inks[i].run].push_back(i);

  int iconAt = 0;
  const IconPicture* icon = nullptr;
  if (hasIcon) {
    const QRectF box = QRectF(std::ceil(w) + 6 + 5, (h - iconPoints) * 0.5 + 6, iconPoints, iconPoints);
    const double edge = box.x() * scale;
    icon = &iconPicture(look.iconSymbol, iconPoints, toQColor(look.color), scale, box.y(), image.height(),
                        edge - std::floor(edge));
    iconAt = static_cast<int>(std::floor(edge)) - icon->left;
  }

  // The last picture of this look keeps the columns no changed character,
  // no moved symbol and no edge of the blur reaches.
  const QRgb color = toQColor(look.color).rgba();
  auto sameLook = [&](const KeptNumber& k) {
    return k.fontSize == look.fontSize && k.color == color && k.iconSymbol == look.iconSymbol &&
           k.iconPoints == iconPoints && k.scale == scale && k.height == image.height() && k.baseline == origin.y();
  };
  auto keptAt = std::find_if(numbers_.begin(), numbers_.end(), sameLook);
  int from = 0;
  if (composed && keptAt != numbers_.end()) {
    const KeptNumber& kept = *keptAt;
    from = std::min(kept.image.width(), image.width()) - blurReach - 1;
    if (hasIcon) from = std::min({from, iconAt, kept.iconAt});
    std::size_t same = 0;
    while (same < inks.size() && same < kept.inks.size() && inks[same] == kept.inks[same]) ++same;
    for (std::size_t i = same; i < inks.size(); ++i) from = std::min(from, inks[i].left - blurReach);
    for (std::size_t i = same; i < kept.inks.size(); ++i) from = std::min(from, kept.inks[i].left - blurReach);
    from = std::max(from, 0);
    for (int y = 0; from > 0 && y < image.height(); ++y)
      std::memcpy(image.scanLine(y), kept.image.constScanLine(y), static_cast<std::size_t>(from) * 4);
  }

  // Only the characters whose ink reaches the columns drawn anew, or the
  // shadow's pixels the blur spreads into them, are rasterized.
  if (from > 0) {
    std::size_t next = 0;
    for (std::size_t r = 0; r < paths.size(); ++r) {
      Outlined& outlined = paths[r];
      std::vector<const PlacedGlyph*> reaching;
      drawn[r].clear();
      for (const PlacedGlyph& glyph : outlined.placement.glyphs) {
        if (inks[next].right >= from - blurReach) reaching.push_back(&glyph), drawn[r].push_back(next);
        ++next;
      }
      outlined.whole = reaching.size() == outlined.placement.glyphs.size();
      outlined.path = {};
      outlined.stroke = {};
      TextOutlines::putTogether(reaching, outlined.path, &outlined.stroke);
    }
  }

  if (icon) {
    // Drawn first, into the transparent picture: its kept picture copied in
    // puts the same pixels.
    const int first = std::max({0, -iconAt, from - iconAt}), to = std::min(icon->pixels.width(), image.width() - iconAt);
    for (int y = 0; to > first && y < image.height(); ++y)
      std::memcpy(reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + iconAt + first,
                  reinterpret_cast<const std::uint32_t*>(icon->pixels.constScanLine(y)) + first,
                  static_cast<std::size_t>(to - first) * 4);
  }

  const double shadowDrop = kShadowDrop;
  // Each run's round-joined stroke (its outline put together from its
  // characters' strokes) is rasterized once, into coverage, and coloured
  // twice: as the dark outline and as the shadow. The shadow is the same
  // coverage moved down when the drop is a whole number of device rows and
  // neither copy reaches past the picture (so neither is cut); at other
  // scales its stroke falls between rows and is rasterized on its own.
  const double dropRows = shadowDrop * scale;
  const bool wholeRows = dropRows == std::round(dropRows);
  std::vector<QImage> strokes;
  std::vector<QImage> shadowStrokes;
  std::vector<int> shadowRows;
  const QRectF picture(0, 0, image.width(), image.height());
  // A run's coverage put together from its characters' own: a column only
  // one character's ink reaches takes that character's coverage (the
  // closed outlines wholly left or right of a column add nothing to it),
  // and the columns two characters share are filled from those characters
  // under a clip of those columns, where Qt's antialiased fill puts the
  // pixels it puts without one. Kind 0 is the stroke, 1 the shadow's
  // stroke, 2 the fill.
  auto piecedCoverage = [&](std::size_t r, int kind) -> QImage {
    QImage coverage = transparentImage(widthPoints, heightPoints, scale);
    if (coverage.isNull()) return coverage;
    const int width = coverage.width();
    auto columns = [&](std::size_t i) {
      return kind == 2 ? fillInks[i] : std::pair<int, int>(inks[i].left, inks[i].right);
    };
    std::vector<int> owner(static_cast<std::size_t>(width), -1);  // -2 where characters share
    for (const std::size_t i : drawn[r]) {
      const auto [left, right] = columns(i);
      for (int c = std::max(left, 0); c <= std::min(right, width - 1); ++c) owner[c] = owner[c] == -1 ? static_cast<int>(i) : -2;
    }
    const TextRun& run = *paths[r].run;
    const std::vector<PlacedGlyph>& glyphs = paths[r].placement.glyphs;
    // Lays a kept coverage's pixels in the columns `take` answers for.
    auto layIn = [&](const InkCoverage& ink, auto take) {
      for (int y = 0; y < ink.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(coverage.scanLine(ink.top + y));
        const std::uint8_t* alpha = ink.alpha.data() + static_cast<std::size_t>(y) * ink.width;
        for (int x = 0; x < ink.width; ++x)
          if (take(ink.left + x)) row[ink.left + x] = std::uint32_t{alpha[x]} * 0x01010101u;
      }
    };
    // No pixel left of the blur's reach from the columns drawn anew is read.
    const int needed = from - blurReach;
    // The bands where characters share columns, each with the characters
    // sharing it, and the key of its coverage where two share it.
    struct Band {
      int first = 0, end = 0;
      std::vector<const PlacedGlyph*> sharing;
      GlyphCoverageKey key;
    };
    std::vector<Band> bands;
    bool threeMeet = false;  // a band three characters share: filled each time
    std::size_t missing = 0;
    for (int c = 0; c < width;) {
      if (owner[c] != -2) {
        ++c;
        continue;
      }
      Band band;
      band.first = c;
      while (c < width && owner[c] == -2) ++c;
      band.end = c;
      if (c <= needed) continue;
      for (const std::size_t i : drawn[r]) {
        const auto [left, right] = columns(i);
        if (left < band.end && right >= band.first) band.sharing.push_back(&glyphs[i - firstInk[r]]);
      }
      band.key = {kind, band.sharing[0]->character, origin.x() + band.sharing[0]->x, 0, 0, origin.y(), run.size,
                  static_cast<int>(run.weight), image.width(), image.height(), scale};
      if (band.sharing.size() == 2)
        band.key.next = band.sharing[1]->character, band.key.nextX = origin.x() + band.sharing[1]->x;
      if (band.sharing.size() != 2) threeMeet = true;
      else if (!glyphCoverages_.count(band.key)) ++missing;
      bands.push_back(std::move(band));
    }
    // A band not met before is filled from its two characters, under a
    // clip; when more are new than that saves, the characters drawn are
    // filled together, as one outline, and the bands two of them share are
    // kept from it.
    if (threeMeet || 2 * missing > drawn[r].size()) {
      const QImage whole = coverageOf(kind == 2 ? paths[r].path : paths[r].stroke,
                                      kind == 1 ? origin + QPointF(0, shadowDrop) : origin, widthPoints, heightPoints,
                                      scale);
      if (whole.isNull()) return whole;
      for (const Band& band : bands) {
        // (A band reaching left of the columns read may hold ink of a
        // character not drawn.)
        if (band.sharing.size() != 2 || band.first < needed || glyphCoverages_.count(band.key)) continue;
        if (glyphCoverages_.size() >= kMostGlyphCoverages)
          glyphCoverages_.erase(std::min_element(glyphCoverages_.begin(), glyphCoverages_.end(),
                                                 [](const auto& a, const auto& b) { return a.second.used < b.second.used; }));
        KeptGlyphCoverage& kept = glyphCoverages_[band.key];
        cropToInk(whole.copy(band.first, 0, band.end - band.first, whole.height()), kept.ink);
        kept.ink.left += band.first;
        kept.used = ++glyphUses_;
      }
      return whole;
    }
    for (const std::size_t i : drawn[r]) {
      const PlacedGlyph& glyph = glyphs[i - firstInk[r]];
      if (columns(i).second < needed) continue;
      const GlyphCoverageKey key{kind, glyph.character, origin.x() + glyph.x, 0, 0, origin.y(), run.size,
                                 static_cast<int>(run.weight), image.width(), image.height(), scale};
      const InkCoverage* ink = glyphCoverage(key, {&glyph}, origin, widthPoints, heightPoints, -1, 0);
      if (!ink) return {};
      layIn(*ink, [&](int c) { return owner[c] == static_cast<int>(i); });
    }
    for (const Band& band : bands) {
      const InkCoverage* ink = glyphCoverage(band.key, band.sharing, origin, widthPoints, heightPoints, band.first,
                                             band.end);
      if (!ink) return {};
      layIn(*ink, [&](int column) { return column >= band.first && column < band.end; });
    }
    return coverage;
  };

  // The count's run (after the total) puts the same coverage wherever it
  // stands at the same place in a picture of the same size: kept, it is
  // rasterized once per text and place. Only a run drawn whole, with a
  // translucent fill laid through coverage, is kept or taken.
  std::vector<const KeptRunCoverage*> keptRuns(paths.size(), nullptr);
  // A count met for the first time is laid from the coverage just
  // rasterized, not from the copy kept of it.
  struct Fresh {
    QImage stroke, shadow, fill;
  };
  std::vector<Fresh> fresh(paths.size());
  for (std::size_t r = 1; composed && r < paths.size(); ++r) {
    const Outlined& outlined = paths[r];
    if (!outlined.whole || toQColor(outlined.run->color).alpha() == 255) continue;
    const double x = origin.x() + outlined.at;
    auto sameRun = [&](const KeptRunCoverage& k) {
      return k.x == x && k.baseline == origin.y() && k.width == image.width() && k.height == image.height() &&
             k.scale == scale && k.text == outlined.run->text;
    };
    auto found = std::find_if(runCoverages_.begin(), runCoverages_.end(), sameRun);
    if (found == runCoverages_.end()) {
      KeptRunCoverage kept;
      kept.text = outlined.run->text;
      kept.x = x, kept.baseline = origin.y(), kept.width = image.width(), kept.height = image.height();
      kept.scale = scale;
      QImage stroke = coverageOf(outlined.stroke, origin, widthPoints, heightPoints, scale);
      QImage fill = coverageOf(outlined.path, origin, widthPoints, heightPoints, scale);
      if (stroke.isNull() || fill.isNull()) return nullptr;
      cropToInk(stroke, kept.stroke);
      cropToInk(fill, kept.fill);
      const QRectF ink = outlined.stroke.controlPointRect().adjusted(-1, -1, 1, 1).translated(origin);
      const QRectF inkRows(ink.topLeft() * scale, ink.size() * scale);
      if (wholeRows && picture.contains(inkRows) && picture.contains(inkRows.translated(0, dropRows))) {
        kept.shadowIsStroke = true;
        kept.shadowRows = static_cast<int>(dropRows);
      } else {
        QImage shadow =
            coverageOf(outlined.stroke, origin + QPointF(0, shadowDrop), widthPoints, heightPoints, scale);
        if (shadow.isNull()) return nullptr;
        cropToInk(shadow, kept.shadow);
        fresh[r].shadow = std::move(shadow);
      }
      fresh[r].stroke = std::move(stroke);
      fresh[r].fill = std::move(fill);
      // Counts run into the tens in a long combo, and each total's width
      // places them anew: 128 kept (under 1 MB at scale 2), the least
      // lately used going first.
      if (runCoverages_.size() >= 128)
        runCoverages_.erase(std::min_element(runCoverages_.begin(), runCoverages_.end(),
                                             [](const auto& a, const auto& b) { return a.used < b.used; }));
      runCoverages_.push_back(std::move(kept));
      found = runCoverages_.end() - 1;
    }
    found->used = ++runUses_;
    keptRuns[r] = &*found;
  }

  for (std::size_t r = 0; r < paths.size(); ++r) {
    if (const KeptRunCoverage* kept = keptRuns[r]) {
      const Fresh& made = fresh[r];
      strokes.push_back(!made.stroke.isNull() ? made.stroke
                                              : coverageFromInk(kept->stroke, widthPoints, heightPoints, scale));
      shadowStrokes.push_back(kept->shadowIsStroke ? strokes.back()
                              : !made.shadow.isNull()
                                  ? made.shadow
                                  : coverageFromInk(kept->shadow, widthPoints, heightPoints, scale));
      shadowRows.push_back(kept->shadowRows);
      if (strokes.back().isNull() || shadowStrokes.back().isNull()) return nullptr;
      continue;
    }
    const QPainterPath& stroke = paths[r].stroke;
    strokes.push_back(composed ? piecedCoverage(r, 0) : coverageOf(stroke, origin, widthPoints, heightPoints, scale));
    const QRectF ink = stroke.controlPointRect().adjusted(-1, -1, 1, 1).translated(origin);
    const QRectF inkRows(ink.topLeft() * scale, ink.size() * scale);
    if (wholeRows && picture.contains(inkRows) && picture.contains(inkRows.translated(0, dropRows))) {
      shadowStrokes.push_back(strokes.back());
      shadowRows.push_back(static_cast<int>(dropRows));
    } else {
      shadowStrokes.push_back(composed ? piecedCoverage(r, 1)
                                       : coverageOf(stroke, origin + QPointF(0, shadowDrop), widthPoints,
                                                    heightPoints, scale));
      shadowRows.push_back(0);
    }
    if (strokes.back().isNull() || shadowStrokes.back().isNull()) return nullptr;
  }

  QImage shadow = transparentImage(widthPoints, heightPoints, scale);
  if (!shadow.isNull()) {
    const QRgb shade = solidPixel(QColor::fromRgbF(0, 0, 0, 0.7f));
    for (std::size_t i = 0; i < shadowStrokes.size(); ++i) blendCoverage(shadow, shadowStrokes[i], shadowRows[i], shade);
    blurShadow(shadow, blurRadius, from);
    blendOver(image, shadow, from);
  }
  const QRgb outline = solidPixel(kOutline);
  for (const QImage& stroke : strokes) blendCoverage(image, stroke, 0, outline, from);

  // An opaque fill over the whole picture is laid by Qt's painter at once;
  // a translucent one (the combo's count), or one over kept columns,
  // through its coverage, which keeps it on this thread instead of Qt's
  // handing its spans to its thread pool and waiting, and off the kept
  // columns.
  for (std::size_t r = 0; r < paths.size(); ++r) {
    const QPainterPath& path = paths[r].path;
    const QColor fill = toQColor(paths[r].run->color);
    if (fill.alpha() == 255 && from == 0 && !composed) {
      fillShape(image, path, origin, fill);
    } else {
      const QImage coverage = !fresh[r].fill.isNull() ? fresh[r].fill
                              : keptRuns[r]           ? coverageFromInk(keptRuns[r]->fill, widthPoints, heightPoints, scale)
                              : composed              ? piecedCoverage(r, 2)
                                                      : coverageOf(path, origin, widthPoints, heightPoints, scale);
      if (coverage.isNull()) return nullptr;
      blendCoverage(image, coverage, 0, solidPixel(fill), from);
    }
  }

  if (composed) {
    if (keptAt == numbers_.end()) {
      // A handful of looks in a fight: the oldest goes first.
      if (numbers_.size() >= 4) numbers_.erase(numbers_.begin());
      numbers_.emplace_back();
      keptAt = numbers_.end() - 1;
    }
    *keptAt = {look.fontSize, color, look.iconSymbol.empty() ? std::string() : std::string(look.iconSymbol),
               iconPoints, scale, image.height(), origin.y(), std::move(inks), iconAt, image};
  } else if (keptAt != numbers_.end()) {
    numbers_.erase(keptAt);
  }
  return bitmapFromImage(image);
}

}  // namespace tarnwick::render
