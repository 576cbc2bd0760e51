#include "wardrobe/views/PetPowerList.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "battle/views/BattleFonts.h"
#include "mainwindow/views/WindowParts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick {

namespace {
constexpr double kIconSide = 11;
constexpr int kIconGap = 4;
constexpr int kLineSpacing = 2;
constexpr int kUnbounded = 1 << 20;
}  // namespace

PetPowerList::PetPowerList(std::optional<RaidPet> pet, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), pet_(pet), alignment_(alignment & Qt::AlignHorizontal_Mask), lines_(petPowerLines(pet)) {
  setObjectName("PetPowerList");
  setFont(battle::systemFont(10, QFont::DemiBold));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  render::installAccessibleElements();
}

void PetPowerList::setPet(std::optional<RaidPet> pet) {
  if (pet == pet_) return;
  pet_ = pet;
  lines_ = petPowerLines(pet_);
  updateGeometry();
  update();
  render::announceAccessibleChange(this, false);
}

std::vector<PetPowerList::Placed> PetPowerList::placement(int width) const {
  std::vector<Placed> placed;
  const QFontMetrics metrics(font());
  const int textRoom = std::max(1, width - int(kIconSide) - kIconGap);
  int y = 0;
  for (const PetPowerLine& line : lines_) {
    const QRect text = metrics.boundingRect(QRect(0, 0, textRoom, kUnbounded), Qt::TextWordWrap,
                                            QString::fromStdString(line.text));
    const int rowWidth = int(kIconSide) + kIconGap + text.width();
    const int rowHeight = std::max(int(kIconSide), text.height());
    int x = 0;
    if (alignment_ & Qt::AlignHCenter)
      x = std::max(0, (width - rowWidth) / 2);
    else if (alignment_ & Qt::AlignRight)
      x = std::max(0, width - rowWidth);
    // The icon stands beside the first line of its text.
    const double iconTop = y + (metrics.height() - kIconSide) / 2.0;
    placed.push_back({QRectF(x, iconTop, kIconSide, kIconSide),
                      QRect(x + int(kIconSide) + kIconGap, y, text.width(), text.height())});
    y += rowHeight + kLineSpacing;
  }
  return placed;
}

int PetPowerList::heightForWidth(int width) const {
  const std::vector<Placed> placed = placement(width);
  if (placed.empty()) return 0;
  int bottom = 0;
  for (const Placed& p : placed) bottom = std::max({bottom, p.text.bottom() + 1, int(std::ceil(p.icon.bottom()))});
  return bottom;
}

QSize PetPowerList::sizeHint() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const PetPowerLine& line : lines_)
    widest = std::max(widest, int(kIconSide) + kIconGap + metrics.horizontalAdvance(QString::fromStdString(line.text)) + 1);
  return {widest, heightForWidth(widest)};
}

QSize PetPowerList::minimumSizeHint() const { return {0, 0}; }

std::optional<std::string> PetPowerList::accessibleLabel() const {
  if (lines_.empty()) return std::nullopt;
  return petPowersSpoken(lines_);
}

void PetPowerList::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font());
  const std::vector<Placed> placed = placement(width());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QColor tint = mainwindow::qColor(lines_[i].tint);
    ui::drawSymbol(p, lines_[i].symbol, placed[i].icon, tint);
    p.setPen(tint);
    p.drawText(placed[i].text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(lines_[i].text));
  }
}

}  // namespace tarnwick
