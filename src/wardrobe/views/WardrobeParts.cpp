#include "wardrobe/views/WardrobeParts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "art/layers/Palette.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::wardrobe {

namespace {
QColor fromColor(const layers::Color& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }
}  // namespace

QColor gold() { return fromColor(layers::Palette::gold()); }
QColor mutedGrey() { return fromColor(layers::Palette::mutedGrey()); }

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }


// ---- HeadingLabel, SpokenBox

HeadingLabel::HeadingLabel(std::string_view text, const QFont& font, QWidget* parent) : QLabel(qs(text), parent) {
  render::installAccessibleElements();
  setTextFormat(Qt::PlainText);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
}

SpokenBox::SpokenBox(QWidget* parent) : QWidget(parent) { render::installAccessibleElements(); }

// ---- SymbolTextLabel

SymbolTextLabel::SymbolTextLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolTextLabel::set(std::string_view text, std::string_view symbol, const QColor& color, const QFont& font) {
  text_ = qs(text);
  symbol_ = std::string(symbol);
  color_ = color;
  setFont(font);
  setAccessibleName(text_);
  updateGeometry();
  update();
}

QSize SymbolTextLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  const int side = metrics.height();
  return {side + 4 + metrics.horizontalAdvance(text_) + 1, side};
}

void SymbolTextLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  const QSize natural = sizeHint();
  // Centred in whatever room the layout gives.
  const int left = leading_ ? 0 : std::max(0, (width() - natural.width()) / 2);
  const qreal side = metrics.ascent();
  ui::drawSymbol(p, symbol_, QRectF(left, (height() - side) / 2.0, side, side), color_);
  p.setFont(font());
  p.setPen(color_);
  p.drawText(QRect(left + metrics.height() + 4, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

// ---- WardrobeCard

WardrobeCard::WardrobeCard(QWidget* parent) : QWidget(parent) {
  QPalette dark = palette();
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  setPalette(dark);
}

void WardrobeCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
  gradient.setColorAt(0, QColor::fromRgbF(0.075f, 0.085f, 0.10f));
  gradient.setColorAt(1, QColor::fromRgbF(0.035f, 0.04f, 0.055f));
  p.fillRect(rect(), gradient);
}

void WardrobeCard::mousePressEvent(QMouseEvent* event) { event->accept(); }
void WardrobeCard::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// ---- DimmedEffect

void DimmedEffect::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
  if (source.isNull()) return;
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = row[x];
      // Half way to the pixel's own grey (Rec. 709 luma), at half opacity.
      const double grey = 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
      const auto half = [grey](int v) { return int((v + grey) / 2 / 2 + 0.5); };
      row[x] = qRgba(half(qRed(c)), half(qGreen(c)), half(qBlue(c)), (qAlpha(c) + 1) / 2);
    }
  }
  painter->save();
  painter->setWorldTransform(QTransform());
  painter->drawImage(offset, image);
  painter->restore();
}

}  // namespace tarnwick::wardrobe
