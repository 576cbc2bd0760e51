#include "battle/views/FightHeader.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "art/layers/views/HealthFill.h"
#include "art/layers/views/LiveTextView.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/BattleFonts.h"
#include "battle/views/FoeTraitIcons.h"
#include "model/GameViewModel.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::battle {
namespace {

using layers::Palette;
using render::toQColor;
using ui::drawSymbol;

constexpr int kNameHeight = 28;
constexpr int kCrownLineHeight = 13;
constexpr int kBarHeight = 21;
constexpr int kNumbersHeight = 16;
constexpr int kSpacing = 10;
// The phase line's 9-point monospaced text with room for its descenders.
constexpr int kPhaseLineHeight = 13;
const QColor kNameRed = QColor::fromRgbF(0.95f, 0.27f, 0.22f);


// The badge pill's size for its text: 6 points each side, 3 above and below.
QSizeF pillSize(const QString& text, bool crowned) {
  const QFontMetricsF metrics(monoFont(9, QFont::Black, 1));
  return {metrics.horizontalAdvance(text) + (crowned ? 10 : 0) + 12, metrics.height() + 6};
}

void paintPill(QPainter& p, const QRectF& box, const QString& text, bool crowned) {
  const QColor gold = toQColor(Palette::gold());
  p.setPen(QPen(toQColor(Palette::gold().withAlpha(0.35)), 1));
  p.setBrush(QColor::fromRgbF(0, 0, 0, 0.45f));
  p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  double x = box.left() + 6;
  if (crowned) {
    drawSymbol(p, "crown.fill", QRectF(x, box.center().y() - 3.5, 7, 7), gold);
    x += 10;
  }
  p.setFont(monoFont(9, QFont::Black, 1));
  p.setPen(gold);
  p.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

// ------------------------------------------------------------- name label

BossNameLabel::BossNameLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(kNameHeight);
}

void BossNameLabel::setText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  update();
}

QSize BossNameLabel::sizeHint() const {
  // Rounded up, so a name given its ideal width is drawn at full size.
  return {int(std::ceil(QFontMetricsF(serifFont(20, QFont::Black)).horizontalAdvance(text_))) + 5, kNameHeight};
}

double BossNameLabel::fittedPointSize() const {
  const double room = std::max(width() - 4, 0);
  const double full = QFontMetricsF(serifFont(20, QFont::Black)).horizontalAdvance(text_);
  if (full <= room || full <= 0) return 20;
  return std::max(20 * room / full, 20 * 0.7);
}

void BossNameLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont font = serifFont(fittedPointSize(), QFont::Black);
  p.setFont(font);
  const QString shown = QFontMetricsF(font).elidedText(text_, Qt::ElideRight, std::max(width() - 4, 0));
  const QRectF box = QRectF(rect()).adjusted(1, 0, -3, -2);
  p.setPen(QColor(0, 0, 0, 200));
  p.drawText(box.translated(1, 2), Qt::AlignCenter, shown);
  p.setPen(kNameRed);
  p.drawText(box, Qt::AlignCenter, shown);
}

// ---------------------------------------------------------- health bar

BossHealthBar::BossHealthBar(QWidget* fill, QWidget* numbers, QWidget* parent)
    : QWidget(parent), name_(new BossNameLabel(this)), fill_(fill), numbers_(numbers) {
  // Not transparent to the mouse as a whole: the trait icons take clicks.
  if (fill_) fill_->setParent(this);
  if (numbers_) numbers_->setParent(this);
  setArguments({});
}

int BossHealthBar::headingHeight() const {
  const bool crownLine = !arguments_.hasTraits && arguments_.isGuardian;
  return kNameHeight + (crownLine ? kCrownLineHeight : 0);
}

void BossHealthBar::setTraitRow(FoeTraitIcons* row) {
  traitRow_ = row;
  if (row) row->setParent(this);
  setTraits(traits_);
}

