#include "ui/shell/StatusItem.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <cstdio>

namespace tarnwick::shell {

namespace {

// A click that closed the window (by landing outside it, on the item) must
// not open it again straight away.
constexpr qint64 kReopenGuardMs = 250;

// The small always-on-top window standing in for a tray icon. It never takes
// the keyboard focus, as a tray icon does not.
class StandInWindow final : public QWidget {
 public:
  StandInWindow(const QIcon& icon, QMenu* menu, std::function<void()> onClick)
      : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
        menu_(menu),
        onClick_(std::move(onClick)) {
    setWindowTitle(QStringLiteral("Tarnwick"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 8, 4);
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(22, 22));
    auto* name = new QLabel(QStringLiteral("Tarnwick"));
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(picture);
    layout->addWidget(name);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
  }
  void contextMenuEvent(QContextMenuEvent* event) override { menu_->popup(event->globalPos()); }

 private:
  QMenu* menu_;
  std::function<void()> onClick_;
};

// Whether the session runs a StatusNotifierItem host, which Qt then uses for
// the tray icon; such an icon reports no geometry of its own.
bool hasNotifierHost() {
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

}  // namespace

StatusItem::StatusItem(QIcon icon) : icon_(std::move(icon)), quit_(QStringLiteral("Quit Tarnwick")) {
  quit_.setShortcut(QKeySequence::Quit);
  quit_.setShortcutContext(Qt::WindowShortcut);
  connect(&quit_, &QAction::triggered, this, [this] {
    if (onQuit) onQuit();
  });
  menu_.addAction(&quit_);
  window_.addAction(&quit_);
}

StatusItem::~StatusItem() = default;

void StatusItem::setContent(QWidget* content) { window_.setContent(content); }

void StatusItem::show() {
  if (tray_ || standIn_) return;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    showStandIn();
    return;
  }
  notifierTray_ = hasNotifierHost();
  tray_ = std::make_unique<QSystemTrayIcon>(icon_);
  tray_->setToolTip(toolTip());
  tray_->setContextMenu(&menu_);
  connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) toggleWindow();
  });
  tray_->show();
}

void StatusItem::showStandIn() {
  std::fputs(kNoTrayNotice, stderr);
  standIn_ = std::make_unique<StandInWindow>(icon_, &menu_, [this] { toggleWindow(); });
  standIn_->addAction(&quit_);
  standIn_->setToolTip(toolTip());
  standIn_->adjustSize();
  standIn_->show();
}

void StatusItem::setNotice(const std::optional<std::string>& notice) {
  notice_ = notice ? QString::fromStdString(*notice) : QString();
  if (tray_) tray_->setToolTip(toolTip());
  if (standIn_) standIn_->setToolTip(toolTip());
}

QString StatusItem::toolTip() const {
  if (notice_.isEmpty()) return QStringLiteral("Tarnwick");
  return QStringLiteral("Tarnwick\n") + notice_;
}

bool StatusItem::isShown() const {
  if (standIn_) return standIn_->isVisible();
  if (!tray_ || !tray_->isVisible()) return false;
  // An XEmbed icon is on screen once the tray host has given it a place.
  return notifierTray_ || !tray_->geometry().isEmpty();
}

bool StatusItem::isWindowOpen() const { return window_.isVisible(); }

bool StatusItem::isApplicationActive() const { return QApplication::activeWindow() != nullptr; }

void StatusItem::click() {
  if (window_.isVisible()) {
    window_.close();
    return;
  }
  window_.openAt(anchor());
}

void StatusItem::toggleWindow() {
  if (!window_.isVisible() && window_.sinceClosed() < kReopenGuardMs) return;
  click();
}

QRect StatusItem::anchor() const {
  if (standIn_) return standIn_->frameGeometry();
  if (tray_) {
    const QRect geometry = tray_->geometry();
    if (!geometry.isEmpty()) return geometry;
  }
  // A notifier icon does not say where it is: the click was just made there.
  return QRect(QCursor::pos(), QSize(1, 1));
}

}  // namespace tarnwick::shell
