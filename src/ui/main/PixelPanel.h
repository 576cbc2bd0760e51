// The pixel-art panel look: a fill and an outline in the panel's border
// shape, the outline centred on the edge (half inside, half outside) with
// butt caps, miter joins and a miter limit of 10.
//
//   auto* panel = new PixelPanel(toQColor(Palette::night()), toQColor(Palette::steelBlue()), 2, parent);
//   panel->setLayout(rows);   // children draw over the panel
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace tarnwick::ui {

// The panel's border shape for a rectangle: the stepped pixel border with a
// 4 × 4 point notch cut from each corner (screens::InventoryPixelBorder).
QPainterPath pixelBorderPath(const QRectF& rect);

// Fills the shape and strokes its outline.
void paintPixelPanel(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border, qreal lineWidth);

class PixelPanel : public QWidget {
 public:
  PixelPanel(QColor fill, QColor border, qreal lineWidth, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  qreal lineWidth_;
};

}  // namespace tarnwick::ui
