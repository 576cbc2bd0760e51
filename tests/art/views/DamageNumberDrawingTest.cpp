// A damage number's picture is drawn for every stroke of a combo, so it is
// drawn from its strokes' coverage, rasterized once and coloured as outline
// and shadow by our own blending. It must put exactly the pixels of the
// plain drawing kept here, where Qt's painter strokes each run twice (the
// shadow 1.5 points lower into an image of its own, blurred and laid under)
// and fills it once, for every look, scale and length, drawn cold or after
// other numbers. And the blending must be Qt's own, over any pixels.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "common/DifferingPixels.h"
#include "art/layers/CombatEffects.h"
#include "art/layers/Palette.h"
#include "art/render/CoverageBlend.h"
#include "art/render/EffectImages.h"
#include "art/render/LayerRenderer.h"
#include "art/render/ShadowBlur.h"
#include "art/render/TextDrawing.h"
#include "art/render/TextOutlines.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

const QColor kOutline = QColor::fromRgbF(0.07f, 0.04f, 0.03f, 1.0f);

QImage transparentImage(double widthPoints, double heightPoints, double scale) {
  const int w = static_cast<int>(widthPoints * scale);
  const int h = static_cast<int>(heightPoints * scale);
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

void drawBoldSymbol(QPainter& p, std::string_view name, const QRectF& box, const QColor& tint) {
  const double d = box.width() / 40;
  for (const QPointF& o : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d)})
    ui::drawSymbol(p, name, box.translated(o), tint);
  ui::drawSymbol(p, name, box, tint);
}

