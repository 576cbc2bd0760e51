#include "mainwindow/views/NumericTextLabel.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QVariantAnimation>
#include <algorithm>

namespace tarnwick::mainwindow {

namespace {

// The text's characters, one code point each, so a separator outside the
// basic plane still counts as one position.
std::vector<QString> characters(const QString& text) {
  std::vector<QString> out;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    out.push_back(text.mid(i, n));
    i += n;
  }
  return out;
}

// Where each character of `text` starts, as a label with `alignment` draws it
// in `box`, and the rectangle to draw it in.
std::vector<QRectF> glyphBoxes(const QString& text, const QFont& font, Qt::Alignment alignment, const QRectF& box) {
  const QFontMetricsF metrics(font);
  const double wide = metrics.horizontalAdvance(text);
  double x = box.left();
  if (alignment & Qt::AlignRight)
    x = box.right() - wide;
  else if (alignment & Qt::AlignHCenter)
    x = box.left() + (box.width() - wide) / 2;
  std::vector<QRectF> out;
  QString prefix;
  for (const QString& c : characters(text)) {
    const double left = x + metrics.horizontalAdvance(prefix);
    out.emplace_back(left, box.top(), metrics.horizontalAdvance(c) + metrics.maxWidth(), box.height());
    prefix += c;
  }
  return out;
}

}  // namespace

NumericTextLabel::NumericTextLabel(const QFont& font, const QColor& color, double minScale, Direction direction,
                                   std::function<bool()> reduceMotion, QWidget* parent)
    : FittedLabel("", font, color, minScale, parent), direction_(direction), reduceMotion_(std::move(reduceMotion)) {}

NumericTextLabel::~NumericTextLabel() = default;

void NumericTextLabel::setNumber(std::int64_t value, const QString& text) {
  if (hasValue_ && text == this->text()) {
    value_ = value;
    return;
  }
  const bool roll = hasValue_ && isVisible() && !(reduceMotion_ && reduceMotion_());
  if (roll) {
    // A roll under way gives way to the new one, which starts from the value
    // it was heading to.
    before_ = this->text();
    beforeFont_ = font();
    up_ = direction_ == Direction::alwaysUp || value >= value_;
  }
  hasValue_ = true;
  value_ = value;
  setFittedText(text);
  if (!roll) {
    if (animation_) animation_->stop();
    progress_ = 1;
    update();
    return;
  }
  if (!animation_) {
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kRollMilliseconds);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      progress_ = v.toDouble();
      update();
    });
    connect(animation_, &QAbstractAnimation::finished, this, [this] {
      progress_ = 1;
      update();
    });
  }
  animation_->stop();
  progress_ = 0;
  animation_->start();
  update();
}

bool NumericTextLabel::isRolling() const { return animation_ && animation_->state() != QAbstractAnimation::Stopped; }

std::vector<NumericTextLabel::Slot> NumericTextLabel::rollSlots() const {
  const std::vector<QString> before = characters(before_), after = characters(text());
  std::vector<Slot> out(std::max(before.size(), after.size()));
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (k < before.size()) out[k].before = before[before.size() - 1 - k];
    if (k < after.size()) out[k].after = after[after.size() - 1 - k];
  }
  return out;
}

std::vector<int> NumericTextLabel::rollingPositions() const {
  std::vector<int> out;
  if (!isRolling()) return out;
  const std::vector<Slot> s = rollSlots();
  const int length = int(characters(text()).size());
  for (int i = 0; i < length; ++i)
    if (s[std::size_t(length - 1 - i)].rolls()) out.push_back(i);
  return out;
}

int NumericTextLabel::leavingCount() const {
  if (!isRolling()) return 0;
  const std::vector<Slot> s = rollSlots();
  return int(std::count_if(s.begin(), s.end(), [](const Slot& slot) { return slot.after.isEmpty(); }));
}

void NumericTextLabel::holdRollAt(double fraction) {
  if (!isRolling()) return;
  animation_->pause();
  animation_->setCurrentTime(int(std::clamp(fraction, 0.0, 1.0) * kRollMilliseconds));
}

void NumericTextLabel::finishRoll() {
  // The clock's own end: the animation stops itself there and says so.
  if (isRolling()) animation_->setCurrentTime(animation_->duration());
}

void NumericTextLabel::hideEvent(QHideEvent* event) {
  finishRoll();
  FittedLabel::hideEvent(event);
}

void NumericTextLabel::paintEvent(QPaintEvent* event) {
  if (!isRolling()) {
    FittedLabel::paintEvent(event);
    return;
  }
  paintRoll();
}

void NumericTextLabel::paintRoll() {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(palette().color(foregroundRole()));
  const QRectF box = contentsRect();
  const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
  const std::vector<Slot> s = rollSlots();
  // Placed as the label places its whole text, a right-to-left layout included.
  const Qt::Alignment placed = QStyle::visualAlignment(layoutDirection(), alignment());
  const std::vector<QRectF> beforeBoxes = glyphBoxes(before_, beforeFont_, placed, box);
  const std::vector<QRectF> afterBoxes = glyphBoxes(text(), font(), placed, box);
  // Counting up, the old glyph leaves upwards and the new one comes from below.
  const double sign = up_ ? 1 : -1;
  const double travel = QFontMetricsF(font()).height() * 0.6;
  const double t = progress_;

  auto draw = [&](const QString& glyph, QRectF at, double dy, double opacity, const QFont& font) {
    p.setFont(font);
    p.setOpacity(std::clamp(opacity, 0.0, 1.0));
    p.drawText(at.translated(0, dy), int(Qt::AlignLeft | vertical), glyph);
  };
  for (std::size_t k = 0; k < s.size(); ++k) {
    const Slot& slot = s[k];
    const bool hasAfter = k < afterBoxes.size(), hasBefore = k < beforeBoxes.size();
    const QRectF afterBox = hasAfter ? afterBoxes[afterBoxes.size() - 1 - k] : QRectF();
    if (!slot.rolls()) {
      draw(slot.after, afterBox, 0, 1, font());
      continue;
    }
    if (hasBefore) draw(slot.before, beforeBoxes[beforeBoxes.size() - 1 - k], -sign * travel * t, 1 - t, beforeFont_);
    if (hasAfter) draw(slot.after, afterBox, sign * travel * (1 - t), t, font());
  }
}

}  // namespace tarnwick::mainwindow
