#include "battle/views/FoeTraitIcons.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/BattleFonts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::battle {
namespace {

using layers::Palette;
using layers::SystemColor;
using render::toQColor;

constexpr double kHopSeconds = 0.35;
constexpr double kHopHeight = 3;
constexpr int kCardWidth = 220;
constexpr int kCardMargin = 12;
constexpr int kArrowHeight = 7;

}  // namespace

FoeTraitIconColors foeTraitIconColors(const FoeTrait& trait, bool open) {
  FoeTraitIconColors c;
  const auto tinted = [&c](const layers::Color& tint) {
    c.symbol = toQColor(tint);
    c.fill = toQColor(tint.withAlpha(0.28));
    c.outline = toQColor(tint);
  };
  if (trait.lit == FoeTrait::Lit::exploited) {
    tinted(layers::systemColor(SystemColor::orange));
  } else if (trait.lit == FoeTrait::Lit::blunted) {
    tinted(Palette::paleBlue());
  } else if (trait.active) {
    tinted(layers::systemColor(SystemColor::red));
  } else {
    c.symbol = QColor::fromRgbF(1, 1, 1, open ? 1.0f : 0.85f);
    c.fill = QColor::fromRgbF(0, 0, 0, 0.5f);
    c.outline = QColor::fromRgbF(1, 1, 1, 0.14f);
  }
  if (open) c.outline = toQColor(Palette::gold());
  return c;
}

// ------------------------------------------------------------------ card

// The trait's card: a near-black bubble above the icon with its arrow on the
// bottom edge, the symbol and title over the effect text.
class FoeTraitCard final : public QWidget {
 public:
  explicit FoeTraitCard(FoeTraitIcon* icon) : QWidget(icon, Qt::Popup | Qt::FramelessWindowHint), icon_(icon) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The click that closes the card on its icon must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
  }

  void present() {
    const FoeTrait& trait = icon_->trait();
    title_ = qs(foeTraitCardTitle(trait));
    blurb_ = qs(trait.blurb);
    setAccessibleName(title_);
    setAccessibleDescription(blurb_);
    const int height = kCardMargin + titleHeight() + 4 + blurbHeight() + kCardMargin + kArrowHeight;
    setFixedSize(kCardWidth, height);
    const QPoint anchor = icon_->mapToGlobal(QPoint(icon_->width() / 2, 0));
    move(anchor.x() - kCardWidth / 2, anchor.y() - height - 2);
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble(0, 0, width(), height() - kArrowHeight);
    QPainterPath shape;
    shape.addRoundedRect(bubble, 10, 10);
    QPainterPath arrow;
    const double mid = width() / 2.0;
    arrow.moveTo(mid - kArrowHeight, bubble.bottom() - 1);
    arrow.lineTo(mid, height());
    arrow.lineTo(mid + kArrowHeight, bubble.bottom() - 1);
    arrow.closeSubpath();
    p.fillPath(shape.united(arrow), toQColor(Palette::nearBlack()));

    const double left = kCardMargin, w = width() - 2 * kCardMargin;
    const QColor ink = QColor::fromRgbF(1, 1, 1, 0.9f);
    ui::drawSymbol(p, icon_->trait().icon, QRectF(left, kCardMargin + 1, 13, 13), ink);
    p.setFont(systemFont(12, QFont::DemiBold));
    p.setPen(ink);
    p.drawText(QRectF(left + 18, kCardMargin, w - 18, titleHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(p.font()).elidedText(title_, Qt::ElideRight, w - 18));
    p.setFont(systemFont(11, QFont::Normal));
    p.setPen(toQColor(Palette::mutedGrey()));
    double y = kCardMargin + titleHeight() + 4;
    for (const QString& line : blurbLines()) {
      p.drawText(QRectF(left, y, w, blurbLineHeight()), Qt::AlignLeft | Qt::AlignVCenter, line);
      y += blurbLineHeight();
    }
  }

  void hideEvent(QHideEvent*) override { icon_->setShowsDetails(false); }

 private:
  int titleHeight() const { return int(std::ceil(QFontMetricsF(systemFont(12, QFont::DemiBold)).height())); }
  // The 11-point line with 2 points of spacing.
  double blurbLineHeight() const { return QFontMetricsF(systemFont(11, QFont::Normal)).height() + 2; }
  int blurbHeight() const { return int(std::ceil(blurbLines().size() * blurbLineHeight())); }

  // The effect text broken into lines at word ends to the card's width.
  QStringList blurbLines() const {
    const QFontMetricsF metrics(systemFont(11, QFont::Normal));
    const double w = kCardWidth - 2 * kCardMargin;
    QStringList lines;
    QString line;
    for (const QString& word : blurb_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString wider = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(wider) > w) {
        lines << line;
        line = word;
      } else {
        line = wider;
      }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
  }

  FoeTraitIcon* icon_;
  QString title_;
  QString blurb_;
};

