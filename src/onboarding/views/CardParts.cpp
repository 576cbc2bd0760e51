#include "onboarding/views/CardParts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "onboarding/views/IconTextRow.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::onboarding {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

CardFrame::CardFrame(QColor fill, double radius, QWidget* parent)
    : QWidget(parent), fill_(std::move(fill)), radius_(radius) {}

void CardFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), radius_, radius_);
  p.fillPath(shape, fill_);
  // The hairline lies inside the shape: half a point in from its edge.
  QPainterPath edge;
  edge.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_ - 0.5, radius_ - 0.5);
  p.setPen(QPen(ui::qColor(screens::ScreenPalette::hairline()), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(edge);
}

void setLabelColor(QLabel* label, const QColor& color) {
  label->setStyleSheet(QString("color: rgba(%1,%2,%3,%4);")
                           .arg(color.red())
                           .arg(color.green())
                           .arg(color.blue())
                           .arg(color.alphaF()));
}

QLabel* cardLabel(std::string_view text, const QFont& font, const QColor& color, bool wraps, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // names from the server are never markup
  label->setText(qText(text));
  label->setFont(font);
  label->setWordWrap(wraps);
  setLabelColor(label, color);
  return label;
}

SymbolLabel::SymbolLabel(std::string_view symbol, std::string_view text, const QFont& font, const QColor& color,
                         QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  icon_ = new IconTextSymbol(std::string(symbol), this);
  icon_->setTextFont(font);
  icon_->setTint(color);
  label_ = cardLabel(text, font, color, false, this);
  row->addWidget(icon_, 0, Qt::AlignVCenter);
  row->addWidget(label_, 0, Qt::AlignVCenter);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setText(std::string_view text) { label_->setText(qText(text)); }

}  // namespace tarnwick::onboarding
