#include "raid/views/WorldEventPartyStrip.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

const QColor kSky = QColor::fromRgbF(0.35f, 0.78f, 0.95f);
const QColor kGold = QColor::fromRgbF(0.96f, 0.65f, 0.20f);
const QColor kMuted = QColor::fromRgbF(0.56f, 0.58f, 0.64f);
const QColor kNavy = QColor::fromRgbF(0.025f, 0.04f, 0.09f, 0.9f);
constexpr double kFontPoints = 9;
constexpr double kSmallest = 0.7;  // of the font, before text is cut
constexpr double kInnerX = 8, kInnerY = 4, kGap = 8, kSymbol = 11;

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

WorldEventPartyStrip::WorldEventPartyStrip(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("WorldEventPartyStrip");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  feed_->set([this] { refresh(); }, false);
}

WorldEventPartyStrip::~WorldEventPartyStrip() { feed_.reset(); }

void WorldEventPartyStrip::refresh() {
  strip_ = screens::partyStrip(vm_.worldEventParty.get(), vm_.runPhase.get());
  setAccessibleName(strip_ ? qs(strip_->accessibleName) : QString());
  setVisible(strip_.has_value());
  update();
}

QSize WorldEventPartyStrip::sizeHint() const {
  const QFontMetricsF metrics(heavyMono(kFontPoints));
  return QSize(320, int(std::ceil(metrics.height() + 2 * kInnerY + 2)));
}

void WorldEventPartyStrip::paintEvent(QPaintEvent*) {
  if (!strip_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  paintPixelPanel(p, box, kNavy, QColor(kSky.red(), kSky.green(), kSky.blue(), 153), 2);

  // The row at full size; shrunk as a whole down to 70 %, then cut.
  QFont font = heavyMono(kFontPoints);
  const auto widthAt = [&](const QFont& f) {
    const QFontMetricsF m(f);
    double w = kSymbol + 3 + m.horizontalAdvance("WORLD EVENT");
    for (const auto& member : strip_->members) w += kGap + m.horizontalAdvance(qs(member.text));
    return w + kGap + m.horizontalAdvance(qs(strip_->left));
  };
  const double room = box.width() - 2 * kInnerX;
  const double natural = widthAt(font);
  if (natural > room) font.setPointSizeF(kFontPoints * std::max(kSmallest, room / natural));
  p.setFont(font);
  const QFontMetricsF m(font);
  const double baseline = box.center().y() + (m.ascent() - m.descent()) / 2;
  double x = box.left() + kInnerX;
  const double right = box.right() - kInnerX;
  const double leftWidth = m.horizontalAdvance(qs(strip_->left));

  drawSymbol(p, "person.3.fill", QRectF(x, box.center().y() - kSymbol / 2, kSymbol, kSymbol), kSky);
  x += kSymbol + 3;
  p.setPen(kSky);
  p.drawText(QPointF(x, baseline), "WORLD EVENT");
  x += m.horizontalAdvance("WORLD EVENT") + kGap;

  using Look = screens::PartyStripEntry::Look;
  for (const auto& member : strip_->members) {
    QFont memberFont = font;
    memberFont.setStrikeOut(member.look == Look::fallen);
    p.setFont(memberFont);
    p.setPen(member.look == Look::fallen ? kMuted : member.look == Look::me ? kGold : QColor(Qt::white));
    const double limit = right - leftWidth - kGap - x;
    if (limit <= 0) break;
    const QString text = m.elidedText(qs(member.text), Qt::ElideRight, limit);
    p.drawText(QPointF(x, baseline), text);
    x += m.horizontalAdvance(text) + kGap;
  }
  p.setFont(font);
  p.setPen(kMuted);
  p.drawText(QPointF(right - leftWidth, baseline), qs(strip_->left));
}

}  // namespace tarnwick::ui
