#include "ui/main/FullRowDisclosure.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {
constexpr int kChevronPoints = 9;
constexpr int kSpacing = 6;
}  // namespace

// The header row: a flat button the width of the section, painting the
// chevron itself and holding the label beside it.
class FullRowDisclosure::Header final : public QAbstractButton {
 public:
  Header(FullRowDisclosure& owner, QWidget* label) : QAbstractButton(&owner), owner_(owner) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kChevronPoints + kSpacing, 0, 0, 0);
    row->setSpacing(kSpacing);
    label->setParent(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label);
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF box(0, (height() - kChevronPoints) / 2.0, kChevronPoints, kChevronPoints);
    painter.translate(box.center());
    painter.rotate(owner_.chevronAngle());
    painter.translate(-box.center());
    drawSymbol(painter, "chevron.right", box, palette().color(QPalette::Highlight));
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }

 private:
  FullRowDisclosure& owner_;
};

FullRowDisclosure::FullRowDisclosure(QWidget* label, QWidget* content, bool expanded, QWidget* parent)
    : QWidget(parent), content_(content), expanded_(expanded), angle_(expanded ? 90 : 0) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  header_ = new Header(*this, label);
  column->addWidget(header_);
  content_->setParent(this);
  column->addWidget(content_, 0, Qt::AlignLeft);
  fade_ = new QGraphicsOpacityEffect(content_);
  content_->setGraphicsEffect(fade_);
  content_->setVisible(expanded_);
  header_->setAccessibleDescription(expanded_ ? "Expanded" : "Collapsed");

  motion_.setDuration(kToggleMilliseconds);
  motion_.setEasingCurve(QEasingCurve::InOutQuad);
  QObject::connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    const double t = v.toDouble();
    angle_ = 90 * t;
    fade_->setOpacity(t);
    header_->update();
  });
  QObject::connect(&motion_, &QVariantAnimation::finished, this, [this] { settle(); });
  QObject::connect(header_, &QAbstractButton::clicked, this, [this] { toggle(); });
}

void FullRowDisclosure::setExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  header_->setAccessibleDescription(expanded_ ? "Expanded" : "Collapsed");
  motion_.stop();
  if (reduceMotion_ && reduceMotion_()) {
    settle();
    return;
  }
  // Shown while it fades either way; hidden once a fade out ends.
  content_->setVisible(true);
  motion_.setStartValue(angle_ / 90);
  motion_.setEndValue(expanded_ ? 1.0 : 0.0);
  motion_.start();
}

void FullRowDisclosure::settle() {
  angle_ = expanded_ ? 90 : 0;
  fade_->setOpacity(1);
  content_->setVisible(expanded_);
  header_->update();
}

}  // namespace tarnwick::ui
