#include "ui/main/PixelPanel.h"

#include <QPen>

namespace tarnwick::ui {

QPainterPath pixelBorderPath(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

void paintPixelPanel(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border,
                     qreal lineWidth) {
  const QPainterPath shape = pixelBorderPath(rect);
  painter.save();
  painter.fillPath(shape, fill);
  QPen pen(border, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  painter.strokePath(shape, pen);
  painter.restore();
}

PixelPanel::PixelPanel(QColor fill, QColor border, qreal lineWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), lineWidth_(lineWidth) {}

void PixelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPixelPanel(painter, QRectF(rect()), fill_, border_, lineWidth_);
}

}  // namespace tarnwick::ui
