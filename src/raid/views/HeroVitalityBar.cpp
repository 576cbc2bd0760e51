#include "raid/views/HeroVitalityBar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/layers/Animation.h"
#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"

namespace tarnwick::ui {
namespace {

using layers::Palette;
using render::toQColor;

constexpr int kInset = 14;
constexpr double kCornerRadius = 10;
constexpr double kFlashPeak = 0.9;
constexpr double kFlashIn = 0.15;
constexpr double kFlashOut = 0.7;

QColor healthRed() { return QColor::fromRgbF(0.95f, 0.40f, 0.44f); }
QColor lineGrey() { return toQColor(Palette::borderGrey()); }

QLabel* textLabel(const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

void setTextIfChanged(QLabel* label, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (label->text() != value) label->setText(value);
}

// The panel's outline and the flash share one rounded shape.
QPainterPath panelShape(const QRectF& bounds) {
  QPainterPath path;
  path.addRoundedRect(bounds, kCornerRadius, kCornerRadius);
  return path;
}

}  // namespace

// A live number over its sizing string: as wide as the widest text the
// number can take, so a changing number never changes the row's layout.
class SizedNumber final : public QWidget {
 public:
  SizedNumber(render::RunHealthText* number, QWidget* parent) : QWidget(parent), number_(number) {
    number_->setParent(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void setSizing(const std::string& sizing) {
    if (sizing == sizing_) return;
    sizing_ = sizing;
    const QFontMetrics metrics(battle::monoFont(10, QFont::Bold));
    setFixedSize(metrics.horizontalAdvance(QString::fromStdString(sizing)) + 1, metrics.height());
  }
  render::RunHealthText* number() const { return number_; }

 protected:
  void resizeEvent(QResizeEvent*) override { number_->setGeometry(rect()); }

 private:
  render::RunHealthText* number_;
  std::string sizing_;
};

// The gold border over the whole panel: in over 0.15 s as the level changes,
// then out over 0.7 s, both eased out; a level change mid-flash starts it
// again from where it shows.
class LevelFlash final : public QWidget {
 public:
  LevelFlash(Scheduler& scheduler, std::function<bool()> reduceMotion, QWidget* parent)
      : QWidget(parent), scheduler_(scheduler), reduceMotion_(std::move(reduceMotion)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName({});
  }

  void start() {
    ++count_;
    // With Reduce Motion the phases still pass, at no opacity at all.
    if (reduceMotion_ && reduceMotion_()) return;
    from_ = opacity();
    start_ = scheduler_.uptime();
    if (!frame_) frame_ = scheduler_.createTimer([this] { step(); });
    fireAfter(*frame_, scheduler_, 1.0 / 60);
    update();
  }

  double opacity() const {
    if (start_ < 0) return 0;
    const double t = scheduler_.uptime() - start_;
    const auto ease = layers::TimingFunction::easeOut();
    if (!(t >= 0)) return from_;
    if (t < kFlashIn) return from_ + (kFlashPeak - from_) * ease(t / kFlashIn);
    if (t < kFlashIn + kFlashOut) return kFlashPeak * (1 - ease((t - kFlashIn) / kFlashOut));
    return 0;
  }
  int count() const { return count_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    const double alpha = opacity();
    if (alpha <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor gold = toQColor(Palette::gold());
    gold.setAlphaF(float(alpha));
    p.setPen(QPen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panelShape(QRectF(rect()).adjusted(1, 1, -1, -1)));
  }

 private:
  void step() {
    update();
    if (scheduler_.uptime() - start_ < kFlashIn + kFlashOut && isVisible())
      fireAfter(*frame_, scheduler_, 1.0 / 60);
    else
      start_ = -1;
  }

  Scheduler& scheduler_;
  std::function<bool()> reduceMotion_;
  std::unique_ptr<TimerSource> frame_;
  double start_ = -1;
  double from_ = 0;
  int count_ = 0;
};

HeroVitalityBar::HeroVitalityBar(GameViewModel& vm, render::LiveTiming timing, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(false, &timing.scheduler) {
  render::installAccessibleElements();
  setFixedHeight(kHeight);
  setAttribute(Qt::WA_TranslucentBackground);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kInset, 0, kInset, 0);
  column->setSpacing(7);
  column->addStretch(1);

  // Health: the label, the gauge, the numbers.
  auto* health = new QWidget(this);
  health->setToolTip(QString::fromUtf8(screens::kBarrierHelp.data(), int(screens::kBarrierHelp.size())));
  auto* healthRow = new QHBoxLayout(health);
  healthRow->setContentsMargins(0, 0, 0, 0);
  healthRow->setSpacing(8);
  auto* labelBox = new QWidget(health);
  labelBox->setFixedWidth(70);
  auto* labelRow = new QHBoxLayout(labelBox);
  labelRow->setContentsMargins(0, 0, 0, 0);
  labelRow->setSpacing(3);
  healthSymbol_ = new mainwindow::SymbolView("heart.fill", healthRed(), {11, 12}, 10, labelBox);
  healthLabel_ = textLabel(battle::systemFont(10, QFont::DemiBold), healthRed(), labelBox);
  labelRow->addWidget(healthSymbol_);
  labelRow->addWidget(healthLabel_);
  labelRow->addStretch(1);
  healthRow->addWidget(labelBox);
  healthMeter_ = new render::RunMeter(vm, layers::RunGauge::health, health, timing);
  healthMeter_->setFixedHeight(6);
  healthRow->addWidget(healthMeter_, 1);
  auto* numbers = new QHBoxLayout;
  numbers->setSpacing(6);
  healthNumber_ = new SizedNumber(new render::RunHealthText(vm, false, nullptr, timing), health);
  numbers->addWidget(healthNumber_);
  barrierRow_ = new QWidget(health);
  auto* barrier = new QHBoxLayout(barrierRow_);
  barrier->setContentsMargins(0, 0, 0, 0);
  barrier->setSpacing(3);
  const QColor cyan = toQColor(layers::systemColor(layers::SystemColor::cyan));
  barrier->addWidget(new mainwindow::SymbolView("shield.fill", cyan, {10, 12}, 9, barrierRow_));
  barrierNumber_ = new SizedNumber(new render::RunHealthText(vm, true, nullptr, timing), barrierRow_);
  barrier->addWidget(barrierNumber_);
  barrierRow_->setVisible(false);
  numbers->addWidget(barrierRow_);
  healthRow->addLayout(numbers);
  column->addWidget(health);

  auto* divider = new QWidget(this);
  divider->setFixedHeight(1);
  divider->setAutoFillBackground(true);
  QPalette dividerPalette = divider->palette();
  dividerPalette.setColor(QPalette::Window, lineGrey());
  divider->setPalette(dividerPalette);
  column->addWidget(divider);

  // Experience: the level and its numbers, then the gauge and the caption.
  auto* experience = new QVBoxLayout;
  experience->setSpacing(5);
  auto* levelRow = new QHBoxLayout;
  levelRow->setSpacing(8);
  levelLabel_ = textLabel(battle::serifFont(13, QFont::Bold), toQColor(Palette::gold()), this);
  levelRow->addWidget(levelLabel_);
  levelRow->addStretch(1);
  auto* xpText = new render::RunExperienceText(vm, this, timing);
  xpText->setFixedSize(160, 12);
  levelRow->addWidget(xpText);
  experience->addLayout(levelRow);
  auto* gaugeRow = new QHBoxLayout;
  gaugeRow->setSpacing(8);
  experienceMeter_ = new render::RunMeter(vm, layers::RunGauge::experience, this, timing);
  experienceMeter_->setFixedHeight(7);
  gaugeRow->addWidget(experienceMeter_, 1);
  nextLevel_ = textLabel(battle::systemFont(9, QFont::Medium), toQColor(Palette::mutedGrey()), this);
  gaugeRow->addWidget(nextLevel_);
  experience->addLayout(gaugeRow);
  column->addLayout(experience);
  column->addStretch(1);

  flash_ = new LevelFlash(timing.scheduler, [&vm] { return vm.reduceMotion(); }, this);

  feed_.set(
      [this] {
        const RoguelikeRun* run = vm_.liveRun();
        if (run) apply(screens::vitalityTexts(*run), run->level);
      },
      false);
}

HeroVitalityBar::~HeroVitalityBar() { feed_.set(nullptr, false); }

void HeroVitalityBar::apply(const screens::VitalityTexts& t, int64_t level) {
  if (level_ && *level_ != level) flash_->start();
  level_ = level;
  if (texts_ == t) return;
  const bool first = !texts_;
  if (first || texts_->healthSymbol != t.healthSymbol) healthSymbol_->setSymbol(t.healthSymbol, healthRed());
  setTextIfChanged(healthLabel_, t.healthLabel);
  healthNumber_->setSizing(t.healthSizing);
  barrierNumber_->setSizing(t.barrierSizing);
  if (first || texts_->showsBarrier != t.showsBarrier) barrierRow_->setVisible(t.showsBarrier);
  setTextIfChanged(levelLabel_, t.levelText);
  setTextIfChanged(nextLevel_, t.nextLevelCaption);
  texts_ = t;
}

render::RunHealthText* HeroVitalityBar::healthText() const { return healthNumber_->number(); }

double HeroVitalityBar::flashOpacity() const { return flash_->opacity(); }
int HeroVitalityBar::flashCount() const { return flash_->count(); }

std::optional<std::string> HeroVitalityBar::accessibleLabel() const {
  if (!texts_) return std::nullopt;
  return texts_->accessibilityLabel;
}

void HeroVitalityBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = panelShape(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
  QColor background = toQColor(Palette::nearBlack());
  background.setAlphaF(0.96f);
  p.fillPath(shape, background);
  p.setPen(QPen(lineGrey(), 1.5));
  p.drawPath(shape);
}

void HeroVitalityBar::resizeEvent(QResizeEvent*) {
  flash_->setGeometry(rect());
  flash_->raise();
}

}  // namespace tarnwick::ui
