#include "onboarding/views/IconTextRow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/symbols/Symbols.h"

namespace tarnwick::onboarding {

IconTextSymbol::IconTextSymbol(std::string symbol, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), font_(font()) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconTextSymbol::setSymbol(std::string symbol) {
  symbol_ = std::move(symbol);
  update();
}

void IconTextSymbol::setTint(const QColor& tint) {
  tint_ = tint;
  update();
}

void IconTextSymbol::setTextFont(const QFont& font) {
  font_ = font;
  updateGeometry();
  update();
}

QSize IconTextSymbol::sizeHint() const {
  return {kWidth, int(std::ceil(QFontMetricsF(font_).height()))};
}

void IconTextSymbol::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The symbol a little taller than the text's capitals, centred on the line.
  const QFontMetricsF metrics(font_);
  const qreal side = std::min<qreal>(kWidth, metrics.ascent() * 1.15);
  const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
  ui::drawSymbol(p, symbol_, box, tint_);
}

void IconTextRow::setFont(const QFont& font) {
  text->setFont(font);
  icon->setTextFont(font);
}

void IconTextRow::setColor(const QColor& color) {
  text->setStyleSheet(QString("color: rgba(%1,%2,%3,%4);")
                          .arg(color.red())
                          .arg(color.green())
                          .arg(color.blue())
                          .arg(color.alphaF()));
  icon->setTint(color);
}

IconTextRow iconTextRow(std::string_view symbol, std::string_view text, QWidget* parent) {
  auto* icon = new IconTextSymbol(std::string(symbol), parent);
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(text.data(), int(text.size())));
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return {icon, label};
}

}  // namespace tarnwick::onboarding
