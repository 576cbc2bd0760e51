#include "raid/views/PixelControls.h"

#include <QHBoxLayout>
#include <QPainterPath>

#include <cmath>

#include "art/render/LayerRenderer.h"

#include "raid/screens/ItemCards.h"
#include "raid/screens/RaidPalette.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using namespace screens;

QColor qColor(const layers::Color& color, double opacity) {
  QColor c = render::toQColor(color);
  c.setAlphaF(static_cast<float>(color.a * opacity));
  return c;
}

namespace {
// Sizes are the screens' points, which are the widgets' pixels.
QFont face(const char* family, double points, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
  font.setWeight(weight);
  return font;
}
}  // namespace

QFont boldSerif(double points) { return face("DejaVu Serif", points, QFont::Bold); }

QFont heavyMono(double points) {
  QFont font = face("DejaVu Sans Mono", points, QFont::Bold);
  font.setStyleHint(QFont::Monospace);
  return font;
}

QFont plainText(double points, QFont::Weight weight) { return face("DejaVu Sans", points, weight); }

QString plainToolTip(const std::string& text) {
  if (text.empty()) return {};
  return "<p style='white-space:pre-wrap'>" + QString::fromStdString(text).toHtmlEscaped() + "</p>";
}

void paintMasterworkBorder(QPainter& painter, const QRectF& art, ItemQuality quality, double inset) {
  const auto frame = masterworkBorderFrame(quality, {art.x(), art.y(), art.width(), art.height()}, inset);
  if (!frame) return;
  painter.save();
  QPen pen(qColor(qualityColor(ItemQuality::masterwork), kMasterworkBorderOpacity), 1, Qt::SolidLine, Qt::FlatCap,
           Qt::MiterJoin);
  pen.setMiterLimit(10);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(pixelBorderPath(QRectF(frame->x, frame->y, frame->width, frame->height)));
  painter.restore();
}

// ---- the pixel switch

PixelSegment::PixelSegment(QString label, QWidget* parent) : QAbstractButton(parent) {
  setText(std::move(label));
  setCheckable(true);
  setFont(heavyMono(10));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void PixelSegment::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  setChecked(selected);
  update();
}

QSize PixelSegment::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 20, metrics.height() + 8};
}

void PixelSegment::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (selected_) p.fillRect(rect(), qColor(paletteGold()));
  p.setFont(font());
  p.setPen(selected_ ? QColor(Qt::black) : qColor(paletteMuted()));
  p.drawText(rect(), Qt::AlignCenter, text());
}

PixelSwitchBase::PixelSwitchBase(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setSpacing(0);
  row->setContentsMargins(2, 2, 2, 2);
}

void PixelSwitchBase::setLabels(const std::vector<QString>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    auto* segment = new PixelSegment(labels[i], this);
    connect(segment, &QAbstractButton::clicked, this, [this, i] {
      choose(i);
      refreshSelection();
    });
    layout()->addWidget(segment);
    segments_.push_back(segment);
  }
}

void PixelSwitchBase::refreshSelection() {
  for (std::size_t i = 0; i < segments_.size(); ++i) segments_[i]->setSelected(isSelected(i));
}

void PixelSwitchBase::paintEvent(QPaintEvent*) {
  // The binding may have been written elsewhere since the last paint.
  refreshSelection();
  QPainter p(this);
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(paletteDeep()), qColor(paletteSteel()), 2);
}

// ---- buttons

GoldButton::GoldButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFont(boldSerif(GoldButtonStyle::kFontSize));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

GoldButtonStyle::Look GoldButton::look() const { return GoldButtonStyle::look(isEnabled(), isDown()); }

void GoldButton::setSymbol(std::string symbol, bool trailing) {
  symbol_ = std::move(symbol);
  trailing_ = trailing;
  updateGeometry();
  update();
}

QSize GoldButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 24 + (symbol_.empty() ? 0 : 18),
          std::max(static_cast<int>(GoldButtonStyle::kMinHeight), metrics.height() + 12)};
}

void GoldButton::paintEvent(QPaintEvent*) {
  const auto l = look();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(l.opacity);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), GoldButtonStyle::kCornerRadius, GoldButtonStyle::kCornerRadius);
  p.fillPath(shape, qColor(l.fill));
  p.setFont(font());
  p.setPen(qColor(l.text));
  if (symbol_.empty()) {
    p.drawText(rect(), Qt::AlignCenter, text());
    return;
  }
  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(text());
  const int side = 13;
  const int gap = 6;
  const int left = (width() - textWidth - side - gap) / 2;
  const int symbolLeft = trailing_ ? left + textWidth + gap : left;
  const int textLeft = trailing_ ? left : left + side + gap;
  drawSymbol(p, symbol_, QRectF(symbolLeft, (height() - side) / 2.0, side, side), qColor(l.text));
  p.drawText(QRect(textLeft, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

QuietChoiceButton::QuietChoiceButton(const QString& text, std::string symbol, QWidget* parent)
    : QPushButton(text, parent), symbol_(std::move(symbol)) {
  setFont(boldSerif(13));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

QSize QuietChoiceButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 24 + (symbol_.empty() ? 0 : 18),
          std::max(static_cast<int>(QuietChoiceStyle::kMinHeight), metrics.height() + 12)};
}

void QuietChoiceButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal r = QuietChoiceStyle::kCornerRadius;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), r, r);
  p.fillPath(shape, QColor::fromRgbF(1, 1, 1, static_cast<float>(QuietChoiceStyle::kFillOpacity)));
  // The 1-point border lies inside the edge.
  QPainterPath inner;
  inner.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
  p.setPen(QPen(qColor(paletteEdge()), 1));
  p.drawPath(inner);
  // The text colour is the parent's.
  const QColor ink = palette().color(QPalette::ButtonText);
  p.setFont(font());
  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(text());
  const int symbolSide = symbol_.empty() ? 0 : 12;
  const int gap = symbol_.empty() ? 0 : 6;
  const int left = (width() - textWidth - symbolSide - gap) / 2;
  if (!symbol_.empty())
    drawSymbol(p, symbol_, QRectF(left, (height() - symbolSide) / 2.0, symbolSide, symbolSide), ink);
  p.setPen(ink);
  p.drawText(QRect(left + symbolSide + gap, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// ------------------------------------------------------------ modes button

ModesButton::ModesButton(QWidget* parent) : QAbstractButton(parent) {
  setObjectName("openModes");
  setText("Modes");
  setFont(plainText(12, QFont::Medium));
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ModesButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {12 + 4 + metrics.horizontalAdvance(text()) + 2, metrics.height() + 6};
}

void ModesButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor ink = qColor(screens::paletteMuted());
  if (isDown()) ink.setAlphaF(0.6f);
  drawSymbol(p, "chevron.left", QRectF(0, (height() - 12) / 2.0, 12, 12), ink);
  p.setPen(ink);
  p.setFont(font());
  p.drawText(QRect(16, 0, width() - 16, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace tarnwick::ui
