#include "ui/shell/StatusItem.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "platform/x11/TrayIconPainter.h"

namespace tarnwick::shell {

namespace {

// A click that closed the window (by landing outside it, on the item) must
// not open it again straight away.
constexpr qint64 kReopenGuardMs = 250;

// Icons whose painted pictures are kept: a swing's frames of each move, the
// still and a hurt still, with room to spare; past it they are made again.
constexpr std::size_t kPaintedIconLimit = 24;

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
    picture_ = new QLabel;
    picture_->setPixmap(icon.pixmap(22, 22));
    name_ = new QLabel(QStringLiteral("Tarnwick"));
    name_->setTextFormat(Qt::PlainText);
    layout->addWidget(picture_);
    layout->addWidget(name_);
  }

  // The whole scene at 60 × 24 points; the name beside the plain icon goes.
  void showScene(const QImage& scene) {
    const double ratio = devicePixelRatioF();
    QImage fitted = scene.scaled(qRound(60 * ratio), qRound(24 * ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    fitted.setDevicePixelRatio(ratio);
    picture_->setPixmap(QPixmap::fromImage(fitted));
    picture_->setFixedSize(60, 24);
    name_->hide();
    adjustSize();
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
  }
  void contextMenuEvent(QContextMenuEvent* event) override { menu_->popup(event->globalPos()); }

 private:
  QMenu* menu_;
  std::function<void()> onClick_;
  QLabel* picture_ = nullptr;
  QLabel* name_ = nullptr;
};

// Whether the session runs a StatusNotifierItem host, which Qt then uses for
// the tray icon; such an icon reports no geometry of its own.
bool hasNotifierHost() {
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

// Calls its closure once, on the loop's next turn after the watched widget's
// first paint or when the limit runs out, then goes.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QObject* owner, QWidget* widget, std::function<void()> then, int limitMs)
      : QObject(owner), then_(std::move(then)) {
    widget->installEventFilter(this);
    QTimer::singleShot(limitMs, this, [this] { fire(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { fire(); });
    return QObject::eventFilter(watched, event);
  }

 private:
  void fire() {
    if (!then_) return;
    const std::function<void()> then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

  std::function<void()> then_;
};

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
  if (scenePicture_) showScene(scenePicture_, QIcon(), sceneIcons_);
  tray_->show();
  // Found now, so that its first paint is seen.
  trayIconWidget();
}

void StatusItem::afterIconShown(std::function<void()> then) {
  if (QWidget* icon = trayIconWidget()) {
    new FirstPaintWatch(this, icon, std::move(then), kIconShownLimitMs);
    return;
  }
  QTimer::singleShot(0, this, std::move(then));
}

void StatusItem::showStandIn() {
  std::fputs(kNoTrayNotice, stderr);
  standIn_ = std::make_unique<StandInWindow>(icon_, &menu_, [this] { toggleWindow(); });
  standIn_->addAction(&quit_);
  standIn_->setToolTip(toolTip());
  standIn_->setAccessibleName(accessibleLabel_);
  if (!scene().isNull()) static_cast<StandInWindow*>(standIn_.get())->showScene(scene_);
  standIn_->adjustSize();
  standIn_->show();
}

void StatusItem::setNotice(const std::optional<std::string>& notice) {
  notice_ = notice ? QString::fromStdString(*notice) : QString();
  if (tray_) tray_->setToolTip(toolTip());
  if (standIn_) standIn_->setToolTip(toolTip());
}

QString StatusItem::toolTip() const {
  if (notice_.isEmpty()) return help_;
  return help_ + QStringLiteral("\n") + notice_;
}

void StatusItem::setHelp(const QString& help) {
  help_ = help;
  if (tray_) tray_->setToolTip(toolTip());
  if (standIn_) standIn_->setToolTip(toolTip());
}

void StatusItem::setAccessibleLabel(const QString& label) {
  accessibleLabel_ = label;
  if (standIn_) standIn_->setAccessibleName(label);
}

void StatusItem::setScene(const QImage& scene, SceneIcons icons) {
  // Made before `icons` is handed on: an argument moved from in the same call
  // may already be empty when the icon is made.
  const QIcon icon = tray_ && !scene.isNull() ? sceneIcon(scene, icons) : QIcon();
  showScene(scene, icon, std::move(icons));
}

QIcon StatusItem::sceneIcon(const QImage& scene, const SceneIcons& icons) const {
  return sceneIcon([&scene] { return scene; }, icons);
}

QIcon StatusItem::sceneIcon(const ScenePicture& scene, const SceneIcons& icons) const {
  const QScreen* screen = QApplication::primaryScreen();
  const double scale = screen ? screen->devicePixelRatio() : 1;
  QIcon icon;
  QImage whole;  // made only for a size `icons` leaves to it
  for (int side : traySceneSizes(iconWidth(), scale)) {
    QImage drawn = icons ? icons(side) : QImage();
    if (drawn.isNull()) {
      if (whole.isNull() && scene) whole = scene();
      drawn = whole;
    }
    icon.addPixmap(QPixmap::fromImage(sceneIconImage(drawn, side)));
  }
  return icon;
}

void StatusItem::showScene(const QImage& scene, const QIcon& icon, SceneIcons icons) {
  showScene(scene.isNull() ? ScenePicture() : ScenePicture([scene] { return scene; }), icon, std::move(icons));
}

void StatusItem::showScene(ScenePicture scene, const QIcon& icon, SceneIcons icons) {
  scenePicture_ = std::move(scene);
  scene_ = QImage();
  sceneIcons_ = std::move(icons);
  if (!scenePicture_) return;
  if (standIn_) static_cast<StandInWindow*>(standIn_.get())->showScene(this->scene());
  if (tray_) showTrayIcon(icon.isNull() ? sceneIcon(scenePicture_, sceneIcons_) : icon);
}

const QImage& StatusItem::scene() const {
  if (scene_.isNull() && scenePicture_) scene_ = scenePicture_();
  return scene_;
}

void StatusItem::showTrayIcon(const QIcon& icon) {
  platform::TrayIconPainter* painter = iconPainter();
  // With the painter in place Qt's widget paints nothing: it keeps the icon
  // for the picture the painter takes from it.
  tray_->setIcon(icon);
  if (painter) paintTrayIcon();
}

platform::TrayIconPainter* StatusItem::iconPainter() {
  QWidget* widget = trayIconWidget();
  if (iconPainter_ && (!widget || iconPainter_->window() != widget->internalWinId())) {
    // Qt made the icon's window again: what the painter made on the old one went with it.
    iconPainter_->forgetWindow();
    iconPainter_.reset();
    iconPainterTried_ = false;
  }
  if (iconPainter_ || iconPainterTried_ || !widget || !iconPainted_) return iconPainter_.get();
  iconPainterTried_ = true;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display() || widget->devicePixelRatioF() != 1.0 || !widget->internalWinId()) return nullptr;
  iconPainter_ = platform::TrayIconPainter::create(x11->display(), widget->internalWinId());
  if (!iconPainter_) return nullptr;
  widget->setUpdatesEnabled(false);
  iconPainter_->onExposed = [this] { repaintTrayIconSoon(); };
  QCoreApplication::instance()->installNativeEventFilter(iconPainter_.get());
  return iconPainter_.get();
}

void StatusItem::paintTrayIcon() {
  const QWidget* widget = trayIconWidget();
  if (!widget || !iconPainter_ || !tray_) return;
  const QSize size = widget->size();
  if (size.isEmpty()) return;
  const qint64 key = tray_->icon().cacheKey();
  const PaintedIcon* painted = nullptr;
  for (const PaintedIcon& candidate : paintedIcons_)
    if (candidate.icon == key && candidate.size == size) painted = &candidate;
  if (!painted) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const_cast<QWidget*>(widget)->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (paintedIcons_.size() >= kPaintedIconLimit) {
      paintedIcons_.clear();
      iconPainter_->forgetKept();
    }
    paintedIcons_.push_back({key, size, std::move(picture), ++paintedSerial_});
    painted = &paintedIcons_.back();
  }
  // Kept on the server under the picture's own number: a swing's frames
  // are sent once and then only shown.
  iconPainter_->paintKept(painted->serial, reinterpret_cast<const std::uint32_t*>(painted->picture.constBits()),
                          size.width(), size.height(), static_cast<int>(painted->picture.bytesPerLine()));
}

void StatusItem::repaintTrayIconSoon() {
  // After the loop's turn, when Qt has taken in the size the tray gave the
  // widget with the same exposure.
  if (iconRepaintDue_) return;
  iconRepaintDue_ = true;
  QTimer::singleShot(0, this, [this] {
    iconRepaintDue_ = false;
    if (tray_ && iconPainter()) paintTrayIcon();
  });
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event) {
  if (watched == trayIconWidget_) {
    if (event->type() == QEvent::Paint) iconPainted_ = true;
    if (event->type() == QEvent::Resize && iconPainter_) repaintTrayIconSoon();
  }
  return QObject::eventFilter(watched, event);
}

bool showsAnyGameWindow(const StatusItem* item) {
  // Asked for every key typed elsewhere. A shown top-level widget has a
  // native window, so the few windows are looked at, not every widget the
  // game has made (thousands once its window was opened).
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible()) continue;
    const QWidget* widget = QWidget::find(window->winId());
    if (widget && widget->isWindow() && qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") != 0)
      return true;
  }
  if (item) {
    if (item->window().isVisible()) return true;
    if (const QWidget* standIn = item->standInWindow())
      if (standIn->isVisible()) return true;
  }
  return false;
}

QList<int> traySceneSizes(int trayWidth, double scale) {
  QList<int> sizes;
  if (trayWidth > 0) {
    sizes.append(trayWidth);
    return sizes;
  }
  for (int side : {16, 22, 24, 32, 48}) sizes.append(qMax(1, qRound(side * scale)));
  return sizes;
}

QImage sceneIconImage(const QImage& scene, int side) {
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  if (scene.isNull() || scene.width() < 1) return icon;
  const int height = qMax(1, qRound(static_cast<double>(side) * scene.height() / scene.width()));
  const QImage fitted = scene.scaled(side, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QPainter painter(&icon);
  painter.drawImage(0, (side - height) / 2, fitted);
  return icon;
}

bool StatusItem::isShown() const {
  if (standIn_) return standIn_->isVisible();
  if (!tray_ || !tray_->isVisible()) return false;
  // An XEmbed icon is on screen once the tray host has given it a place.
  if (notifierTray_) return true;
  const QWidget* icon = trayIconWidget();
  return icon ? !icon->size().isEmpty() : !tray_->geometry().isEmpty();
}

QWidget* StatusItem::trayIconWidget() const {
  if (!tray_ || notifierTray_) return nullptr;
  if (!trayIconWidget_) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") == 0) trayIconWidget_ = window;
    if (trayIconWidget_) {
      // A new widget is painted by Qt until it has been painted once.
      iconPainted_ = false;
      trayIconWidget_->installEventFilter(const_cast<StatusItem*>(this));
    }
  }
  return trayIconWidget_;
}

int StatusItem::iconWidth() const {
  if (!tray_) return 0;
  const QWidget* icon = trayIconWidget();
  return icon ? icon->width() : tray_->geometry().width();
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
