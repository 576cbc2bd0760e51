// The effect pictures drawn again and again while typing: the shadow's blur
// must put the same pixels a plain box blur puts, at every edge and for a
// box wider than the image; and a damage number's picture must not depend
// on what was drawn before it (no stale glyph, outline or font of another
// size, weight, colour or scale). Set TARNWICK_SHOTS to a folder to keep a
// sheet of the numbers. Texts put together from kept character outlines
// must have the outline Qt lays out for them, in any font.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "art/layers/CombatEffects.h"
#include "art/render/EffectImages.h"
#include "art/render/ShadowBlur.h"
#include "art/render/TextDrawing.h"
#include "art/render/TextOutlines.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;
using layers::FontKind;
using layers::FontWeight;
using layers::TextRun;

// The blur written the plain way: each pixel the mean of the box round it,
// the box cut at the image's edges, rows then columns, twice.
void referenceBlur(QImage& image, int radius) {
  const int w = image.width(), h = image.height();
  for (int round = 0; round < 2; ++round) {
    for (bool horizontal : {true, false}) {
      const QImage before = image.copy();
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          std::array<int, 4> sum{};
          int count = 0;
          const int at = horizontal ? x : y, n = horizontal ? w : h;
          for (int k = std::max(0, at - radius); k <= std::min(n - 1, at + radius); ++k, ++count) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(before.constScanLine(horizontal ? y : k));
            const std::uint32_t v = row[horizontal ? k : x];
            for (int c = 0; c < 4; ++c) sum[c] += (v >> (8 * c)) & 0xFF;
          }
          std::uint32_t v = 0;
          for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>(sum[c] / count) << (8 * c);
          reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = v;
        }
      }
    }
  }
}