void BossHealthBar::setTraits(const std::vector<FoeTrait>& traits) {
  traits_ = traits;
  if (!traitRow_) return;
  traitRow_->setTraits(arguments_.hasTraits ? traits_ : std::vector<FoeTrait>{});
  placeChildren();
}

void BossHealthBar::setArguments(const HealthBarArguments& arguments) {
  const bool traitsChange = arguments.hasTraits != arguments_.hasTraits;
  arguments_ = arguments;
  name_->setText(qs(arguments.name));
  if (traitsChange) setTraits(traits_);
  setFixedHeight(headingHeight() + kSpacing + kBarHeight + kSpacing + kNumbersHeight);
  placeChildren();
  update();
}

QRect BossHealthBar::barRect() const { return {0, headingHeight() + kSpacing, width(), kBarHeight}; }

std::vector<double> BossHealthBar::phaseMarkPositions() const {
  std::vector<double> marks;
  if (!(arguments_.isGuardian && arguments_.thresholds)) return marks;
  for (double f : kPhaseMarkFractions) marks.push_back(phaseMarkX(f, width()));
  return marks;
}

void BossHealthBar::resizeEvent(QResizeEvent*) { placeChildren(); }

void BossHealthBar::placeChildren() {
  const int top = headingHeight() - kNameHeight;
  if (arguments_.hasTraits) {
    // Badge pill, 8 points, the name, 8 points, the traits: the row centred
    // in the width, the name giving way when it is too long.
    const QSizeF pill = pillSize(qs(arguments_.badge), arguments_.isGuardian);
    const bool withTraits = traitRow_ && traitRow_->isVisibleTo(this);
    const int traitsWidth = withTraits ? traitRow_->width() + 8 : 0;
    const int nameWidth =
        std::min(name_->sizeHint().width(), std::max(width() - int(pill.width()) - 8 - traitsWidth, 0));
    const int rowWidth = int(pill.width()) + 8 + nameWidth + traitsWidth;
    const int left = std::max((width() - rowWidth) / 2, 0);
    name_->setGeometry(left + int(pill.width()) + 8, top, nameWidth, kNameHeight);
    if (withTraits) traitRow_->move(name_->geometry().right() + 1 + 8, top + (kNameHeight - traitRow_->height()) / 2);
  } else {
    name_->setGeometry(0, top, width(), kNameHeight);
  }
  const QRect bar = barRect();
  if (fill_) fill_->setGeometry(bar.adjusted(3, 3, -3, -3));
  if (numbers_) numbers_->setGeometry(0, bar.bottom() + 1 + kSpacing, width(), kNumbersHeight);
}

