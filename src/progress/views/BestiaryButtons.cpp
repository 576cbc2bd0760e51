#include "progress/views/BestiaryButtons.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/symbols/Symbols.h"

namespace tarnwick::progress {

namespace {
constexpr double kRadius = 7;
constexpr double kTitleGap = 5;
}  // namespace

BestiaryButton::BestiaryButton(const char* name, BestiaryButtonLook look, double points, QWidget* parent)
    : QAbstractButton(parent), look_(std::move(look)), points_(points) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void BestiaryButton::setLook(BestiaryButtonLook look) {
  look_ = std::move(look);
  update();
}

void BestiaryButton::setTitle(const QString& title, const QFont& font) {
  title_ = title;
  font_ = font;
  setText(title);
  updateGeometry();
  update();
}

QSize BestiaryButton::sizeHint() const {
  const double symbol = look_.symbol.empty() ? 0 : points_;
  double width = symbol;
  double height = symbol;
  if (!title_.isEmpty()) {
    const QFontMetricsF metrics(font_);
    width += (symbol > 0 ? kTitleGap : 0) + metrics.horizontalAdvance(title_);
    height = std::max(height, metrics.height());
  }
  return {int(std::ceil(width)), int(std::ceil(height))};
}

void BestiaryButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (look_.fill.alpha() > 0 || look_.border.alpha() > 0) {
    p.setBrush(look_.fill);
    p.setPen(look_.border.alpha() > 0 ? QPen(look_.border, 1) : Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  }
  const QRectF frame(rect());
  const double symbol = look_.symbol.empty() ? 0 : points_;
  const double gap = symbol > 0 && !title_.isEmpty() ? kTitleGap : 0;
  const double titleWidth = title_.isEmpty() ? 0 : QFontMetricsF(font_).horizontalAdvance(title_);
  const double left = frame.center().x() - (symbol + gap + titleWidth) / 2;
  if (symbol > 0)
    ui::drawSymbol(p, look_.symbol, QRectF(left, frame.center().y() - symbol / 2, symbol, symbol), look_.tint);
  if (!title_.isEmpty()) {
    p.setFont(font_);
    p.setPen(look_.tint);
    p.drawText(QRectF(left + symbol + gap, frame.top(), titleWidth + 1, frame.height()),
               Qt::AlignLeft | Qt::AlignVCenter, title_);
  }
}

}  // namespace tarnwick::progress