QImage noise(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  std::uint32_t seed = 12345u + static_cast<std::uint32_t>(w * 31 + h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t a = seed >> 24;
      // Premultiplied: no channel above its alpha.
      const std::uint32_t r = ((seed >> 16) & 0xFF) * a / 255, g = ((seed >> 8) & 0xFF) * a / 255,
                          b = (seed & 0xFF) * a / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return image;
}

TEST(ShadowBlur, PutsThePixelsOfAPlainBoxBlurAtEveryEdge) {
  struct Case {
    int w, h, radius;
  };
  // A single pixel, single rows and columns, boxes wider than the image,
  // and pictures the size of a damage number at both scales.
  for (const Case c : std::vector<Case>{
           {1, 1, 1}, {1, 6, 1}, {9, 1, 2}, {3, 2, 4}, {7, 5, 1}, {40, 23, 1}, {90, 52, 2}, {17, 30, 3},
           // The widest box 16-bit sums hold, and boxes past it, in images wider.
           {300, 4, 128}, {300, 3, 129}, {290, 2, 200}, {5, 140, 500}}) {
    const QImage source = noise(c.w, c.h);
    QImage expected = source.copy(), actual = source.copy();
    referenceBlur(expected, c.radius);
    blurShadow(actual, c.radius);
    EXPECT_EQ(actual, expected) << c.w << "x" << c.h << " radius " << c.radius;
  }
  // A shadow's pixels, black of every alpha, and the same with one pixel
  // of colour in the middle of its ink: its colour is blurred as well.
  for (const Case c : std::vector<Case>{{1, 1, 1}, {9, 1, 2}, {7, 5, 1}, {40, 23, 1}, {90, 52, 2}, {17, 30, 3},
                                        {300, 4, 128}}) {
    for (const bool oneColoured : {false, true}) {
      QImage source = noise(c.w, c.h);
      for (int y = 0; y < c.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(source.scanLine(y));
        for (int x = 0; x < c.w; ++x) row[x] &= 0xFF000000u;
      }
      if (oneColoured) source.setPixel(c.w / 2, c.h / 2, qRgba(30, 60, 90, 200));
      for (const int from : {0, c.w / 2}) {
        QImage expected = source.copy(), actual = source.copy();
        referenceBlur(expected, c.radius);
        blurShadow(actual, c.radius, from);
        EXPECT_EQ(actual.copy(from, 0, c.w - from, c.h), expected.copy(from, 0, c.w - from, c.h))
            << "black " << c.w << "x" << c.h << " radius " << c.radius << (oneColoured ? " with colour" : "")
            << " from column " << from;
      }
    }
  }
  // Solid white: the widest box of 16-bit sums sums to its most, and the
  // mean of white is white.
  QImage white(300, 4, QImage::Format_ARGB32_Premultiplied);
  white.fill(0xFFFFFFFFu);
  const QImage allWhite = white.copy();
  blurShadow(white, 128);
  EXPECT_EQ(white, allWhite);

  // Ink in a small patch of a clear picture, in its middle and at its
  // edges: the blur reaches as far around it as a blur of every pixel does.
  for (const QRect patch : {QRect(20, 9, 6, 4), QRect(0, 0, 3, 2), QRect(37, 25, 3, 3), QRect(15, 0, 1, 28)}) {
    for (const int radius : {1, 2, 3}) {
      QImage clear(40, 28, QImage::Format_ARGB32_Premultiplied);
      clear.fill(Qt::transparent);
      const QImage ink = noise(patch.width(), patch.height());
      {
        QPainter p(&clear);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(patch.topLeft(), ink);
      }
      QImage expected = clear.copy(), actual = clear.copy();
      referenceBlur(expected, radius);
      blurShadow(actual, radius);
      EXPECT_EQ(actual, expected) << "ink at " << patch.x() << "," << patch.y() << " radius " << radius;
    }
  }
  // Only the columns from a given one on asked for: they are a whole
  // blur's, whatever lies left of them.
  for (const Case c : std::vector<Case>{{40, 23, 1}, {90, 52, 2}, {17, 30, 3}}) {
    for (const int from : {1, c.radius, 2 * c.radius, 2 * c.radius + 1, c.w / 2, c.w - 1}) {
      const QImage source = noise(c.w, c.h);
      QImage expected = source.copy(), actual = source.copy();
      referenceBlur(expected, c.radius);
      blurShadow(actual, c.radius, from);
      EXPECT_EQ(actual.copy(from, 0, c.w - from, c.h), expected.copy(from, 0, c.w - from, c.h))
          << c.w << "x" << c.h << " radius " << c.radius << " from column " << from;
    }
  }
  QImage clear(9, 7, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  const QImage allClear = clear.copy();
  blurShadow(clear, 2);
  EXPECT_EQ(clear, allClear);

  QImage untouched = noise(5, 4);
  const QImage before = untouched.copy();
  blurShadow(untouched, 0);
  EXPECT_EQ(untouched, before) << "no radius, no blur";
}

TEST(TextOutlines, PutTogetherTheOutlineQtLaysOutInAnyFontAndFromAnyStart) {
  testing_app::qtApp();
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  struct Case {
    FontKind kind;
    double size;
    FontWeight weight;
    std::string text;
    double x;
  };
  // The numbers' own fonts, and a proportional serif whose pairs may kern
  // ("AV", "To"); a start between Qt's layout steps; repeated and fresh
  // characters; a character only a fallback font has.
  const std::vector<Case> cases{
      {FontKind::monospaced, 14, FontWeight::black, "\u2212" "48", 0},
      {FontKind::monospaced, 14, FontWeight::black, "\u2212" "1,048", 0},
      {FontKind::monospaced, 17, FontWeight::black, "CRIT \u2212" "90.2K", 0},
      {FontKind::monospaced, 10, FontWeight::heavy, " \u00D7" "12", 41.25},
      {FontKind::monospaced, 10, FontWeight::heavy, " \u00D7" "7", 0.3},
      {FontKind::monospaced, 14, FontWeight::black, "\u2212" "8.8B\u2605", 0},
      {FontKind::serif, 17, FontWeight::black, "AVATAR To WAVE", 0},
      {FontKind::serif, 17, FontWeight::black, "AVATAR To WAVE", 12.5},
  };
  TextOutlines outlines;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      const TextRun run{.text = c.text, .font = c.kind, .size = c.size, .weight = c.weight};
      const QFont font = fontFor(run, &probe);
      const QFontMetricsF metrics(font, &probe);
      const QString text = QString::fromStdString(c.text);
      QPainterPath laidOut;
      laidOut.addText(c.x, 0, font, text);
      QPainterPath composed, stroke;
      const double penWidth = c.size * 0.24;
      const double advance = outlines.add(composed, font, metrics, text, c.x, {&stroke, penWidth});
      EXPECT_TRUE(sameOutline(composed, laidOut)) << c.text << " from " << c.x << ", round " << round;
      // The stroke, put together from each character's, is the one Qt's
      // stroker makes of the whole text.
      QPainterPathStroker stroker;
      stroker.setWidth(penWidth);
      stroker.setCapStyle(Qt::RoundCap);
      stroker.setJoinStyle(Qt::RoundJoin);
      EXPECT_TRUE(sameOutline(stroke, stroker.createStroke(laidOut))) << c.text << " from " << c.x;
      EXPECT_EQ(advance, metrics.horizontalAdvance(text)) << c.text;
    }
  }
  // New texts made only of pairs met before ("−1,048" and "−48") are put
  // together at once.
  const std::size_t composedBefore = outlines.composedCount();
  for (const std::string& text : {std::string("\u2212" "1,04"), std::string("\u2212" "1,0"),
                                  std::string("\u2212" "4")}) {
    const TextRun run{.text = text, .font = FontKind::monospaced, .size = 14, .weight = FontWeight::black};
    const QFont font = fontFor(run, &probe);
    const QFontMetricsF metrics(font, &probe);
    QPainterPath laidOut;
    laidOut.addText(0, 0, font, QString::fromStdString(text));
    QPainterPath composed;
    outlines.add(composed, font, metrics, QString::fromStdString(text), 0);
    EXPECT_TRUE(sameOutline(composed, laidOut)) << text;
  }
  EXPECT_EQ(outlines.composedCount(), composedBefore + 3) << "the numbers' fonts never used the kept outlines";
  EXPECT_GT(outlines.laidOutCount(), 0u) << "a start off Qt's layout steps is laid out by Qt";
}

