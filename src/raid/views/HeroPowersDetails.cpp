#include "raid/views/HeroPowersDetails.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/BattleFonts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {
namespace {

using layers::Palette;
using render::toQColor;

constexpr int kInset = 18;
constexpr int kSpacing = 14;
constexpr int kGap = 6;  // between the button and the card

QLabel* cardLabel(const std::string& text, const QFont& font, const QColor& color, bool wraps, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setWordWrap(wraps);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

}  // namespace

// The card: a near-black popup with the abilities in a vertical scroll area,
// as high as its content up to 420 points.
class HeroPowersCard final : public QWidget {
 public:
  explicit HeroPowersCard(HeroPowersDetails* button)
      : QWidget(button, Qt::Popup | Qt::FramelessWindowHint), button_(button) {
    // The click that closes the card on its button must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(Palette::nearBlack()));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, toQColor(Palette::nearBlack()));
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("powersScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_);
  }

  QScrollArea* scroll() const { return scroll_; }

  void present(const screens::HeroPowers& powers) {
    auto* content = new QWidget;
    content->setObjectName("powersContent");
    content->setFixedWidth(HeroPowersDetails::kCardWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(kSpacing);
    column->addWidget(cardLabel(powers.name, battle::systemFont(13, QFont::DemiBold), Qt::white, true, content));
    int index = 0;
    for (const std::string& line : powers.skillLines) {
      auto* label = cardLabel(line, battle::systemFont(12, QFont::Normal), Qt::white, true, content);
      label->setObjectName(QString("skillLine-%1").arg(index++));
      column->addWidget(label);
    }
    if (powers.daylightLine) {
      auto* label = cardLabel(*powers.daylightLine, battle::systemFont(12, QFont::DemiBold),
                              toQColor(Palette::gold()), true, content);
      label->setObjectName("daylightLine");
      column->addWidget(label);
    }
    if (powers.privacyNote) {
      auto* label = cardLabel(*powers.privacyNote, battle::systemFont(11, QFont::Normal),
                              toQColor(Palette::mutedGrey()), true, content);
      label->setObjectName("privacyNote");
      column->addWidget(label);
    }
    content->setFixedHeight(column->hasHeightForWidth() ? column->totalHeightForWidth(HeroPowersDetails::kCardWidth)
                                                        : column->totalSizeHint().height());
    scroll_->setWidget(content);  // the previous content goes with it

    const int height = std::min(content->height(), HeroPowersDetails::kCardMaxHeight);
    const bool scrolls = content->height() > height;
    const int barWidth = scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    setFixedSize(HeroPowersDetails::kCardWidth + barWidth, height);
    setAccessibleName(QString::fromStdString(powers.name));
    place();
    show();
  }

 protected:
  void hideEvent(QHideEvent*) override { button_->setShowsDetails(false); }

 private:
  // Above the button where the screen has room (the button sits in the
  // window's footer), else below it; kept on the screen and, where it fits,
  // across the button's window.
  void place() {
    const QPoint top = button_->mapToGlobal(QPoint(button_->width() / 2, 0));
    const QPoint bottom = button_->mapToGlobal(QPoint(button_->width() / 2, button_->height()));
    QScreen* screen = button_->screen() ? button_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    int y = top.y() - kGap - height();
    if (y < area.top()) y = bottom.y() + kGap;
    int x = top.x() - width() / 2;
    // Over the button's own window where it fits there, so it does not hang
    // past the window's edge.
    const QWidget* window = button_->window();
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (frame.width() >= width()) x = std::clamp(x, frame.left(), frame.right() + 1 - width());
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - height()));
    move(x, y);
  }

  HeroPowersDetails* button_;
  QScrollArea* scroll_;
};

HeroPowersDetails::HeroPowersDetails(Source source, QWidget* parent)
    : QAbstractButton(parent), source_(std::move(source)), powers_(source_()) {
  setFixedSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setToolTip(QString::fromStdString(powers_.tooltip));
  setAccessibleName(QString::fromStdString(powers_.accessibilityLabel));
  connect(this, &QAbstractButton::clicked, this, [this] { setShowsDetails(!showsDetails_); });
}

HeroPowersDetails::~HeroPowersDetails() = default;

void HeroPowersDetails::setShowsDetails(bool shows) {
  if (showsDetails_ == shows) return;
  showsDetails_ = shows;
  if (shows) {
    powers_ = source_();
    setToolTip(QString::fromStdString(powers_.tooltip));
    if (!card_) card_ = new HeroPowersCard(this);
    card_->present(powers_);
  } else if (card_ && card_->isVisible()) {
    card_->hide();
  }
  update();
}

QWidget* HeroPowersDetails::card() const { return card_ && card_->isVisible() ? card_ : nullptr; }

void HeroPowersDetails::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor gold = toQColor(Palette::gold());
  if (isDown()) gold = gold.darker(130);
  QRectF symbol(0, 0, 13, 13);
  symbol.moveCenter(QRectF(rect()).center());
  drawSymbol(p, "info.circle", symbol, gold);
}

}  // namespace tarnwick::ui