// ------------------------------------------------------------------ icon

FoeTraitIcon::FoeTraitIcon(Scheduler& scheduler, std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent), scheduler_(scheduler), reduceMotion_(std::move(reduceMotion)) {
  setFixedSize(16, 16);
  setCursor(Qt::PointingHandCursor);
}

FoeTraitIcon::~FoeTraitIcon() = default;

void FoeTraitIcon::setTrait(const FoeTrait& trait) {
  if (hasTrait_ && trait == trait_) return;
  const bool wasMarked = hasTrait_ && (trait_.lit.has_value() || trait_.active);
  const bool marked = trait.lit.has_value() || trait.active;
  const bool hop = hasTrait_ && wasMarked != marked;
  trait_ = trait;
  hasTrait_ = true;
  setToolTip(qs(foeTraitTooltip(trait)));
  setAccessibleName(qs(trait.title));
  setAccessibleDescription(qs(trait.blurb));
  if (hop) startHop();
  update();
}

void FoeTraitIcon::setShowsDetails(bool shows) {
  if (shows == showsDetails_) return;
  showsDetails_ = shows;
  if (shows) {
    if (!card_) card_ = new FoeTraitCard(this);
    card_->present();
  } else if (card_ && card_->isVisible()) {
    card_->hide();
  }
  update();
}

QWidget* FoeTraitIcon::card() const { return card_ && card_->isVisible() ? card_ : nullptr; }

void FoeTraitIcon::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void FoeTraitIcon::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) setShowsDetails(!showsDetails_);
  event->accept();
}

double FoeTraitIcon::hopOffset() const {
  if (hopStart_ < 0) return 0;
  const double p = (scheduler_.uptime() - hopStart_) / kHopSeconds;
  if (!(p > 0) || p >= 1) return 0;
  return kHopHeight * std::sin(p * M_PI);
}

void FoeTraitIcon::startHop() {
  if (reduceMotion_ && reduceMotion_()) return;
  hopStart_ = scheduler_.uptime();
  if (!hopFrame_) hopFrame_ = scheduler_.createTimer([this] { stepHop(); });
  fireAfter(*hopFrame_, scheduler_, 1.0 / 60);
}

void FoeTraitIcon::stepHop() {
  update();
  if (scheduler_.uptime() - hopStart_ < kHopSeconds && isVisible())
    fireAfter(*hopFrame_, scheduler_, 1.0 / 60);
  else
    hopStart_ = -1;
}

void FoeTraitIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const FoeTraitIconColors colors = foeTraitIconColors(trait_, showsDetails_);
  const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(colors.outline, 1));
  p.setBrush(colors.fill);
  p.drawEllipse(circle);
  // The 8-point symbol in the middle of its frame.
  const QRectF symbol(4, 4 - hopOffset(), 8, 8);
  ui::drawSymbol(p, trait_.icon, symbol, colors.symbol);
}

// ------------------------------------------------------------------- row

FoeTraitIcons::FoeTraitIcons(Scheduler& scheduler, std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent), scheduler_(scheduler), reduceMotion_(std::move(reduceMotion)) {
  setVisible(false);
}

void FoeTraitIcons::setTraits(const std::vector<FoeTrait>& traits) {
  if (traits == traits_ && icons_.size() == traits.size()) return;
  traits_ = traits;
  // Icons are kept by position, so an open card stays with its place.
  while (icons_.size() > traits_.size()) {
    delete icons_.back();
    icons_.pop_back();
  }
  while (icons_.size() < traits_.size()) {
    auto* icon = new FoeTraitIcon(scheduler_, reduceMotion_, this);
    icon->move(int(icons_.size()) * 20, 0);
    icon->show();
    icons_.push_back(icon);
  }
  for (std::size_t i = 0; i < traits_.size(); ++i) icons_[i]->setTrait(traits_[i]);
  setFixedSize(sizeHint());
  setVisible(!traits_.empty());
}

QSize FoeTraitIcons::sizeHint() const {
  if (traits_.empty()) return {0, 0};
  return {int(traits_.size()) * 20 - 4, 16};
}

}  // namespace tarnwick::battle