// The plain drawing: every stroke and fill by Qt's painter, the text laid
// out by Qt.
QImage plainNumber(const DamageNumberLook& look, double scale) {
  std::vector<TextRun> runs{{.text = look.text, .font = FontKind::monospaced, .size = look.fontSize,
                             .weight = FontWeight::black, .color = look.color}};
  if (!look.suffix.empty())
    runs.push_back({.text = look.suffix, .font = FontKind::monospaced, .size = 10, .weight = FontWeight::heavy,
                    .color = look.color.withAlpha(0.85)});
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDevicePixelRatio(scale);
  double w = 0, ascent = 0, descent = 0;
  std::vector<std::pair<QPainterPath, const TextRun*>> paths;
  for (const TextRun& run : runs) {
    const QFont font = fontFor(run, &probe);
    const QFontMetricsF metrics(font, &probe);
    QPainterPath path;
    const QString text = QString::fromStdString(run.text);
    path.addText(w, 0, font, text);
    w += metrics.horizontalAdvance(text);
    paths.emplace_back(std::move(path), &run);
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
  const double imageHeight = image.height() / scale;
  auto upright = [&](const QRectF& r) { return QRectF(r.x(), imageHeight - r.y() - r.height(), r.width(), r.height()); };
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (hasIcon) {
    const std::array<QPointF, 8> offsets{
        {{-1.5, 0}, {1.5, 0}, {0, -1.5}, {0, 1.5}, {-1.1, -1.1}, {1.1, -1.1}, {-1.1, 1.1}, {1.1, 1.1}}};
    const QRectF box = QRectF(std::ceil(w) + 6 + 5, (h - iconPoints) * 0.5 + 6, iconPoints, iconPoints);
    for (const QPointF& o : offsets) drawBoldSymbol(p, look.iconSymbol, upright(box.translated(o)), kOutline);
    drawBoldSymbol(p, look.iconSymbol, upright(box), toQColor(look.color));
  }
  const QPointF origin = upright(QRectF(6, 6, w, h)).topLeft() + QPointF(0, ascent);
  QImage shadow = transparentImage(widthPoints, heightPoints, scale);
  {
    QPainter s(&shadow);
    s.setRenderHint(QPainter::Antialiasing);
    s.translate(origin + QPointF(0, 1.5));
    for (const auto& [path, run] : paths) {
      s.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.7f), run->size * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      s.setBrush(Qt::NoBrush);
      s.drawPath(path);
    }
  }
  blurShadow(shadow, static_cast<int>(std::lround(scale)));
  p.drawImage(QPointF(0, 0), shadow);
  p.translate(origin);
  for (const auto& [path, run] : paths) {
    p.setPen(QPen(kOutline, run->size * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  for (const auto& [path, run] : paths) {
    p.setBrush(toQColor(run->color));
    p.drawPath(path);
  }
  p.end();
  return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

using testing::differingPixels;

TEST(DamageNumberDrawing, PutsThePixelsOfThePlainDrawingForEveryLook) {
  testing_app::qtApp();
  struct Case {
    std::int64_t count;
    bool critical;
    HitKind kind;
    double damage;
  };
  // Plain and critical ("CRIT " before a first critical hit's total), a
  // combo's count after the total, both symbols, short and long totals.
  const std::vector<Case> cases{
      {1, false, HitKind::plain, 7},          {1, false, HitKind::plain, 1048},
      {1, true, HitKind::plain, 48},          {1, true, HitKind::plain, 90210},
      {12, false, HitKind::plain, 5},         {57, true, HitKind::plain, 8.8e9},
      {1, false, HitKind::blunted, 6},        {9, false, HitKind::exploited, 777777},
      {1, true, HitKind::exploited, 3},       {31, true, HitKind::blunted, 1.25e12},
  };
  std::vector<DamageNumberLook> looks;
  for (const Case& c : cases) looks.push_back(damageNumberLook(c.count, c.critical, c.kind, c.damage));
  // A symbol's picture is kept: the same symbol at the same size in another
  // colour, and at another size, must not be given the kept one.
  DamageNumberLook recoloured = damageNumberLook(4, false, HitKind::blunted, 6);
  recoloured.color = BattlePalette::gold();
  looks.push_back(recoloured);
  recoloured.iconPointSize = 12;
  looks.push_back(recoloured);
  // Two whole scales, where the shadow is the outline's coverage moved by
  // 1.5 and 3 rows (the first rasterized again), and one between.
  EffectImages warm;
  for (const double scale : {1.0, 2.0, 1.5}) {
    for (const DamageNumberLook& look : looks) {
      const QImage expected = plainNumber(look, scale);
      EffectImages cold;
      const QImage first = imageFromBitmap(cold.number(look, scale));
      const QImage again = imageFromBitmap(warm.number(look, scale));
      EXPECT_EQ(first, expected) << look.text << look.suffix << " at scale " << scale << ": "
                                 << differingPixels(first, expected) << " pixels differ";
      EXPECT_EQ(again, expected) << look.text << look.suffix << " at scale " << scale
                                 << " after other numbers: " << differingPixels(again, expected)
                                 << " pixels differ";
    }
  }
}

TEST(DamageNumberDrawing, EachStrokeOfAComboPutsThePixelsOfAFreshDrawingThoughItKeepsTheLastPicture) {
  testing_app::qtApp();
  // One painter through a fight: its next picture of a look keeps the
  // columns of the last one left of the first character that changed, so
  // a margin too small, a picture of another look or scale, or a symbol
  // that moved shows here as stale pixels.
  struct Stroke {
    std::int64_t count;
    bool critical;
    HitKind kind;
    double total;
    double scale;
  };
  std::vector<Stroke> strokes;
  // A growing combo: counts 1 to 12 (one digit to two), totals crossing
  // 999 to 1.0K; at scale 1 and then 2.
  for (const double scale : {1.0, 2.0})
    for (std::int64_t count = 1; count <= 12; ++count)
      strokes.push_back({count, false, HitKind::plain, 700.0 + 60.0 * static_cast<double>(count - 1), scale});
  // A critical hit joins a combo of blunted hits, the foe's kind changes
  // and changes back, at scale 1.5.
  for (std::int64_t count = 1; count <= 10; ++count)
    strokes.push_back({count, count >= 6, count <= 3 ? HitKind::blunted : count <= 7 ? HitKind::exploited : HitKind::blunted,
                       41.0 * static_cast<double>(count), 1.5});
  // The scale changing from stroke to stroke within one combo.
  for (std::int64_t count = 1; count <= 6; ++count)
    strokes.push_back({count, false, HitKind::exploited, 95.0 * static_cast<double>(count), count % 2 ? 1.0 : 2.0});
  // A fresh combo after another look, shorter totals than the last picture's.
  for (std::int64_t count = 1; count <= 4; ++count)
    strokes.push_back({count, false, HitKind::plain, 9.0 * static_cast<double>(count), 1.0});
  for (std::int64_t count = 1; count <= 4; ++count)
    strokes.push_back({count, count > 1, HitKind::plain, 1.0e6 - static_cast<double>(count) * 3.0e5, 2.0});
  // The count's coverage is kept per text and place: the next foes' combos
  // meet each count again, at the same totals (taken from what was kept),
  // at totals one character longer or shorter (the count moved), in
  // another look (critical, with a symbol: another picture size and
  // baseline) and at other scales; counts crossing 9 to 10 and 99 to 100.
  for (const double scale : {1.0, 2.0, 1.5})
    for (int foe = 0; foe < 3; ++foe)
      for (const std::int64_t count : {8, 9, 10, 11, 98, 99, 100, 101})
        strokes.push_back({count, foe == 2 && count >= 99, foe == 1 ? HitKind::blunted : HitKind::plain,
                           (foe == 1 ? 90.0 : 80.0) * static_cast<double>(count), scale});
  for (const double total : {7.0, 70.0, 700.0, 7.0, 70.0, 7000.0, 70.0})
    strokes.push_back({12, false, HitKind::plain, total, 1.0});
  for (const HitKind kind : {HitKind::plain, HitKind::exploited, HitKind::plain, HitKind::blunted})
    for (const bool critical : {false, true, false})
      strokes.push_back({100, critical, kind, 5000.0, 2.0});
  // Only the count's last digit changes, so only part of it is drawn
  // anew: that part must not be kept as the count's whole coverage, which
  // a look of the same size then takes.
  for (const double scale : {1.0, 2.0}) {
    strokes.push_back({100, false, HitKind::exploited, 5000.0, scale});
    strokes.push_back({101, false, HitKind::exploited, 5000.0, scale});
    strokes.push_back({101, false, HitKind::blunted, 5000.0, scale});
  }

  // Each character's coverage, and two neighbours' where their inks meet,
  // is kept per place: totals whose last digits come back at the same
  // places (crossing 999 to 1,000), met again by the next foe's combo, in a
  // wider picture with a symbol, after a critical hit moved them ("CRIT "
  // before the total) and with a count of two and three digits beside.
  for (const double scale : {1.0, 2.0, 1.5})
    for (int foe = 0; foe < 3; ++foe)
      for (std::int64_t count = 1; count <= 14; ++count)
        strokes.push_back({count + (foe == 2 ? 90 : 0), foe == 2 && count >= 8,
                           foe == 1 ? HitKind::exploited : HitKind::plain, 880.0 + 37.0 * static_cast<double>(count),
                           scale});

  EffectImages painter;
  for (const Stroke& s : strokes) {
    const DamageNumberLook look = damageNumberLook(s.count, s.critical, s.kind, s.total);
    const QImage expected = plainNumber(look, s.scale);
    const QImage actual = imageFromBitmap(painter.number(look, s.scale));
    EXPECT_EQ(actual, expected) << look.text << look.suffix << " (" << name(s.kind) << ") at scale " << s.scale
                                << ": " << differingPixels(actual, expected) << " pixels differ";
  }
}

// A number's coverage is put together from each character's own where
// only one character's ink reaches a column, and filled from the
// characters sharing the others under a clip of those columns: Qt's
// antialiased fill must put inside a clip exactly the pixels it puts
// there without one, wherever the shape stands within a pixel.
TEST(QtsAntialiasedFill, PutsInsideAColumnClipThePixelsOfTheUnclippedFill) {
  testing_app::qtApp();
  const TextRun run{.text = "-8,406", .font = FontKind::monospaced, .size = 17, .weight = FontWeight::black,
                    .color = BattlePalette::gold()};
  for (const double scale : {1.0, 2.0, 1.5}) {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(scale);
    QPainterPath text;
    text.addText(0, 0, fontFor(run, &probe), QString::fromStdString(run.text));
    QPainterPathStroker stroker;
    stroker.setWidth(run.size * 0.24);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath stroke = stroker.createStroke(text);
    for (const QPainterPath* shape : std::array<const QPainterPath*, 2>{&text, &stroke})
      for (const double phase : {0.0, 0.13, 0.25, 0.5, 0.71, 0.999}) {
        const QPointF origin(6.0 + phase / scale, 21.0 + 0.37 * phase);
        auto fill = [&](const QRectF* clip) {
          QImage image = transparentImage(80, 34, scale);
          QPainter p(&image);
          p.setRenderHint(QPainter::Antialiasing);
          if (clip) p.setClipRect(*clip);
          p.translate(origin);
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(255, 255, 255));
          p.drawPath(*shape);
          return image;
        };
        const QImage whole = fill(nullptr);
        // Bands one to nine device columns wide, at the picture's edges and
        // across the characters.
        for (const int first : {0, 3, 7, 11, 16, 22, 30, 41, 57, 70})
          for (const int width : {1, 2, 4, 9}) {
            const int from = static_cast<int>(first * scale), to = std::min(from + width, whole.width());
            const QRectF clip(from / scale, 0, (to - from) / scale, whole.height() / scale);
            const QImage clipped = fill(&clip);
            int differ = 0, outside = 0;
            for (int y = 0; y < whole.height(); ++y)
              for (int x = 0; x < whole.width(); ++x) {
                const bool in = x >= from && x < to;
                if (in && clipped.pixel(x, y) != whole.pixel(x, y)) ++differ;
                if (!in && clipped.pixel(x, y) != 0) ++outside;
              }
            EXPECT_EQ(differ, 0) << (shape == &text ? "fill" : "stroke") << " at scale " << scale << ", phase "
                                 << phase << ", columns " << from << "-" << to;
            EXPECT_EQ(outside, 0) << "ink outside the clip at scale " << scale << ", columns " << from << "-" << to;
          }
      }
  }
}

// Noise with every alpha, premultiplied.
QImage noise(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  std::uint32_t seed = 777u;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t a = (x + y) % 5 == 0 ? 255 : (x * 3 + y) % 7 == 0 ? 0 : seed >> 24;
      const std::uint32_t r = ((seed >> 16) & 0xFF) * a / 255, g = ((seed >> 8) & 0xFF) * a / 255,
                          b = (seed & 0xFF) * a / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return image;
}

TEST(CoverageBlend, LaysAColourAndAnImageOverAnyPixelsAsQtsPainterDoes) {
  testing_app::qtApp();
  // Curves, a thin part and wide joins give every level of coverage.
  QPainterPath path;
  path.addEllipse(QRectF(3.3, 2.7, 30.4, 17.9));
  path.moveTo(5, 30);
  path.cubicTo(20, 5, 30, 45, 52, 12);
  path.lineTo(44.2, 33.1);
  for (const double scale : {1.0, 2.0}) {
    for (const QColor& color : {kOutline, QColor::fromRgbF(0, 0, 0, 0.7f), QColor::fromRgbF(1, 1, 1, 0.85f),
                                QColor(255, 196, 30), QColor(10, 200, 90, 1)}) {
      for (const int dy : {0, 3}) {
        const QImage background = noise(static_cast<int>(60 * scale), static_cast<int>(46 * scale));
        QImage expected = background.copy();
        expected.setDevicePixelRatio(scale);
        {
          QPainter p(&expected);
          p.setRenderHint(QPainter::Antialiasing);
          p.translate(0, dy / scale);
          p.setPen(QPen(color, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
          p.drawPath(path);
        }
        QImage coverage(background.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.setDevicePixelRatio(scale);
        coverage.fill(Qt::transparent);
        {
          QPainter p(&coverage);
          p.setRenderHint(QPainter::Antialiasing);
          p.setPen(QPen(kCoverageInk, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
          p.drawPath(path);
        }
        QImage actual = background.copy();
        blendCoverage(actual, coverage, dy, solidPixel(color));
        EXPECT_EQ(differingPixels(actual, expected), 0)
            << color.name(QColor::HexArgb).toStdString() << " at scale " << scale << ", " << dy << " rows down";
      }
    }
  }
  // An image laid over another, each pixel of either any colour and alpha.
  const QImage under = noise(53, 31);
  QImage over = noise(53, 31).mirrored(true, false);
  QImage expected = under.copy();
  {
    QPainter p(&expected);
    p.drawImage(QPointF(0, 0), over);
  }
  QImage actual = under.copy();
  blendOver(actual, over);
  EXPECT_EQ(differingPixels(actual, expected), 0);
}

}  // namespace
}  // namespace tarnwick::render
