#include "ui/symbols/SymbolImageView.h"

#include <QPainter>

#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

SymbolImageView::SymbolImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void SymbolImageView::setSymbol(std::string name) {
  if (name == symbol_) return;
  symbol_ = std::move(name);
  update();
}

void SymbolImageView::setTint(std::optional<QColor> tint) {
  if (tint == tint_) return;
  tint_ = tint;
  update();
}

void SymbolImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawSymbol(painter, symbol_, QRectF(rect()), tint_.value_or(QColor(Qt::white)));
}

}  // namespace tarnwick::ui