TEST(TextOutlines, PutsTogetherATextOfPairsNeverMetBeforeAndLeavesAKerningPairToQt) {
  testing_app::qtApp();
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  struct Case {
    FontKind kind;
    std::string text;
    bool composed;  // put together, not laid out by Qt
  };
  // Each text holds pairs no text before it held: a fight's first totals
  // are put together at once; a text with a pair the serif kerns ("AV",
  // "To") is laid out by Qt, and its pairs that do not kern ("HI") are
  // put together in the next texts.
  const std::vector<Case> cases{
      {FontKind::monospaced, "\u2212" "1,048", true}, {FontKind::monospaced, "\u2212" "93,576", true},
      {FontKind::monospaced, "CRIT \u2212" "27", true}, {FontKind::serif, "HAVE", false},
      {FontKind::serif, "HI", true},                    {FontKind::serif, "To", false},
      {FontKind::serif, "IHHI", true},
  };
  TextOutlines outlines;
  for (const Case& c : cases) {
    const TextRun run{.text = c.text, .font = c.kind, .size = 17, .weight = FontWeight::black};
    const QFont font = fontFor(run, &probe);
    const QFontMetricsF metrics(font, &probe);
    const QString text = QString::fromStdString(c.text);
    QPainterPath laidOut;
    laidOut.addText(0, 0, font, text);
    const std::size_t composedBefore = outlines.composedCount(), laidOutBefore = outlines.laidOutCount();
    QPainterPath outline;
    GlyphPlacement placement;
    EXPECT_EQ(outlines.add(outline, font, metrics, text, 0, {}, &placement), metrics.horizontalAdvance(text))
        << c.text;
    EXPECT_TRUE(sameOutline(outline, laidOut)) << c.text;
    EXPECT_EQ(outlines.composedCount() - composedBefore, c.composed ? 1u : 0u) << c.text;
    EXPECT_EQ(outlines.laidOutCount() - laidOutBefore, c.composed ? 0u : 1u) << c.text;
    EXPECT_EQ(placement.composed, c.composed) << c.text;
  }
}

