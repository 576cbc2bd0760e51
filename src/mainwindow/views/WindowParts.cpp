#include "mainwindow/views/WindowParts.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/BandedPaint.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/SettingsControls.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::mainwindow {

using layers::Palette;

QColor qColor(const layers::Color& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }

void drawBattleSword(QPainter& painter, const QRectF& box, const QColor& tint) {
  auto points = battleSwordOutline({box.x(), box.y(), box.width(), box.height()});
  QPainterPath path;
  path.moveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
  path.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tint);
  painter.drawPath(path);
  painter.restore();
}

// ------------------------------------------------------------------ symbols

SymbolView::SymbolView(std::string symbol, QColor tint, QSize box, double points, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), tint_(tint), points_(points) {
  setFixedSize(box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName({});
}

void SymbolView::setSymbol(std::string symbol, QColor tint) {
  symbol_ = std::move(symbol);
  tint_ = tint;
  update();
}

void SymbolView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRectF box(0, 0, points_, points_);
  box.moveCenter(QRectF(rect()).center());
  ui::drawSymbol(p, symbol_, box, tint_);
}

TabBarIcon::TabBarIcon(std::string symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
  setFixedSize(20, 20);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TabBarIcon::setTint(QColor tint) {
  tint_ = tint;
  update();
}

void TabBarIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (symbol_.empty())
    drawBattleSword(p, QRectF(rect()), tint_);
  else
    ui::drawSymbol(p, symbol_, QRectF(rect()), tint_);
}

// -------------------------------------------------------------------- boxes

RoundedBox::RoundedBox(QColor fill, QColor stroke, double radius, double strokeWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), stroke_(stroke), radius_(radius), strokeWidth_(strokeWidth) {}

void RoundedBox::setColors(QColor fill, QColor stroke) {
  fill_ = fill;
  stroke_ = stroke;
  update();
}

void RoundedBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double inset = strokeWidth_ / 2;
  QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  p.setPen(stroke_.alpha() > 0 && strokeWidth_ > 0 ? QPen(stroke_, strokeWidth_) : QPen(Qt::NoPen));
  p.setBrush(fill_);
  // A box under the battle scene is repainted with every frame of the
  // figures over it, mostly well inside it, where the rounded shape covers
  // every pixel whole and the border reaches none: there a plain fill puts
  // the same pixels without rasterizing the shape. Elsewhere the shape is
  // drawn under a clip. In bands, either stays off Qt's thread pool.
  const QRegion region = event->region();
  const QRegion inside = region.intersected(interior());
  const QRegion edges = region.subtracted(inside);
  if (!inside.isEmpty() && fill_.alpha() > 0) {
    const double ratio = std::max(devicePixelRatioF(), 1.0);
    const int rows = std::max(1, static_cast<int>(render::kBandRows / ratio));
    for (const QRect& part : inside)
      for (int top = part.top(); top <= part.bottom(); top += rows)
        p.fillRect(QRect(part.left(), top, part.width(), std::min(rows, part.bottom() + 1 - top)), fill_);
  }
  if (edges.isEmpty()) return;
  p.setClipRegion(edges, Qt::IntersectClip);
  render::paintInBands(p, edges, [&] { p.drawRoundedRect(r, radius_, radius_); });
}

QRegion RoundedBox::interior() const {
  // A pixel clear of the border's width and of the corners' arcs, with one
  // pixel more for the antialiasing of either.
  const int side = static_cast<int>(std::ceil(strokeWidth_)) + 1;
  const int corner = static_cast<int>(std::ceil(std::max(radius_, 0.0) + strokeWidth_)) + 1;
  const QRect box = rect();
  QRegion inside(box.adjusted(side, corner, -side, -corner));
  inside += box.adjusted(corner, side, -corner, -side);
  return inside;
}

// --------------------------------------------------------------- tab button

TabBarButton::TabBarButton(const TabButton& spec, QWidget* parent)
    : QAbstractButton(parent),
      tab_(spec.tab),
      title_(QString::fromUtf8(spec.title.data(), qsizetype(spec.title.size()))),
      // The battle tab always shows the sword, whatever symbol it was given.
      icon_(new TabBarIcon(spec.tab == Tab::combat ? std::string() : std::string(spec.symbol), this)) {
  setCheckable(true);
  setToolTip(title_);
  setAccessibleName(title_);
  setFixedHeight(52);
  setMinimumWidth(52);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  setSelectedLook(false);
}