void BossHealthBar::paintEvent(QPaintEvent* event) {
  // The line of numbers below the bar is repainted on every stroke, and the
  // name on its own: shapes that reach no pixel of the repaint are not built.
  // The heading's pill or crown line stays above the bar; the frame's glow
  // reaches 8 points around it (a margin of 10 for the antialiased edge at any
  // scale), short of the numbers 11 points below.
  const QRegion& dirty = event->region();
  const bool heading = dirty.intersects(QRect(0, 0, width(), headingHeight() + 1));
  const bool barReached = dirty.intersects(barRect().adjusted(-10, -10, 10, 10));
  if (!heading && !barReached) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold = toQColor(Palette::gold());

  if (heading && arguments_.hasTraits) {
    const QSizeF pill = pillSize(qs(arguments_.badge), arguments_.isGuardian);
    const QRectF nameBox = name_->geometry();
    paintPill(p, QRectF(nameBox.left() - 8 - pill.width(), nameBox.center().y() - pill.height() / 2, pill.width(),
                        pill.height()),
              qs(arguments_.badge), arguments_.isGuardian);
  } else if (heading && arguments_.isGuardian) {
    const QFont font = monoFont(9, QFont::Black, 1.2);
    const QString text = qs(arguments_.badge);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const double left = (width() - textWidth - 12) / 2;
    drawSymbol(p, "crown.fill", QRectF(left, 2, 9, 9), gold);
    p.setFont(font);
    p.setPen(gold);
    p.drawText(QRectF(left + 12, 0, textWidth + 4, kCrownLineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

  if (!barReached) return;
  const QRectF bar = QRectF(barRect());
  if (arguments_.framed) {
    // The gold glow behind a ranked boss's bar.
    for (int ring = 8; ring > 0; ring -= 2) {
      p.setPen(Qt::NoPen);
      p.setBrush(toQColor(Palette::gold().withAlpha(0.55 * 0.12)));
      p.drawRoundedRect(bar.adjusted(-ring, -ring, ring, ring), 7 + ring, 7 + ring);
    }
  }
  QPainterPath outer;
  outer.addRoundedRect(bar, 7, 7);
  p.fillPath(outer, QColor::fromRgbF(0, 0, 0, 0.8f));
  QPainterPath track;
  track.addRoundedRect(bar.adjusted(3, 3, -3, -3), 5, 5);
  p.fillPath(track, QColor::fromRgbF(0.10f, 0.11f, 0.16f));
  p.setBrush(Qt::NoBrush);
  if (arguments_.framed)
    p.setPen(QPen(gold, 2));
  else
    p.setPen(QPen(toQColor(Palette::borderGrey()), 1.5));
  p.drawRoundedRect(bar.adjusted(0.75, 0.75, -0.75, -0.75), 7, 7);
}

// ------------------------------------------------------------ the header

// The marks and the inner ring go over the live fill, so they are a child
// drawn after it.
class BarOverlay final : public QWidget {
 public:
  explicit BarOverlay(BossHealthBar* bar) : QWidget(bar), bar_(bar) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void paintEvent(QPaintEvent* event) override {
    // The ring and the marks lie inside the bar: a repaint of the name or of
    // the numbers below builds neither.
    if (!event->region().intersects(bar_->barRect().adjusted(-2, -2, 2, 2))) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(bar_->barRect());
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.12f), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(Palette::gold().withAlpha(0.9)));
    for (double x : bar_->phaseMarkPositions()) p.drawRect(QRectF(x, bar.center().y() - 7.5, 2, 15));
  }

 private:
  BossHealthBar* bar_;
};

FightHeader::FightHeader(GameViewModel* vm, QWidget* parent, render::LiveTiming timing) : QWidget(parent) {
  QWidget* fill = vm ? static_cast<QWidget*>(new render::HealthFill(*vm, nullptr, timing)) : nullptr;
  QWidget* numbers = vm ? static_cast<QWidget*>(new render::HealthPoints(*vm, nullptr, timing)) : nullptr;
  bar_ = new BossHealthBar(fill, numbers, this);
  auto* overlay = new BarOverlay(bar_);
  overlay->raise();
  std::function<bool()> reduceMotion = [vm] { return vm && vm->reduceMotion && vm->reduceMotion(); };
  bar_->setTraitRow(new FoeTraitIcons(timing.scheduler, reduceMotion));
  setState({});
  if (vm) {
    feed_ = std::make_unique<layers::ModelFeed>(false, &vm->scheduler());
    feed_->set(
        [this, vm] {
          const FightStage& stage = vm->stage.get();
          setState(fightHeaderState(stage, vm->bossLevel.get(), vm->currentEncounterName(), vm->guardianPhase.get(),
                                    vm->isRaidRunActive(), vm->classicGoalLine()));
          std::vector<FoeTrait> traits;
          if (stage.foe && stage.dungeonID)
            traits = foeTraits(*stage.foe, RoguelikeDungeon::named(*stage.dungeonID), stage, vm->litFoeSkills.get());
          bar_->setTraits(traits);
        },
        false);
  }
}

FightHeader::~FightHeader() = default;

int FightHeader::boxHeight() const {
  if (!state_.chapterBox) return 0;
  int inner = 15;
  if (state_.chapterBox->line) inner += 4 + kPhaseLineHeight;
  inner += 4 + 12;
  return 8 + 7 + inner + 7;
}

int FightHeader::heightForWidth(int) const { return bar_->height() + boxHeight(); }

QSize FightHeader::sizeHint() const { return {360, heightForWidth(360)}; }

void FightHeader::setState(const FightHeaderState& state) {
  state_ = state;
  bar_->setArguments(state.bar);
  setFixedHeight(heightForWidth(width()));
  bar_->setGeometry(0, 0, width(), bar_->height());
  for (QObject* child : bar_->children())
    if (auto* overlay = dynamic_cast<BarOverlay*>(child)) {
      overlay->setGeometry(bar_->rect());
      overlay->raise();
      overlay->update();
    }
  if (heightObserver_ && height() != reportedHeight_) {
    reportedHeight_ = height();
    heightObserver_(reportedHeight_);
  }
  update();
}

void FightHeader::setHeightObserver(std::function<void(int)> observer) {
  heightObserver_ = std::move(observer);
  reportedHeight_ = 0;
  if (heightObserver_ && height() > 0) {
    reportedHeight_ = height();
    heightObserver_(reportedHeight_);
  }
}

void FightHeader::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(0, 0, width(), bar_->height());
  for (QObject* child : bar_->children())
    if (auto* overlay = dynamic_cast<BarOverlay*>(child)) overlay->setGeometry(bar_->rect());
}