TEST(TextOutlines, AFontMeasuredOnADeviceOfAnotherResolutionKeepsItsOwnAdvances) {
  testing_app::qtApp();
  QImage usual(1, 1, QImage::Format_ARGB32_Premultiplied);
  QImage dense(1, 1, QImage::Format_ARGB32_Premultiplied);
  dense.setDotsPerMeterX(usual.dotsPerMeterX() * 2);
  dense.setDotsPerMeterY(usual.dotsPerMeterY() * 2);
  const QFont font =
      fontFor({.text = "-48", .font = FontKind::monospaced, .size = 14, .weight = FontWeight::black}, &usual);
  const QFontMetricsF onUsual(font, &usual), onDense(font, &dense);
  ASSERT_NE(onUsual.horizontalAdvance(QStringLiteral("-48")), onDense.horizontalAdvance(QStringLiteral("-48")));
  TextOutlines outlines;
  for (int round = 0; round < 2; ++round) {
    for (const QFontMetricsF* metrics : {&onUsual, &onDense}) {
      QPainterPath path;
      EXPECT_EQ(outlines.add(path, font, *metrics, QStringLiteral("-48"), 0),
                metrics->horizontalAdvance(QStringLiteral("-48")));
    }
  }
}

struct NumberCase {
  std::int64_t count;
  bool critical;
  HitKind kind;
  double damage;
  double scale;
};

// Every look a number takes: plain, critical (a larger size and another
// colour), blunted and exploited (a symbol), combos with their count, the
// compact form, at both backing scales; digits that repeat and digits that
// do not.
const std::vector<NumberCase>& numberCases() {
  static const std::vector<NumberCase> cases{
      {1, false, HitKind::plain, 48, 1},       {1, false, HitKind::plain, 49, 1},
      {1, false, HitKind::plain, 1048, 1},     {7, false, HitKind::plain, 1234, 1},
      {1, true, HitKind::plain, 48, 1},        {12, true, HitKind::plain, 90210, 1},
      {1, false, HitKind::blunted, 6, 1},      {3, false, HitKind::exploited, 777, 1},
      {1, false, HitKind::plain, 48, 2},       {23, false, HitKind::plain, 1.2e6, 2},
      {1, true, HitKind::blunted, 5501, 2},    {40, true, HitKind::exploited, 8.8e9, 2},
  };
  return cases;
}

BitmapRef numberFor(EffectImages& images, const NumberCase& c) {
  return images.number(damageNumberLook(c.count, c.critical, c.kind, c.damage), c.scale);
}

TEST(DamageNumberPictures, AreTheSameWhateverWasDrawnBefore) {
  testing_app::qtApp();
  EffectImages warm;
  // Warm one painter with every look, the other way round, and then more.
  const auto& cases = numberCases();
  for (auto it = cases.rbegin(); it != cases.rend(); ++it) numberFor(warm, *it);
  for (int i = 1; i < 30; ++i) warm.number(damageNumberLook(i, i % 3 == 0, HitKind::plain, 111.0 * i), 1 + i % 2);

  std::vector<QImage> drawn;
  for (const NumberCase& c : cases) {
    EffectImages cold;
    const QImage first = imageFromBitmap(numberFor(cold, c));
    ASSERT_FALSE(first.isNull());
    const QImage again = imageFromBitmap(numberFor(warm, c));
    EXPECT_EQ(again, first) << damageNumberLook(c.count, c.critical, c.kind, c.damage).text << " at scale "
                            << c.scale;
    drawn.push_back(first);
  }
  EXPECT_NE(drawn[0], drawn[1]) << "another last digit, another picture";
  EXPECT_NE(drawn[0], drawn[4]) << "a critical number is drawn larger and in gold";

  if (const char* folder = std::getenv("TARNWICK_SHOTS")) {
    int width = 0, height = 0;
    for (const QImage& image : drawn) {
      width = std::max(width, image.width());
      height += image.height();
    }
    QImage sheet(width, height, QImage::Format_RGBA8888_Premultiplied);
    sheet.fill(QColor(40, 44, 60));
    QPainter p(&sheet);
    int y = 0;
    for (const QImage& image : drawn) {
      p.drawImage(0, y, image);
      y += image.height();
    }
    p.end();
    sheet.save(QString::fromStdString(std::string(folder) + "/damage-numbers.png"));
  }
}

}  // namespace
}  // namespace tarnwick::render