void TabBarButton::setSelectedLook(bool selected) {
  setChecked(selected);
  icon_->setTint(qColor(selected ? Palette::gold() : Palette::mutedGrey()));
  update();
}

void TabBarButton::setBadge(bool shown) {
  badge_ = shown;
  update();
}

void TabBarButton::setAccessibilityValue(const std::string& value) {
  value_ = QString::fromStdString(value);
  setAccessibleDescription(value_);
}

void TabBarButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool selected = isChecked();
  if (selected) {
    p.setPen(QPen(qColor(Palette::gold().withAlpha(0.35)), 1));
    p.setBrush(qColor(Palette::gold().withAlpha(0.12)));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }
  QFont font = battle::systemFont(10, selected ? QFont::Bold : QFont::Medium);
  QFontMetricsF metrics(font);
  const double textHeight = metrics.height();
  const double stack = 20 + 5 + textHeight;
  const double top = (height() - stack) / 2;
  icon_->move(int(std::round((width() - 20) / 2.0)), int(std::round(top)));
  p.setFont(font);
  p.setPen(qColor(selected ? Palette::gold() : Palette::mutedGrey()));
  p.drawText(QRectF(0, top + 25, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop, title_);
  if (badge_) {
    QPointF corner(icon_->x() + 20 + 3, icon_->y() - 1);
    QRectF dot(corner.x() - 3, corner.y() - 3 + 3, 6, 6);
    p.setPen(QPen(qColor(Palette::nearBlack()), 1.5));
    p.setBrush(qColor(Palette::gold()));
    p.drawEllipse(dot);
  }
}

// --------------------------------------------------------------------- gear

SettingsGearButton::SettingsGearButton(GameViewModel& vm, QWidget* parent) : QAbstractButton(parent), vm_(vm) {
  setFixedSize(26, 26);
  setAccessibleName("Settings");
  setToolTip("Settings: keyboard setup, sound & effects, game mode");
  setCursor(Qt::PointingHandCursor);
  connect(this, &QAbstractButton::clicked, this, [this] { toggle(); });
}

SettingsGearButton::~SettingsGearButton() {
  if (!popup_) return;
  popup_->removeEventFilter(this);
  // Later: this may run inside one of the panel's own clicks.
  popup_->hide();
  popup_->deleteLater();
}

void SettingsGearButton::toggle() {
  // The click that closed the popup (outside it, on this button) must not
  // open it again at once.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (isPresented()) {
    popup_->close();
    return;
  }
  if (closedAt_ >= 0 && now - closedAt_ < 250) return;
  if (!popup_) {
    auto* popup = new QWidget(window(), Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    popup->setFixedSize(360, 560);
    popup->setObjectName("SettingsPopover");
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    popup->installEventFilter(this);
    popup_ = popup;
  }
  // Each opening shows a new panel: no confirmation pending, every section
  // collapsed.
  delete panel_;
  panel_ = new CombatFeedbackSettingsView(vm_, panelServices_, popup_);
  popup_->layout()->addWidget(panel_);
  // Under the gear, but kept on the screen: the window itself sits in the
  // screen's corner below the tray, and a popup past the edge hides its
  // switches. The frame is known once the popup is shown.
  popup_->move(mapToGlobal(QPoint(width() / 2 - 180, height() + 4)));
  popup_->show();
  if (const QScreen* shown = screen()) {
    const QRect room = shown->availableGeometry();
    const QRect frame = popup_->frameGeometry();
    const int x = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) popup_->move(popup_->pos() + QPoint(x - frame.x(), y - frame.y()));
  }
}

bool SettingsGearButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != popup_) return false;
  if (event->type() == QEvent::Hide) closedAt_ = QDateTime::currentMSecsSinceEpoch();
  if (event->type() == QEvent::MouseButtonPress) {
    // A popup is given the presses outside it too. One outside the window the
    // settings hang from as well closes both when that window is itself a
    // popup (the status window under the tray), as a click away closes a
    // menu-bar popover and its window; a plain window stays.
    QWidget* host = popup_->parentWidget();
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (host && host->windowType() == Qt::Popup && !popup_->frameGeometry().contains(at) &&
        !host->frameGeometry().contains(at)) {
      popup_->close();
      host->close();
      return true;
    }
  }
  return false;
}

void SettingsGearButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRectF box(0, 0, 16, 16);
  box.moveCenter(QRectF(rect()).center());
  ui::drawSymbol(p, "gearshape.fill", box, qColor(Palette::mutedGrey()));
}

// ------------------------------------------------------- visibility reader

WindowVisibilityReader::WindowVisibilityReader(std::function<bool()> current, std::function<void(bool)> write,
                                               QWidget* parent)
    : QWidget(parent), current_(std::move(current)), write_(std::move(write)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  resize(0, 0);
  QTimer::singleShot(0, this, [this] { attach(); });
}

WindowVisibilityReader::~WindowVisibilityReader() {
  if (window_) window_->removeEventFilter(this);
}

bool WindowVisibilityReader::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show ||
      event->type() == QEvent::WinIdChange)
    QTimer::singleShot(0, this, [this] { attach(); });
  return QWidget::event(event);
}

void WindowVisibilityReader::attach() {
  QWidget* top = window();
  QWindow* handle = top ? top->windowHandle() : nullptr;
  if (handle != window_) {
    if (window_) window_->removeEventFilter(this);
    window_ = handle;
    if (window_) window_->installEventFilter(this);
  }
  reportNow();
}

void WindowVisibilityReader::reportNow() {
  QWidget* top = window();
  if (!top) return;
  QWindow* handle = top->windowHandle();
  // Without a compositor X11 cannot always tell a window covered by others,
  // which then still counts as exposed.
  report(top->isVisible() && handle && handle->isExposed() && !(handle->windowStates() & Qt::WindowMinimized));
}

bool WindowVisibilityReader::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Expose: {
        // Visible means some part of the window is exposed.
        bool exposed = window_->isExposed() && window_->isVisible();
        QTimer::singleShot(0, this, [this, exposed] { report(exposed && window_ && window_->isVisible()); });
        break;
      }
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowStateChange:
        QTimer::singleShot(0, this, [this] { reportNow(); });
        break;
      default:
        break;
    }
  }
  return false;
}

void WindowVisibilityReader::report(bool visible) {
  if (visible != current_()) write_(visible);
}

// ----------------------------------------------------------------- stand-in

namespace {
constexpr int kSmallStandInPadding = 6;
}  // namespace

QWidget* standInCard(std::string_view title, std::string_view typeName, QWidget* parent, double points) {
  auto* card = new RoundedBox(qColor(Palette::nearBlack()), qColor(Palette::borderGrey()), 12, 1, parent);
  card->setObjectName(QString::fromUtf8(typeName.data(), qsizetype(typeName.size())));
  auto* layout = new QVBoxLayout(card);
  const QString text = QString::fromUtf8(title.data(), qsizetype(title.size()));
  const QFont font = battle::serifFont(points, QFont::Bold);
  if (points < 12) {
    // A stand-in for a small control: a pill one line of its text high and
    // as wide as its text, so a strip as low as the footer holds it whole
    // and no neighbour squeezes its text.
    const QFontMetrics metrics(font);
    layout->setContentsMargins(kSmallStandInPadding, 0, kSmallStandInPadding, 0);
    card->setFixedSize(metrics.horizontalAdvance(text) + 2 * kSmallStandInPadding + 2, metrics.height() + 2);
  }
  auto* heading = new QLabel(text, card);
  heading->setObjectName("standInTitle");
  heading->setTextFormat(Qt::PlainText);
  heading->setAlignment(Qt::AlignCenter);
  heading->setFont(font);
  heading->setStyleSheet("color: rgba(255,255,255,0.7);");
  layout->addWidget(heading);
  return card;
}

QPushButton* addStandInAction(QWidget* card, std::string_view label, const char* name, std::function<void()> action) {
  auto* button = new QPushButton(QString::fromUtf8(label.data(), qsizetype(label.size())), card);
  button->setObjectName(name);
  styleBorderedButton(button);  // the dark window's own button, not the desktop's light one
  card->layout()->addWidget(button);
  QObject::connect(button, &QPushButton::clicked, card, std::move(action));
  return button;
}

}  // namespace tarnwick::mainwindow
