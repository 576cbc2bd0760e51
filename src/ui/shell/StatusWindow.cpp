#include "ui/shell/StatusWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "mainwindow/MainWindowRules.h"
#include "platform/x11/CompositingManager.h"

namespace tarnwick::shell {

namespace {
// Between the item and the window.
constexpr int kGap = 4;
}  // namespace

QPoint popupPosition(const QRect& anchor, const QSize& size, const QRect& available) {
  const bool itemInUpperHalf = anchor.center().y() < available.center().y();
  int x = anchor.center().x() - size.width() / 2;
  int y = itemInUpperHalf ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - size.height();
  // A window larger than the screen keeps its top-left corner on it.
  x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
  y = std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
  return {x, y};
}

StatusWindow::StatusWindow(CompositingProbe compositing)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), compositing_(std::move(compositing)) {
  if (!compositing_)
    compositing_ = []() -> std::optional<bool> {
      if (QGuiApplication::platformName() != QStringLiteral("xcb")) return std::nullopt;
      return platform::hasCompositingManager(nullptr);
    };
  setWindowTitle(QStringLiteral("Tarnwick"));
  // Closing by a click on the item must not let that click reopen it.
  setAttribute(Qt::WA_NoMouseReplay);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The window is always its content's size: the screens differ in height,
  // and a window left at an earlier screen's size shows bare margins.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StatusWindow::setContent(QWidget* content) {
  if (content_) {
    layout()->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = content;
  if (content_) layout()->addWidget(content_);
}

void StatusWindow::setContentMaker(ContentMaker make) { maker_ = std::move(make); }

QWidget* StatusWindow::content() {
  makeContent();
  return content_;
}

void StatusWindow::makeContent() {
  if (!maker_) return;
  // Let go before it runs: a showing asked for while the content is made
  // must not make it again.
  const ContentMaker make = std::move(maker_);
  maker_ = nullptr;
  setContent(make());
}

bool StatusWindow::isTransparent() const {
  if (!transparent_) transparent_ = compositing_().value_or(true);
  return *transparent_;
}

void StatusWindow::setVisible(bool visible) {
  if (visible) {
    // Chosen before the native window exists: its visual follows it.
    if (!testAttribute(Qt::WA_WState_Created)) setAttribute(Qt::WA_TranslucentBackground, isTransparent());
    makeContent();
  }
  QWidget::setVisible(visible);
}

double StatusWindow::cornerRadius() const {
  return mainwindow::windowCornerRadius(isTransparent(), compositing_());
}

void StatusWindow::openAt(const QRect& anchor) {
  // The content is told the corner radius and sized before the showing.
  makeContent();
  if (onCornerRadius) onCornerRadius(cornerRadius());
  anchor_ = anchor;
  adjustSize();
  place();
  show();
  raise();
  activateWindow();
}

void StatusWindow::place() {
  QScreen* screen = QGuiApplication::screenAt(anchor_.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
  move(popupPosition(anchor_, size(), available));
}

void StatusWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new size while open keeps the window hanging from its item.
  if (isVisible() && anchor_.isValid()) place();
}

qint64 StatusWindow::sinceClosed() const {
  return closed_.isValid() ? closed_.elapsed() : std::numeric_limits<qint64>::max();
}

void StatusWindow::hideEvent(QHideEvent* event) {
  closed_.start();
  QWidget::hideEvent(event);
}

}  // namespace tarnwick::shell
