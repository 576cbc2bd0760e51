#include "mainwindow/views/ScreenParts.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "mainwindow/views/WindowParts.h"
#include "support/ResourceFolder.h"

namespace tarnwick::mainwindow {

using layers::Palette;

QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QColor shade(const layers::Color& color, double opacity) {
  QColor c = qColor(color);
  c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * c.alphaF()));
  return c;
}

QColor gold(double opacity) { return shade(Palette::gold(), opacity); }
QColor muted() { return qColor(Palette::mutedGrey()); }
QColor border() { return qColor(Palette::borderGrey()); }
QColor black(double opacity) { return QColor(0, 0, 0, int(std::clamp(opacity, 0.0, 1.0) * 255)); }

QLabel* textLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(qstr(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setForegroundRole(QPalette::WindowText);
  return label;
}

FittedLabel::FittedLabel(std::string_view text, const QFont& font, const QColor& color, double minScale,
                         QWidget* parent)
    : QLabel(parent), base_(font), minScale_(std::min(minScale, 1.0)) {
  setTextFormat(Qt::PlainText);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, color);
  setPalette(palette);
  if (minScale_ < 1) setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setFittedText(qstr(text));
}

void FittedLabel::setFittedText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  fit();
}

QSize FittedLabel::minimumSizeHint() const {
  if (minScale_ >= 1) return QLabel::minimumSizeHint();
  return {0, QLabel::minimumSizeHint().height()};
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void FittedLabel::fit() {
  if (minScale_ >= 1) return;
  const double wide = QFontMetricsF(base_).horizontalAdvance(text());
  const double room = contentsRect().width();
  double scale = 1;
  if (room > 0 && wide > room) scale = std::max(minScale_, room / wide);
  QFont font = base_;
  font.setPixelSize(std::max(1, int(std::floor(base_.pixelSize() * scale + 1e-6))));
  if (font != this->font()) setFont(font);
}

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QLabel(parent), full_(text) {
  setTextFormat(Qt::PlainText);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, color);
  setPalette(palette);
  setForegroundRole(QPalette::WindowText);
  setToolTip(full_);
  setText(full_);
}

QSize ElidedLabel::sizeHint() const {
  // Rounded up: a whole-pixel advance a fraction short of the text's own
  // width would have the text cut though it fits.
  const QFontMetricsF metrics(font());
  const QMargins m = contentsMargins();
  return {int(std::ceil(metrics.horizontalAdvance(full_))) + 1 + m.left() + m.right(),
          QFontMetrics(font()).height() + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins m = contentsMargins();
  return {metrics.horizontalAdvance(QStringLiteral("…")) + m.left() + m.right(),
          metrics.height() + m.top() + m.bottom()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::elide() {
  const QString shown = QFontMetrics(font()).elidedText(full_, Qt::ElideRight, contentsRect().width());
  if (shown != text()) setText(shown);
}

ProgressCapsule::ProgressCapsule(double fraction, QWidget* parent, double height, QColor fill, QColor track)
    : QWidget(parent),
      fraction_(std::clamp(fraction, 0.0, 1.0)),
      fill_(fill.isValid() ? fill : qColor(Palette::gold())),
      track_(track.isValid() ? track : qColor(Palette::borderGrey())) {
  setFixedHeight(int(height));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressCapsule::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  const double radius = r.height() / 2;
  p.setPen(Qt::NoPen);
  if (track_.alpha() > 0) {
    p.setBrush(track_);
    p.drawRoundedRect(r, radius, radius);
  }
  if (fraction_ > 0) {
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width() * fraction_, r.height()), radius, radius);
  }
}

namespace {

class SwordView final : public QWidget {
 public:
  SwordView(QColor tint, QSize box, QWidget* parent) : QWidget(parent), tint_(tint) {
    setFixedSize(box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawBattleSword(p, rect(), tint_);
  }

 private:
  QColor tint_;
};

}  // namespace

QWidget* iconView(const std::string& symbol, const QColor& tint, QSize box, double points, QWidget* parent) {
  if (symbol.empty() || symbol == "sword.fill") return new SwordView(tint, box, parent);
  return new SymbolView(symbol, tint, box, points, parent);
}

QScrollArea* screenScrollArea(QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->viewport()->setAutoFillBackground(false);
  styleThinScrollBar(scroll->verticalScrollBar());
  return scroll;
}

void styleThinScrollBar(QScrollBar* scrollBar) {
  scrollBar->setStyleSheet(
      "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
      "QScrollBar::handle:vertical { background: rgba(255,255,255,0.25); border-radius: 2px; min-height: 24px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
}

void replaceContent(QWidget* host, QWidget* content) {
  QLayout* layout = host->layout();
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  layout->addWidget(content);
}

LogoView::LogoView(QSize box, QWidget* parent) : QWidget(parent) {
  setFixedSize(box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName("Tarnwick");
  image_ = QImage(QString::fromStdString(resourceFile("images/tarnwick_logo.png").string()));
}

void LogoView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QSizeF size = QSizeF(image_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(QRectF(rect()).center());
  p.drawImage(target, image_);
}

Frame::Frame(QColor fill, QColor stroke, double radius, QBoxLayout* layout, QWidget* parent)
    : QWidget(parent), fill_(fill), stroke_(stroke), radius_(radius) {
  setLayout(layout);
}

void Frame::setColors(QColor fill, QColor stroke) {
  fill_ = fill;
  stroke_ = stroke;
  update();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setBrush(fill_);
  p.setPen(stroke_.alpha() > 0 ? QPen(stroke_, 1) : Qt::NoPen);
  p.drawRoundedRect(r, radius_, radius_);
}

Spinner::Spinner(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setFixedSize(16, 16);
  setAccessibleDescription("Busy");
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % kSpokes;
    update();
  });
}

void Spinner::showEvent(QShowEvent*) { timer_->start(); }
void Spinner::hideEvent(QHideEvent*) { timer_->stop(); }

void Spinner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(width() / 2.0, height() / 2.0);
  const double r = std::min(width(), height()) / 2.0;
  for (int i = 0; i < kSpokes; ++i) {
    // The spoke `step_` is the head; the ones behind it fade.
    const int behind = (step_ - i + kSpokes) % kSpokes;
    QColor c = muted();
    c.setAlphaF(1.0 - 0.75 * behind / (kSpokes - 1));
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
    const double a = 2 * M_PI * i / kSpokes;
    p.drawLine(QPointF(std::sin(a) * r * 0.45, -std::cos(a) * r * 0.45),
               QPointF(std::sin(a) * r * 0.9, -std::cos(a) * r * 0.9));
  }
}

}  // namespace tarnwick::mainwindow
