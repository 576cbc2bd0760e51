#include "ui/main/PixelPanel.h"

#include <QPen>
#include <QPolygonF>

#include "raid/screens/PixelControls.h"

namespace tarnwick::ui {

QPainterPath pixelBorderPath(const QRectF& rect) {
  QPolygonF polygon;
  for (const layers::Point& p :
       screens::InventoryPixelBorder::points({rect.x(), rect.y(), rect.width(), rect.height()}))
    polygon << QPointF(p.x, p.y);
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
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
