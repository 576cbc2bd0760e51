#include "battle/views/BossIntroOverlay.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "art/layers/ModelFeed.h"
#include "art/render/LayerRenderer.h"
#include "battle/BattleTab.h"
#include "battle/views/BattleFonts.h"
#include "model/GameViewModel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::battle {
namespace {

using render::toQColor;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPadX = 20;
constexpr int kPadY = 16;
constexpr int kRowSpacing = 5;
constexpr double kRuleWidth = 48;
constexpr double kNameSize = 30;
constexpr double kNameFloor = 0.6;
// The banner sits 20 points above the middle of the tab.
constexpr int kLift = 20;

QFont rankFont() { return monoFont(10, QFont::Black, 2.5); }
QFont nameFont(double points) { return serifFont(points, QFont::Black); }
QFont mottoFont() { return serifFont(12, QFont::Medium, true); }
QFont levelFont() { return monoFont(10, QFont::Bold, 1); }

int lineHeight(const QFont& font) { return int(std::ceil(QFontMetricsF(font).height())); }

QColor withAlpha(const QColor& c, double alpha) {
  QColor out = c;
  out.setAlphaF(float(c.alphaF() * alpha));
  return out;
}

}  // namespace

// ---------------------------------------------------------------- banner

BossIntroBanner::BossIntroBanner(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(bannerHeight());
}

void BossIntroBanner::setContent(const BossIntroContent& content) {
  if (content == content_) return;
  content_ = content;
  setAccessibleName(qs(bossIntroAccessibleText(content)));
  update();
}

void BossIntroBanner::setPresentation(double visibility, double scale) {
  if (visibility == visibility_ && scale == scale_) return;
  visibility_ = visibility;
  scale_ = scale;
  update();
}

int BossIntroBanner::bannerHeight() const {
  return kPadY + lineHeight(rankFont()) + kRowSpacing + lineHeight(nameFont(kNameSize)) + kRowSpacing +
         lineHeight(mottoFont()) + kRowSpacing + lineHeight(levelFont()) + kPadY;
}

double BossIntroBanner::fittedNameSize() const {
  const double room = std::max(width() - 2 * kPadX, 0);
  const double full = QFontMetricsF(nameFont(kNameSize)).horizontalAdvance(qs(content_.name));
  if (full <= room || full <= 0) return kNameSize;
  return std::max(kNameSize * room / full, kNameSize * kNameFloor);
}

