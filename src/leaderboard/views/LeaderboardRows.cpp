#include "leaderboard/views/LeaderboardRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "art/layers/Palette.h"
#include "art/sprites/views/SpriteViews.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

constexpr QSize kAvatarBox{32, 28};
constexpr double kAvatarScale = 28.0 / 110.0;

// A filled rounded rectangle behind its layout, no outline.
class Card final : public QWidget {
 public:
  Card(QColor fill, double radius, QWidget* parent) : QWidget(parent), fill_(fill), radius_(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
  }

 private:
  QColor fill_;
  double radius_;
};

// The hero's still in a 32 × 28 slot, empty without a hero so names stay
// aligned, with the level badge over its bottom-trailing corner. The badge
// hangs 3 right and 2 below the slot, so it belongs to the row and follows
// the slot's place.
class HeroAvatar final : public QWidget {
 public:
  HeroAvatar(const StandingRowContent& row, std::function<bool()> reduceMotion, QWidget* row_)
      : QWidget(row_) {
    setObjectName("heroAvatar");
    setFixedSize(kAvatarBox);
    if (row.hero) {
      auto* sprite = new render::HeroSpriteView(std::move(reduceMotion), this);
      sprite->setObjectName("heroStill");
      sprite->set({.pose = HeroPose::idle(), .heroID = *row.hero, .centeredInFrame = false,
                   .portraitSize = layers::Size{100, 100}, .skinID = std::nullopt, .animates = false});
      sprite->setDisplayScale(kAvatarScale, kAvatarBox);
      sprite->setGeometry(QRect(QPoint(0, 0), kAvatarBox));
      sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (row.levelBadge) {
      setAccessibleName(qstr(*row.avatarLabel));
      badge_ = new QLabel(qstr(*row.levelBadge), row_);
      badge_->setObjectName("levelBadge");
      badge_->setTextFormat(Qt::PlainText);
      badge_->setFont(battle::monoFont(8, QFont::Black));
      badge_->setStyleSheet(QString("color: %1; background: rgba(0,0,0,0.75); border-radius: 2px; padding: 0 2px;")
                                .arg(qColor(Palette::gold()).name()));
      badge_->adjustSize();
    }
  }

 protected:
  void moveEvent(QMoveEvent*) override { placeBadge(); }
  void resizeEvent(QResizeEvent*) override { placeBadge(); }

 private:
  void placeBadge() {
    if (!badge_) return;
    const QPoint corner = geometry().bottomRight() + QPoint(1, 1);
    badge_->move(corner + QPoint(3, 2) - QPoint(badge_->width(), badge_->height()));
    badge_->raise();
  }
  QLabel* badge_ = nullptr;
};

QLabel* plainLabel(const std::string& text, const QFont& font, const QColor& color, QWidget* parent) {
  return mainwindow::textLabel(text, font, color, parent);
}

}  // namespace

QWidget* rankDeltaBadgeView(const RankDeltaBadge& badge, QWidget* parent) {
  const QFont font = battle::monoFont(10, QFont::Bold);
  if (badge.tone == RankDeltaBadge::Tone::same) {
    auto* same = plainLabel(badge.text, font, qColor(Palette::mutedGrey()), parent);
    same->setObjectName("rankDelta");
    same->setContentsMargins(5, 0, 5, 0);
    same->setAccessibleName(qstr(badge.accessibleLabel));
    return same;
  }
  const QColor tint = qColor(badge.tone == RankDeltaBadge::Tone::up ? Palette::green() : Palette::coral());
  QColor fill = tint;
  fill.setAlphaF(0.16);
  auto* chip = new Card(fill, 5, parent);
  chip->setObjectName("rankDelta");
  chip->setAccessibleName(qstr(badge.accessibleLabel));
  auto* layout = new QHBoxLayout(chip);
  layout->setContentsMargins(5, 2, 5, 2);
  layout->setSpacing(2);
  auto* arrow = new mainwindow::SymbolView(badge.symbol, tint, QSize(7, 7), 7, chip);
  arrow->setObjectName(qstr(badge.symbol));
  layout->addWidget(arrow, 0, Qt::AlignVCenter);
  auto* text = plainLabel(badge.text, font, tint, chip);
  text->setObjectName("rankDeltaText");
  layout->addWidget(text, 0, Qt::AlignVCenter);
  return chip;
}

