#include "ui/shell/StatusIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace tarnwick::shell {

namespace {

// Drawn on a 24-unit grid and scaled to the pixmap.
QPixmap campfire(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 24.0, size / 24.0);
  p.setPen(Qt::NoPen);
  // Two crossed logs.
  p.setBrush(QColor(110, 70, 40));
  p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(5, 17), QPointF(21, 21), QPointF(20, 23)}));
  p.drawPolygon(QPolygonF({QPointF(21, 19), QPointF(19, 17), QPointF(3, 21), QPointF(4, 23)}));
  // The outer flame, then its bright core.
  p.setBrush(QColor(235, 120, 30));
  p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(8, 10), QPointF(10, 12), QPointF(12, 2), QPointF(15, 10),
                           QPointF(17, 8), QPointF(18, 18)}));
  p.setBrush(QColor(255, 210, 80));
  p.drawPolygon(QPolygonF({QPointF(9, 18), QPointF(11, 11), QPointF(12, 13), QPointF(13, 9), QPointF(15, 18)}));
  return pixmap;
}

}  // namespace

QIcon campfireIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(campfire(size));
  return icon;
}

}  // namespace tarnwick::shell