void BossIntroBanner::paintEvent(QPaintEvent*) {
  if (!(visibility_ > 0)) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setOpacity(std::clamp(visibility_, 0.0, 1.0));
  const QPointF centre = QRectF(rect()).center();
  p.translate(centre);
  p.scale(scale_, scale_);
  p.translate(-centre);

  const double w = width();
  const QColor tint = toQColor(content_.tint);
  const QColor clear(0, 0, 0, 0);

  // The band: dark across the middle, fading out at both ends.
  QLinearGradient band(0, 0, w, 0);
  band.setColorAt(0, clear);
  band.setColorAt(0.18, QColor::fromRgbF(0, 0, 0, 0.88f));
  band.setColorAt(0.82, QColor::fromRgbF(0, 0, 0, 0.88f));
  band.setColorAt(1, clear);
  p.fillRect(rect(), band);
  QLinearGradient edge(0, 0, w, 0);
  edge.setColorAt(0, withAlpha(tint, 0));
  edge.setColorAt(0.5, withAlpha(tint, 0.8));
  edge.setColorAt(1, withAlpha(tint, 0));
  p.fillRect(QRectF(0, 0, w, 1), edge);
  p.fillRect(QRectF(0, height() - 1, w, 1), edge);

  double y = kPadY;
  // Rank row: a rule, the crowned rank text, a rule.
  {
    const QFont font = rankFont();
    const double h = lineHeight(font);
    const QString text = qs(content_.rankText);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const double iconSize = 10, iconGap = 4;
    const double labelWidth = iconSize + iconGap + textWidth;
    const double rowWidth = kRuleWidth + 8 + labelWidth + 8 + kRuleWidth;
    double x = (w - rowWidth) / 2;
    const double mid = y + h / 2;
    QLinearGradient left(x, 0, x + kRuleWidth, 0);
    left.setColorAt(0, withAlpha(tint, 0));
    left.setColorAt(1, tint);
    p.fillRect(QRectF(x, mid - 0.5, kRuleWidth, 1), left);
    x += kRuleWidth + 8;
    ui::drawSymbol(p, "crown.fill", QRectF(x, mid - iconSize / 2, iconSize, iconSize), tint);
    p.setFont(font);
    p.setPen(tint);
    p.drawText(QRectF(x + iconSize + iconGap, y, textWidth + 4, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += labelWidth + 8;
    QLinearGradient right(x, 0, x + kRuleWidth, 0);
    right.setColorAt(0, tint);
    right.setColorAt(1, withAlpha(tint, 0));
    p.fillRect(QRectF(x, mid - 0.5, kRuleWidth, 1), right);
    y += h + kRowSpacing;
  }
  // The name: one line, shrinking to 60 % before it elides, with a shadow.
  {
    const double h = lineHeight(nameFont(kNameSize));
    const QFont font = nameFont(fittedNameSize());
    p.setFont(font);
    const double room = std::max(w - 2 * kPadX, 0.0);
    const QString shown = QFontMetricsF(font).elidedText(qs(content_.name), Qt::ElideRight, room);
    const QRectF box(kPadX, y, room, h);
    p.setPen(QColor(0, 0, 0, 210));
    p.drawText(box.translated(1, 2), Qt::AlignCenter, shown);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, shown);
    y += h + kRowSpacing;
  }
  // The motto.
  {
    const QFont font = mottoFont();
    const double h = lineHeight(font);
    p.setFont(font);
    p.setPen(QColor::fromRgbF(1, 1, 1, 0.8f));
    const double room = std::max(w - 2 * kPadX, 0.0);
    p.drawText(QRectF(kPadX, y, room, h), Qt::AlignCenter,
               QFontMetricsF(font).elidedText(qs(content_.motto), Qt::ElideRight, room));
    y += h + kRowSpacing;
  }
  // The level line.
  {
    const QFont font = levelFont();
    const double h = lineHeight(font);
    p.setFont(font);
    p.setPen(tint);
    const double room = std::max(w - 2 * kPadX, 0.0);
    p.drawText(QRectF(kPadX, y, room, h), Qt::AlignCenter,
               QFontMetricsF(font).elidedText(qs(content_.levelLine), Qt::ElideRight, room));
  }
}

// --------------------------------------------------------------- overlay

BossIntroOverlay::BossIntroOverlay(QWidget* parent) : QWidget(parent), banner_(new BossIntroBanner(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  banner_->hide();
  if (parent) {
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
}

BossIntroOverlay::~BossIntroOverlay() {
  // The task and the frame timer reach this object; they go first.
  feed_.reset();
  intro_.cancel();
  tasks_.reset();
  frame_.reset();
}

void BossIntroOverlay::bind(GameViewModel& vm) {
  feed_.reset();
  tasks_.reset();
  frame_.reset();
  vm_ = &vm;
  taskKey_.reset();
  shown_ = false;
  fade_ = {};
  tasks_ = std::make_unique<TaskScope>(vm.scheduler());
  frame_ = vm.scheduler().createTimer([this] { present(); });
  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set([this] { followStage(vm_->stage.get()); }, false);
}

void BossIntroOverlay::followStage(const FightStage& stage) {
  stage_ = stage;
  if (shown_)
    if (auto content = bossIntroContent(stage_)) banner_->setContent(*content);
  // The intro task runs while the overlay is on screen, keyed by the fight.
  if (isVisible() && (!taskKey_ || *taskKey_ != stage_.fightKey)) restartIntro();
}

void BossIntroOverlay::restartIntro() {
  if (!tasks_) return;
  intro_.cancel();
  // A cancelled intro still fades its banner out.
  if (shown_) setShown(false);
  taskKey_ = stage_.fightKey;
  intro_ = tasks_->spawn(runIntro(stage_));
}

Async<void> BossIntroOverlay::runIntro(FightStage stage) {
  if (!claimIntro(vm_->introsShown, stage)) co_return;
  setShown(true);
  co_await sleepFor(vm_->scheduler(), kIntroHold);
  setShown(false);
}

void BossIntroOverlay::setShown(bool shown) {
  if (!vm_) return;
  const double now = vm_->scheduler().uptime();
  const double current = fade_.valueAt(now);
  shown_ = shown;
  if (shown) {
    // The banner needs a raid fight's content; without one nothing shows.
    const auto content = bossIntroContent(stage_);
    if (!content) {
      shown_ = false;
      return;
    }
    banner_->setContent(*content);
  }
  reduceMotion_ = vm_->reduceMotion && vm_->reduceMotion();
  fade_ = shown ? IntroFade::in(now, current) : IntroFade::out(now, current);
  present();
}

double BossIntroOverlay::visibility() const { return vm_ ? fade_.valueAt(vm_->scheduler().uptime()) : 0; }

void BossIntroOverlay::present() {
  if (!vm_) return;
  const double now = vm_->scheduler().uptime();
  const double v = fade_.valueAt(now);
  banner_->setPresentation(v, introScale(v, reduceMotion_));
  banner_->setVisible(v > 0);
  if (banner_->isVisible()) banner_->raise();
  // The last frame lands on the fade's end, so the banner leaves on time.
  if (!fade_.isFinished(now) && isVisible())
    frame_->fireAt(std::min(now + kFrameSeconds, fade_.start + fade_.duration));
}

void BossIntroOverlay::placeBanner() {
  const int h = banner_->bannerHeight();
  banner_->setGeometry(0, (height() - h) / 2 - kLift, width(), h);
}

bool BossIntroOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

void BossIntroOverlay::resizeEvent(QResizeEvent*) { placeBanner(); }

void BossIntroOverlay::showEvent(QShowEvent*) {
  raise();
  // Coming back on screen starts the intro task again; a fight already
  // announced stays quiet.
  restartIntro();
}

void BossIntroOverlay::hideEvent(QHideEvent*) {
  intro_.cancel();
  taskKey_.reset();
  if (!vm_) return;
  // Off screen the fade has nothing to show: the banner is gone at once.
  shown_ = false;
  fade_ = {};
  frame_->park();
  present();
}

}  // namespace tarnwick::battle