QWidget* standingRow(const StandingRowContent& row, std::function<bool()> reduceMotion, QWidget* parent) {
  QColor fill = row.isMe ? qColor(Palette::gold()) : QColor(Qt::white);
  fill.setAlphaF(row.isMe ? 0.12 : 0.04);
  auto* card = new Card(fill, 8, parent);
  card->setObjectName(row.isMe ? "myRow" : "standingRow");
  auto* layout = new QHBoxLayout(card);
  layout->setContentsMargins(10, 7, 10, 7);
  layout->setSpacing(10);

  auto* rank = plainLabel(row.rank, battle::monoFont(12, QFont::Bold),
                          qColor(row.rankIsAccent ? Palette::gold() : Palette::mutedGrey()), card);
  rank->setObjectName("rank");
  rank->setFixedWidth(38);
  layout->addWidget(rank, 0, Qt::AlignVCenter);

  layout->addWidget(new HeroAvatar(row, std::move(reduceMotion), card), 0, Qt::AlignVCenter);

  auto* name = new mainwindow::ElidedLabel(qstr(row.name), battle::systemFont(13, row.isMe ? QFont::Bold : QFont::Normal),
                                           Qt::white, card);
  name->setObjectName("name");
  layout->addWidget(name, 0, Qt::AlignVCenter);

  if (row.isMe) {
    auto* you = plainLabel("YOU", battle::systemFont(9, QFont::Bold), qColor(Palette::gold()), card);
    you->setObjectName("you");
    layout->addWidget(you, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    if (row.delta) layout->addWidget(rankDeltaBadgeView(*row.delta, card), 0, Qt::AlignVCenter);
  } else {
    layout->addStretch(1);
  }

  auto* score = plainLabel(row.score, battle::monoFont(12, QFont::Normal), Qt::white, card);
  score->setObjectName("score");
  layout->addWidget(score, 0, Qt::AlignVCenter);
  return card;
}

QWidget* winnerRowView(const WinnerRowContent& row, QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName("winnerRow");
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* rank = plainLabel(row.rank, battle::monoFont(11, QFont::Bold),
                          qColor(row.rankIsAccent ? Palette::gold() : Palette::mutedGrey()), box);
  rank->setObjectName("winnerRank");
  rank->setFixedWidth(14);
  layout->addWidget(rank, 0, Qt::AlignVCenter);
  auto* name = new mainwindow::ElidedLabel(qstr(row.name), battle::systemFont(12, QFont::Normal), Qt::white, box);
  name->setObjectName("winnerName");
  layout->addWidget(name, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  auto* count = plainLabel(row.accepted, battle::monoFont(11, QFont::Normal), qColor(Palette::mutedGrey()), box);
  count->setObjectName("winnerCount");
  layout->addWidget(count, 0, Qt::AlignVCenter);
  return box;
}

SymbolButton::SymbolButton(std::string symbol, QColor tint, QSize frame, double points, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(tint), points_(points) {
  setFixedSize(frame);
  setCursor(Qt::PointingHandCursor);
}

void SymbolButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor tint = tint_;
  if (!isEnabled()) tint.setAlphaF(0.35);
  QRectF box(0, 0, points_, points_);
  box.moveCenter(QRectF(rect()).center());
  ui::drawSymbol(p, symbol_, box, tint);
}

BoardChip::BoardChip(Fields fields, QWidget* parent) : QAbstractButton(parent), fields_(std::move(fields)) {
  setObjectName("BoardChip");
  setText(qstr(fields_.title));
  setAccessibleName(qstr(fields_.title));
  setCheckable(true);
  setChecked(fields_.selected);  // the selected trait for accessibility
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, [this] {
    setChecked(fields_.selected);  // the chip shows the choice it was given, never its own
    if (fields_.action) fields_.action();
  });
}

QColor BoardChip::foreground() const {
  return qColor(fields_.selected || fields_.prompt ? Palette::gold() : Palette::mutedGrey());
}

QSize BoardChip::sizeHint() const {
  const QFontMetrics metrics(battle::systemFont(11, fields_.selected ? QFont::Bold : QFont::Normal));
  int width = metrics.horizontalAdvance(text()) + 20;
  if (fields_.icon) width += 9 + 4;
  return {width, metrics.height() + 8};
}

void BoardChip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor stroke;
  if (fields_.selected) {
    stroke = qColor(Palette::gold());
    stroke.setAlphaF(0.65);
  } else if (!fields_.prompt) {
    stroke = qColor(Palette::borderGrey());
  } else {
    stroke = qColor(Palette::gold());
    stroke.setAlphaF(0.35);
  }
  p.setPen(QPen(stroke, 1));
  p.setBrush(fields_.selected ? QBrush(qColor(Palette::bronze())) : QBrush(Qt::NoBrush));
  p.drawRoundedRect(frame, 6, 6);
  const QFont font = battle::systemFont(11, fields_.selected ? QFont::Bold : QFont::Normal);
  p.setFont(font);
  p.setPen(foreground());
  double x = 10;
  if (fields_.icon) {
    QRectF box(x, (height() - 9) / 2.0, 9, 9);
    ui::drawSymbol(p, *fields_.icon, box, foreground());
    x += 9 + 4;
  }
  p.drawText(QRectF(x, 0, width() - x - 10, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace tarnwick::leaderboard
