#include "art/render/TextDrawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace tarnwick::render {

namespace {

using layers::FontKind;
using layers::FontWeight;
using layers::TextRun;

QFont::Weight qtWeight(FontWeight weight) {
  switch (weight) {
    case FontWeight::ultraLight: return QFont::Thin;
    case FontWeight::thin: return QFont::ExtraLight;
    case FontWeight::light: return QFont::Light;
    case FontWeight::regular: return QFont::Normal;
    case FontWeight::medium: return QFont::Medium;
    case FontWeight::semibold: return QFont::DemiBold;
    case FontWeight::bold: return QFont::Bold;
    case FontWeight::heavy: return QFont::ExtraBold;
    case FontWeight::black: return QFont::Black;
  }
  return QFont::Normal;
}

struct Piece {
  QFont font;
  QString text;
  QColor color;
  double width;
};

struct Line {
  std::vector<Piece> pieces;
  double width = 0;
  double ascent = 0;
  double height = 0;
};

std::vector<Line> layOut(const std::vector<TextRun>& runs, const QPaintDevice* device) {
  std::vector<Line> lines(1);
  auto addPiece = [&](const QFont& font, const QString& text, const QColor& color) {
    const QFontMetricsF metrics(font, device);
    Line& line = lines.back();
    const double width = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
    line.pieces.push_back({font, text, color, width});
    line.width += width;
    line.ascent = std::max(line.ascent, metrics.ascent());
    line.height = std::max(line.height, metrics.height());
  };
  for (const TextRun& run : runs) {
    const QFont font = fontFor(run, device);
    const QColor color = QColor::fromRgbF(static_cast<float>(run.color.r), static_cast<float>(run.color.g),
                                          static_cast<float>(run.color.b), static_cast<float>(run.color.a));
    const QStringList parts = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())).split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
      if (i > 0) lines.emplace_back();
      addPiece(font, parts[i], color);
    }
  }
  return lines;
}

const QPaintDevice* measuringDevice() {
  static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  return &device;
}

}  // namespace

QFont fontFor(const TextRun& run, const QPaintDevice* device) {
  QFont font;
  switch (run.font) {
    case FontKind::system: font = QFontDatabase::systemFont(QFontDatabase::GeneralFont); break;
    case FontKind::monospaced: font = QFontDatabase::systemFont(QFontDatabase::FixedFont); break;
    case FontKind::serif:
      font = QFont(QStringLiteral("serif"));
      font.setStyleHint(QFont::Serif);
      break;
  }
  // Sizes are in points of the layer tree, which are the device's logical pixels.
  const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
  font.setPointSizeF(std::max(0.5, run.size * 72.0 / dpi));
  font.setWeight(qtWeight(run.weight));
  if (run.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, run.letterSpacing);
  return font;
}

layers::Size measureText(const std::vector<TextRun>& runs) {
  layers::Size size;
  for (const Line& line : layOut(runs, measuringDevice())) {
    size.width = std::max(size.width, line.width);
    size.height += line.height;
  }
  return size;
}

void drawText(QPainter& painter, const std::vector<TextRun>& runs, layers::TextAlignment alignment,
              const QRectF& bounds) {
  double y = bounds.top();
  for (const Line& line : layOut(runs, painter.device())) {
    double x = bounds.left();
    if (alignment == layers::TextAlignment::center) x += (bounds.width() - line.width) / 2;
    if (alignment == layers::TextAlignment::right) x += bounds.width() - line.width;
    for (const Piece& piece : line.pieces) {
      painter.setFont(piece.font);
      painter.setPen(piece.color);
      painter.drawText(QPointF(x, y + line.ascent), piece.text);
      x += piece.width;
    }
    y += line.height;
  }
}

}  // namespace tarnwick::render
