#include "battle/views/StrikePanel.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "battle/BattleTab.h"
#include "battle/views/BattleFonts.h"
#include "battle/views/WindowStrikeInput.h"
#include "model/GameViewModel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::battle {
namespace {

const QColor kParchment = QColor::fromRgbF(0.83f, 0.80f, 0.72f);

}  // namespace

AttackSink modelAttackSink(GameViewModel& vm) {
  return [&vm](const AttackCall& call) {
    std::optional<std::string_view> label;
    if (call.keyLabel) label = *call.keyLabel;
    vm.registerAttack(call.isAutoRepeat, label, call.postedByProcess, call.shortcut, call.uptime);
  };
}

StrikePanel::StrikePanel(AttackSink sink, std::function<double()> uptime, QWidget* parent)
    : QWidget(parent), sink_(std::move(sink)), uptime_(std::move(uptime)) {
  setFixedHeight(58);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  space_ = new SpaceShortcut(this, [this](const QEvent& e) { strike(&e); });
  setState({});
}

StrikePanel::~StrikePanel() = default;

QSize StrikePanel::sizeHint() const { return {360, 58}; }

void StrikePanel::setState(const StrikePanelState& state) {
  state_ = state;
  firstLine_ = strikeFirstLine(state.isComplete, state.bossSlain, state.bossLevel);
  setEnabled(!state.isComplete);
  setAccessibleName(QString::fromStdString(strikeAccessibilityLabel(state.strikeDamage)));
  update();
}

void StrikePanel::bind(GameViewModel& vm) {
  sink_ = modelAttackSink(vm);
  Scheduler* scheduler = &vm.scheduler();
  uptime_ = [scheduler] { return scheduler->uptime(); };
  feed_ = std::make_unique<layers::ModelFeed>(false, scheduler);
  feed_->set(
      [this, &vm] {
        setState({vm.isComplete.get(), vm.bossSlain.get(), vm.bossLevel.get(), vm.strikeDamage()});
      },
      false);
}

void StrikePanel::strike(const QEvent* event) {
  if (!isEnabled()) return;
  registerWindowStrike(sink_, event, uptime_ ? uptime_() : 0);
}

void StrikePanel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void StrikePanel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) strike(event);
  event->accept();
}

void StrikePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF panel = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
  p.setPen(QPen(render::toQColor(layers::Palette::borderGrey()), 1.5));
  p.setBrush(render::toQColor(layers::Palette::nearBlack().withAlpha(0.96)));
  p.drawRoundedRect(panel, 10, 10);
  if (!isEnabled()) p.setOpacity(0.5);

  // The keyboard symbol in its outlined cap, 7 points of padding around it.
  const QRectF cap(14, (height() - 35) / 2.0, 35, 35);
  p.setPen(QPen(render::toQColor(layers::Palette::borderGrey()), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(cap, 6, 6);
  ui::drawSymbol(p, "keyboard", cap.adjusted(7, 7, -7, -7), kParchment);

  const double textLeft = cap.right() + 12;
  p.setFont(serifFont(12, QFont::Bold));
  p.setPen(kParchment);
  const QRectF firstBox(textLeft, height() / 2.0 - 16, width() - textLeft - 14, 16);
  p.drawText(firstBox, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(QString::fromStdString(firstLine_), Qt::ElideRight, int(firstBox.width())));
  p.setFont(monoFont(8, QFont::Medium, 0.8));
  p.setPen(render::toQColor(layers::Palette::mutedGrey()));
  p.drawText(QRectF(textLeft, height() / 2.0 + 3, firstBox.width(), 12), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(kStrikeSecondLine.data(), int(kStrikeSecondLine.size())));
}

}  // namespace tarnwick::battle
