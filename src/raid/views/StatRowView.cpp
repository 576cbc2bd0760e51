#include "raid/views/StatRowView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using screens::LootPalette;
using screens::StatRowLayout;

namespace {

constexpr double kSpacing = 8;  // the row's default spacing between its parts

QFont labelFont() { return plainText(StatRowLayout::labelPoints); }
QFont valueFont() { return heavyMono(StatRowLayout::valuePoints); }

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

StatRowView::StatRowView(screens::StatRow row, QWidget* parent) : QWidget(parent), row_(std::move(row)) {
  setObjectName("StatRow");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  render::installAccessibleElements();
}

void StatRowView::setRow(screens::StatRow row) {
  if (row == row_) return;
  row_ = std::move(row);
  updateGeometry();
  update();
  render::announceAccessibleChange(this, false);
}

QSize StatRowView::sizeHint() const {
  const QFontMetricsF label(labelFont());
  const QFontMetricsF value(valueFont());
  const double width = StatRowLayout::iconFrameWidth + kSpacing + label.horizontalAdvance(qs(row_.label)) +
                       kSpacing + value.horizontalAdvance(qs(row_.value));
  const double height = std::max({label.height(), value.height(), 14.0});
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize StatRowView::minimumSizeHint() const { return sizeHint(); }

void StatRowView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF box = rect();
  const double iconSide = std::min(12.0, box.height());
  drawSymbol(p, row_.icon,
             QRectF(0, (box.height() - iconSide) / 2, StatRowLayout::iconFrameWidth, iconSide),
             qColor(LootPalette::gold()));

  const QFont vFont = valueFont();
  const double valueWidth = QFontMetricsF(vFont).horizontalAdvance(qs(row_.value));
  const double labelLeft = StatRowLayout::iconFrameWidth + kSpacing;
  const double valueLeft = std::max(labelLeft, box.width() - valueWidth);

  p.setFont(labelFont());
  p.setPen(qColor(LootPalette::mutedGrey()));
  const QRectF labelBox(labelLeft, 0, std::max(0.0, valueLeft - kSpacing - labelLeft), box.height());
  p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetricsF(labelFont()).elidedText(qs(row_.label), Qt::ElideRight, labelBox.width()));

  p.setFont(vFont);
  p.setPen(Qt::white);
  p.drawText(QRectF(valueLeft, 0, box.width() - valueLeft, box.height()), Qt::AlignRight | Qt::AlignVCenter,
             qs(row_.value));
}

}  // namespace tarnwick::ui
