#include "ui/shell/LocalEventFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace tarnwick::shell {

namespace {

// The X11 modifier state bit of a locked Caps Lock.
constexpr quint32 kLockMask = 1u << 1;

std::uint64_t bitOf(InputEventType type) { return std::uint64_t{1} << static_cast<unsigned>(type); }

LocalEventTarget targetOf(QObject* watched) {
  LocalEventTarget target;
  if (auto* widget = qobject_cast<QWidget*>(watched)) {
    const QWidget* window = widget->window();
    if (window) {
      // The view is used at once, before the next event replaces the name.
      static std::string name;
      name = window->objectName().toStdString();
      target.windowID = name;
    }
  }
  if (const QWidget* focus = QApplication::focusWidget())
    target.focusTakesText = focus->testAttribute(Qt::WA_InputMethodEnabled);
  return target;
}

}  // namespace

LocalEventFilter::LocalEventFilter() = default;

LocalEventFilter::~LocalEventFilter() {
  if (installed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

std::optional<std::uint64_t> LocalEventFilter::addLocalMonitor(std::uint64_t mask, Handler handler) {
  if (!handler || !QCoreApplication::instance()) return std::nullopt;
  const std::uint64_t token = nextToken_++;
  monitors_.emplace(token, Monitor{mask, std::move(handler)});
  updateInstalled();
  return token;
}

void LocalEventFilter::removeMonitor(std::uint64_t token) {
  monitors_.erase(token);
  updateInstalled();
}

void LocalEventFilter::updateInstalled() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  if (!monitors_.empty() && !installed_) {
    app->installEventFilter(this);
    installed_ = true;
  } else if (monitors_.empty() && installed_) {
    app->removeEventFilter(this);
    installed_ = false;
    keyboard_.reset();
  }
}

bool LocalEventFilter::translateKey(const QKeyEvent& key, InputEvent& out) {
  // On X11 the native virtual key is the keysym and the scan code the X key code.
  const auto sym = static_cast<x11::KeySym>(key.nativeVirtualKey());
  const quint32 scanCode = key.nativeScanCode();
  if (scanCode == 0 || scanCode > 255) return false;
  const auto keyCode = static_cast<std::uint8_t>(scanCode);
  if (sym != x11::keysym::capsLock) keyboard_.setCapsLock((key.nativeModifiers() & kLockMask) != 0);
  bool made = false;
  if (key.type() == QEvent::KeyPress) {
    made = keyboard_.press(keyCode, sym, out);
    if (made && out.type == InputEventType::keyDown && key.isAutoRepeat()) out.isARepeat = true;
  } else {
    // X11 auto-repeat sends a release before each repeated press; the key is
    // still held, so it stays down.
    if (key.isAutoRepeat()) return false;
    made = keyboard_.release(keyCode, out);
  }
  if (!made) return false;
  out.x = 0;
  out.y = 0;
  out.buttonNumber = 0;
  out.timestamp = static_cast<double>(key.timestamp()) / 1000.0;
  out.postedByProcess = false;
  return true;
}

bool LocalEventFilter::translateMouse(const QMouseEvent& mouse, InputEvent& out) {
  switch (mouse.button()) {
    case Qt::LeftButton:
      out.type = InputEventType::leftMouseDown;
      out.buttonNumber = 0;
      break;
    case Qt::RightButton:
      out.type = InputEventType::rightMouseDown;
      out.buttonNumber = 1;
      break;
    case Qt::MiddleButton:
      out.type = InputEventType::otherMouseDown;
      out.buttonNumber = 2;
      break;
    default:
      out.type = InputEventType::otherMouseDown;
      out.buttonNumber = 3;
      break;
  }
  out.keyCode = 0;
  out.charactersIgnoringModifiers.clear();
  out.isARepeat = false;
  const QPointF at = mouse.globalPosition();
  out.x = at.x();
  out.y = at.y();
  out.timestamp = static_cast<double>(mouse.timestamp()) / 1000.0;
  out.postedByProcess = false;
  return true;
}

bool LocalEventFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  // A double click's second press comes as a press too, then as a double click.
  const bool isPress = type == QEvent::MouseButtonPress;
  // Widgets only: the window's own copy of each event comes first and is
  // forwarded to the widget as a new one.
  if ((!isKey && !isPress) || !watched->isWidgetType()) return QObject::eventFilter(watched, event);

  auto* widget = static_cast<QWidget*>(watched);
  const std::uint64_t detail = isKey ? static_cast<const QKeyEvent*>(event)->nativeScanCode()
                                     : static_cast<std::uint64_t>(static_cast<const QMouseEvent*>(event)->button());
  if (isLaterOffer(event, widget, detail)) {
    lastWidget_ = widget;
    return lastSwallowed_;
  }
  lastEvent_ = event;
  lastWidget_ = widget;
  lastType_ = static_cast<int>(type);
  lastTimestamp_ = static_cast<const QInputEvent*>(event)->timestamp();
  lastDetail_ = detail;
  lastSwallowed_ = false;

  const bool made = isKey ? translateKey(*static_cast<const QKeyEvent*>(event), event_)
                          : translateMouse(*static_cast<const QMouseEvent*>(event), event_);
  if (made) lastSwallowed_ = deliver(event_, watched) == LocalEventFate::swallow;
  return lastSwallowed_;
}

bool LocalEventFilter::isLaterOffer(const QEvent* event, QWidget* widget, std::uint64_t detail) const {
  if (event != lastEvent_ || static_cast<int>(event->type()) != lastType_ || !lastWidget_) return false;
  if (static_cast<const QInputEvent*>(event)->timestamp() != lastTimestamp_ || detail != lastDetail_) return false;
  // Propagation goes from a widget to its parent.
  return widget != lastWidget_ && widget->isAncestorOf(lastWidget_);
}

LocalEventFate LocalEventFilter::deliver(const InputEvent& event, QObject* watched) {
  const LocalEventTarget target = targetOf(watched);
  // A handler may remove monitors; call a copy of the matching ones.
  std::vector<Handler> handlers;
  for (const auto& [token, monitor] : monitors_)
    if (monitor.mask & bitOf(event.type)) handlers.push_back(monitor.handler);
  LocalEventFate fate = LocalEventFate::pass;
  for (const Handler& handler : handlers)
    if (handler(event, target) == LocalEventFate::swallow) fate = LocalEventFate::swallow;
  return fate;
}

}  // namespace tarnwick::shell