void FightHeader::paintEvent(QPaintEvent* event) {
  if (!state_.chapterBox) return;
  const QRectF box(0, bar_->height() + 8, width(), boxHeight() - 8);
  // The box lies below the bar: a repaint of the bar's lines does not lay it
  // out again.
  if (!event->region().intersects(box.toAlignedRect().adjusted(-1, -1, 1, 1))) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgbF(0, 0, 0, 0.75f));
  p.drawRoundedRect(box, 8, 8);
  const QColor gold = toQColor(Palette::gold());
  double y = box.top() + 7;
  const double left = box.left() + 8, w = box.width() - 16;
  const ChapterBoxHeading& heading = *state_.chapterBox;
  const QFont titleFont = serifFont(11, QFont::Bold);
  const QString title = qs(heading.title);
  const double titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
  double titleLeft = left + (w - titleWidth) / 2;
  if (heading.symbol) {
    titleLeft -= 7;
    drawSymbol(p, *heading.symbol, QRectF(titleLeft, y + 2, 11, 11), gold);
    titleLeft += 14;
  }
  p.setFont(titleFont);
  p.setPen(gold);
  p.drawText(QRectF(titleLeft, y, titleWidth + 4, 15), Qt::AlignLeft | Qt::AlignVCenter, title);
  y += 15;
  if (heading.line) {
    y += 4;
    p.setFont(monoFont(9, QFont::Normal, 0));
    p.setPen(QColor::fromRgbF(1, 1, 1, 0.85f));
    p.drawText(QRectF(left, y, w, kPhaseLineHeight), Qt::AlignCenter, qs(*heading.line));
    y += kPhaseLineHeight;
  }
  y += 4;
  QFont goal = systemFont(9, QFont::Medium);
  const double goalWidth = QFontMetricsF(goal).horizontalAdvance(qs(state_.goalLine));
  if (goalWidth > w && goalWidth > 0) goal = systemFont(std::max(9 * w / goalWidth, 9 * 0.8), QFont::Medium);
  p.setFont(goal);
  p.setPen(toQColor(Palette::mutedGrey()));
  p.drawText(QRectF(left, y, w, 12), Qt::AlignCenter,
             QFontMetricsF(goal).elidedText(qs(state_.goalLine), Qt::ElideRight, w));
}

}  // namespace tarnwick::battle
