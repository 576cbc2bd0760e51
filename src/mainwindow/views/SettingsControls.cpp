#include "mainwindow/views/SettingsControls.h"

#include <QEnterEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "mainwindow/SettingsRules.h"
#include "mainwindow/views/WindowParts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::mainwindow {

using layers::Palette;

namespace {

QFont monoFont(double points, QFont::Weight weight) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(int(points));
  font.setWeight(weight);
  return font;
}

QString colourText(const QColor& c) { return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF()); }

}  // namespace

// ------------------------------------------------------------ section title

SettingsSectionTitle::SettingsSectionTitle(const std::string& title, const std::string& icon, QColor tint,
                                           QWidget* parent)
    : QWidget(parent), text_(QString::fromStdString(title).toUpper()), icon_(icon), tint_(tint) {
  QFont font = monoFont(10, QFont::Bold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  setFont(font);
  setAccessibleName(text_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SettingsSectionTitle::sizeHint() const {
  const QFontMetrics metrics(font());
  return {14 + 6 + metrics.horizontalAdvance(text_) + 2, std::max(14, metrics.height())};
}

void SettingsSectionTitle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double mid = height() / 2.0;
  ui::drawSymbol(p, icon_, QRectF(0, mid - 6, 12, 12), tint_);
  p.setPen(tint_);
  p.setFont(font());
  p.drawText(QRectF(20, 0, width() - 20, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

// -------------------------------------------------------------------- note

SettingsNote::SettingsNote(const std::string& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(QString::fromStdString(text));
  setWordWrap(true);
  QFont f = font();
  f.setPixelSize(10);
  setFont(f);
  setStyleSheet(QString("color: %1;").arg(colourText(qColor(Palette::mutedGrey()))));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// ------------------------------------------------------------------ switch

SettingsSwitch::SettingsSwitch(const QString& accessibleName, QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setAccessibleName(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor fill = isChecked() ? palette().color(QPalette::Highlight) : QColor(255, 255, 255, 40);
  if (!isEnabled()) fill.setAlphaF(fill.alphaF() * 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  const double d = track.height() - 4;
  const double x = isChecked() ? track.right() - 2 - d : track.left() + 2;
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x, track.top() + 2, d, d));
}

QWidget* settingsToggleRow(const std::string& label, std::function<void(bool)> write, QWidget* parent,
                           SettingsSwitch** made) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* text = new QLabel(QString::fromStdString(label), row);
  text->setTextFormat(Qt::PlainText);
  text->setAccessibleName(QString());  // read once, as the switch
  auto* toggle = new SettingsSwitch(QString::fromStdString(label), row);
  layout->addWidget(text);
  layout->addSpacing(12);
  layout->addStretch(1);
  layout->addWidget(toggle);
  QObject::connect(toggle, &QAbstractButton::clicked, row, [write = std::move(write)](bool on) {
    if (write) write(on);
  });
  if (made) *made = toggle;
  return row;
}

void styleBorderedButton(QPushButton* button) {
  button->setStyleSheet(
      "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid rgba(255,255,255,0.18);"
      " border-radius: 5px; padding: 3px 8px; }"
      "QPushButton:hover { background: rgba(255,255,255,0.13); }"
      "QPushButton:pressed { background: rgba(255,255,255,0.2); }"
      "QPushButton:disabled { color: rgba(255,255,255,0.35); }");
  button->setCursor(Qt::PointingHandCursor);
}

QPushButton* settingsRowLabel(const std::string& label, QWidget* parent) {
  auto* button = new QPushButton(QString::fromStdString(label), parent);
  styleBorderedButton(button);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

// -------------------------------------------------------------------- card

SettingsCard::SettingsCard(QWidget* parent) : QFrame(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void SettingsCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setBrush(QColor(255, 255, 255, int(255 * 0.03)));
  p.setPen(QPen(qColor(Palette::borderGrey()), 1));
  p.drawRoundedRect(box, 8, 8);
}

// ------------------------------------------------------- collapsible section

class CollapsibleSettingsSection::Chevron final : public QWidget {
 public:
  Chevron(CollapsibleSettingsSection& owner, QColor tint, QWidget* parent) : QWidget(parent), owner_(owner), tint_(tint) {
    setFixedSize(12, 12);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(owner_.chevronAngle());
    ui::drawSymbol(p, "chevron.right", QRectF(-5, -5, 10, 10), tint_);
  }

 private:
  CollapsibleSettingsSection& owner_;
  QColor tint_;
};

class CollapsibleSettingsSection::Heading final : public QAbstractButton {
 public:
  Heading(CollapsibleSettingsSection& owner, QWidget* parent) : QAbstractButton(parent), owner_(owner) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(100, 38); }

 protected:
  void enterEvent(QEnterEvent*) override {
    owner_.hovered_ = true;
    update();
  }
  void leaveEvent(QEvent*) override {
    owner_.hovered_ = false;
    update();
  }
  void paintEvent(QPaintEvent*) override {
    if (!owner_.hovered_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, int(255 * 0.04)));
    p.drawRect(rect());
  }

 private:
  CollapsibleSettingsSection& owner_;
};

CollapsibleSettingsSection::CollapsibleSettingsSection(const std::string& title, const std::string& icon, QColor tint,
                                                       std::optional<std::string> detail, QWidget* content,
                                                       std::function<bool()> reduceMotion, QWidget* parent)
    : SettingsCard(parent), title_(title), content_(content), reduceMotion_(std::move(reduceMotion)) {
  // The tint reaches the switches, pickers and buttons inside.
  QPalette tinted = palette();
  tinted.setColor(QPalette::Highlight, tint);
  setPalette(tinted);

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);

  heading_ = new Heading(*this, this);
  auto* row = new QHBoxLayout(heading_);
  row->setContentsMargins(12, 12, 12, 12);
  auto* titleView = new SettingsSectionTitle(title, icon, tint, heading_);
  titleView->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(titleView);
  row->addSpacing(8);
  row->addStretch(1);
  chevron_ = new Chevron(*this, tint, heading_);
  chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(chevron_);
  stack->addWidget(heading_);
  setDetail(detail);

  auto* holder = new QWidget(this);
  auto* pad = new QVBoxLayout(holder);
  pad->setContentsMargins(12, 6, 12, 12);
  content_->setParent(holder);
  pad->addWidget(content_);
  holder->setVisible(false);
  stack->addWidget(holder);

  heading_->setAccessibleName(QString::fromStdString(title));
  heading_->setAccessibleDescription("Collapsed");
  heading_->setToolTip(QString::fromStdString(settings::sectionToolTip(title_, false)));
  connect(heading_, &QAbstractButton::clicked, this, [this] { toggle(); });
}

QAbstractButton* CollapsibleSettingsSection::heading() const { return heading_; }

void CollapsibleSettingsSection::setDetail(const std::optional<std::string>& detail) {
  if (!detail && !detail_) return;
  if (!detail_) {
    detail_ = new QLabel(heading_);
    detail_->setTextFormat(Qt::PlainText);
    detail_->setFont(monoFont(10, QFont::Medium));
    detail_->setStyleSheet(QString("color: %1;").arg(colourText(qColor(Palette::mutedGrey()))));
    // One line, cut at the end when too long.
    detail_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    detail_->setMinimumWidth(0);
    detail_->setAttribute(Qt::WA_TransparentForMouseEvents);
    detail_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = static_cast<QHBoxLayout*>(heading_->layout());
    // The detail takes all the room the title leaves, next to the chevron.
    for (int i = 0; i < row->count(); ++i)
      if (row->itemAt(i)->spacerItem()) row->setStretch(i, 0);
    row->insertWidget(row->indexOf(chevron_), detail_, 1);
  }
  const QString full = detail ? QString::fromStdString(*detail) : QString();
  detail_->setText(full);
  detail_->setToolTip(full);
  detail_->setVisible(detail.has_value());
}

void CollapsibleSettingsSection::toggle() {
  expanded_ = !expanded_;
  content_->parentWidget()->setVisible(expanded_);
  heading_->setToolTip(QString::fromStdString(settings::sectionToolTip(title_, expanded_)));
  heading_->setAccessibleDescription(expanded_ ? "Expanded" : "Collapsed");
  const double target = expanded_ ? 90 : 0;
  if (animation_) animation_->stop();
  if (reduceMotion_ && reduceMotion_()) {
    angle_ = target;
    chevron_->update();
    return;
  }
  if (!animation_) {
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(150);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      angle_ = value.toDouble();
      chevron_->update();
    });
  }
  animation_->setStartValue(angle_);
  animation_->setEndValue(target);
  animation_->start();
}

}  // namespace tarnwick::mainwindow
