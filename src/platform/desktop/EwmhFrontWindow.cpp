#include "platform/desktop/EwmhFrontWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/desktop/DesktopCallSource.h"

namespace tarnwick::platform {

namespace {

// Xlib's error handler is process-wide. Windows vanish between listing and
// reading all the time, so errors on our own connections are expected and
// ignored; errors on anyone else's go to the handler that was there before.
std::set<Display*>& ourDisplays() {
  static std::set<Display*> displays;
  return displays;
}
XErrorHandler previousHandler = nullptr;
bool handlerInstalled = false;

int onXError(Display* display, XErrorEvent* error) {
  if (ourDisplays().contains(display)) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

enum AtomIndex {
  kActiveWindow,
  kClientListStacking,
  kClientList,
  kCurrentDesktop,
  kWmPid,
  kWmDesktop,
  kWmWindowType,
  kWmState,
  kWmWindowOpacity,
  kTypeDesktop,
  kTypeDock,
  kTypeNormal,
  kTypeDialog,
  kStateHidden,
  kStateAbove,
  kSupportingWmCheck,
  kAtomCount
};

constexpr std::array<const char*, kAtomCount> kAtomNames{
    "_NET_ACTIVE_WINDOW",        "_NET_CLIENT_LIST_STACKING",   "_NET_CLIENT_LIST",
    "_NET_CURRENT_DESKTOP",      "_NET_WM_PID",                 "_NET_WM_DESKTOP",
    "_NET_WM_WINDOW_TYPE",       "_NET_WM_STATE",               "_NET_WM_WINDOW_OPACITY",
    "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",  "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_STATE_HIDDEN",       "_NET_WM_STATE_ABOVE",
    "_NET_SUPPORTING_WM_CHECK",
};

constexpr unsigned long kAllDesktops = 0xFFFFFFFFul;
constexpr std::int64_t kOrdinaryLayer = 0;
constexpr std::int64_t kFloatingLayer = 3;
constexpr std::int64_t kDockLayer = 20;

}  // namespace

struct EwmhFrontWindow::X {
  Display* display = nullptr;
  Window root = 0;
  std::array<Atom, kAtomCount> atoms{};

  // Values of a 32-bit property of `type` (Xlib hands them over as longs).
  std::vector<unsigned long> longs(Window window, Atom property, Atom type, long max = 4096) const {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, max, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success) {
      if (data && actualType == type && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
      }
    }
    if (data) XFree(data);
    return values;
  }
  std::optional<unsigned long> cardinal(Window window, Atom property) const {
    const std::vector<unsigned long> values = longs(window, property, XA_CARDINAL, 1);
    if (values.empty()) return std::nullopt;
    return values.front();
  }
  std::optional<std::string> windowClass(Window window) const {
    XClassHint hint{nullptr, nullptr};
    if (!XGetClassHint(display, window, &hint)) return std::nullopt;
    std::optional<std::string> result;
    if (hint.res_class && *hint.res_class) result = std::string(hint.res_class);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return result;
  }
  void watch(Window window) const { XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask); }

  // A change the window manager announces on the root window: what the
  // front window is chosen from.
  bool isRootNotice(const XEvent& event) const {
    if (event.type != PropertyNotify || event.xproperty.window != root) return false;
    const Atom atom = event.xproperty.atom;
    return atom == atoms[kActiveWindow] || atom == atoms[kClientListStacking] || atom == atoms[kClientList] ||
           atom == atoms[kCurrentDesktop];
  }

  bool mattersForTheAnswer(const XEvent& event) const {
    switch (event.type) {
      case PropertyNotify: {
        const Atom atom = event.xproperty.atom;
        if (event.xproperty.window == root) return isRootNotice(event);
        return atom == atoms[kWmPid] || atom == atoms[kWmDesktop] || atom == atoms[kWmWindowType] ||
               atom == atoms[kWmState] || atom == atoms[kWmWindowOpacity] || atom == XA_WM_CLASS;
      }
      case ConfigureNotify:
      case MapNotify:
      case UnmapNotify:
      case DestroyNotify:
        return true;
      default:
        return false;
    }
  }
};

EwmhFrontWindow::EwmhFrontWindow(Scheduler& scheduler, const char* displayName)
    : scheduler_(scheduler), x_(std::make_unique<X>()) {
  x_->display = XOpenDisplay(displayName);
  if (!x_->display) return;
  if (!handlerInstalled) {
    previousHandler = XSetErrorHandler(onXError);
    handlerInstalled = true;
  }
  ourDisplays().insert(x_->display);
  x_->root = DefaultRootWindow(x_->display);
  XInternAtoms(x_->display, const_cast<char**>(kAtomNames.data()), kAtomCount, False, x_->atoms.data());
  XSelectInput(x_->display, x_->root, PropertyChangeMask);
  // A round trip, not a flush: only once the server has taken the selection
  // is every later change of another client sure to be noticed here.
  XSync(x_->display, False);
  watch_ = scheduler.watchReadable(ConnectionNumber(x_->display), [this] { drainEvents(); });
}

EwmhFrontWindow::~EwmhFrontWindow() {
  watch_.reset();
  if (x_->display) {
    ourDisplays().erase(x_->display);
    XCloseDisplay(x_->display);
  }
}

bool EwmhFrontWindow::hasDisplay() const { return x_->display != nullptr; }

void EwmhFrontWindow::setChangeNotice(Closure notice) { notice_ = std::move(notice); }

bool EwmhFrontWindow::windowManagerAnswers() {
  if (!x_->display) return false;
  const Atom check = x_->atoms[kSupportingWmCheck];
  const std::vector<unsigned long> onRoot = x_->longs(x_->root, check, XA_WINDOW, 1);
  if (onRoot.empty() || onRoot.front() == None) return false;
  // The check window names itself, or it is a stale record of a manager gone.
  const std::vector<unsigned long> onCheck = x_->longs(onRoot.front(), check, XA_WINDOW, 1);
  return !onCheck.empty() && onCheck.front() == onRoot.front();
}

void EwmhFrontWindow::drainEvents() {
  if (!x_->display) return;
  bool announced = false;
  // XPending also reads what the socket holds, without blocking.
  while (XPending(x_->display) > 0) {
    XEvent event;
    XNextEvent(x_->display, &event);
    if (x_->mattersForTheAnswer(event)) cacheValid_ = false;
    if (x_->isRootNotice(event)) announced = true;
  }
  // Drained inside a read too: the notice waits for the main loop, so that
  // its handler may read again.
  if (!announced || !notice_ || noticePosted_) return;
  noticePosted_ = true;
  scheduler_.post([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    noticePosted_ = false;
    if (notice_) notice_();
  });
}

std::optional<FrontWindow> EwmhFrontWindow::readFrontWindow() {
  if (!x_->display) return std::nullopt;
  // One round trip: every event the server made before it is then queued
  // here, so a change another client just made is never missed.
  XSync(x_->display, False);
  drainEvents();
  if (cacheValid_) return cached_;
  const Facts facts = readFacts();
  cached_ = chooseFrontWindow(facts.app, facts.frontToBack);
  // Our own requests may have pulled in events about changes made meanwhile:
  // the answer is kept only when none arrived.
  XSync(x_->display, False);
  cacheValid_ = true;
  drainEvents();
  return cached_;
}

EwmhFrontWindow::Facts EwmhFrontWindow::readFacts() {
  Facts facts;
  if (!x_->display) return facts;
  X& x = *x_;
  const auto& a = x.atoms;

  const std::vector<unsigned long> active = x.longs(x.root, a[kActiveWindow], XA_WINDOW, 1);
  if (active.empty() || active.front() == None) return facts;
  const Window front = active.front();
  x.watch(front);
  const std::optional<unsigned long> frontPid = x.cardinal(front, a[kWmPid]);
  const std::optional<std::string> frontClass = x.windowClass(front);
  if (!frontPid && !frontClass) return facts;  // nothing tells whose window it is

  FrontApplication app;
  app.pid = frontPid ? static_cast<std::int64_t>(*frontPid) : 0;
  app.appId = frontClass;
  if (frontPid) {
    const std::string exe = executableNameOf(app.pid);
    if (!exe.empty()) app.name = exe;
  }
  facts.app = app;

  std::vector<unsigned long> stack = x.longs(x.root, a[kClientListStacking], XA_WINDOW);
  if (stack.empty()) stack = x.longs(x.root, a[kClientList], XA_WINDOW);
  const std::optional<unsigned long> currentDesktop = x.cardinal(x.root, a[kCurrentDesktop]);

  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {  // front to back
    const Window window = *it;
    x.watch(window);
    WindowListEntry entry;
    entry.number = static_cast<std::int64_t>(window);
    if (const auto pid = x.cardinal(window, a[kWmPid])) entry.ownerPid = static_cast<std::int64_t>(*pid);
    if (entry.ownerPid != app.pid || !frontPid) {
      facts.frontToBack.push_back(entry);  // someone else's: fails without further reads
      continue;
    }

    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display, window, &attributes)) continue;  // gone
    if (attributes.map_state != IsViewable) continue;                     // not on screen
    const std::optional<unsigned long> desktop = x.cardinal(window, a[kWmDesktop]);
    if (desktop && currentDesktop && *desktop != kAllDesktops && *desktop != *currentDesktop) continue;

    const std::vector<unsigned long> types = x.longs(window, a[kWmWindowType], XA_ATOM, 16);
    const std::vector<unsigned long> states = x.longs(window, a[kWmState], XA_ATOM, 32);
    auto has = [](const std::vector<unsigned long>& list, Atom atom) {
      return std::find(list.begin(), list.end(), atom) != list.end();
    };
    if (has(types, a[kTypeDesktop])) continue;  // desktop elements are left out
    if (has(states, a[kStateHidden])) continue;
    // The first type a window names is its preferred one.
    const Atom type = types.empty() ? a[kTypeNormal] : static_cast<Atom>(types.front());
    if (type == a[kTypeDock]) {
      entry.layer = kDockLayer;
    } else if (type == a[kTypeNormal] || type == a[kTypeDialog]) {
      entry.layer = has(states, a[kStateAbove]) ? kFloatingLayer : kOrdinaryLayer;
    } else {
      entry.layer = kFloatingLayer;
    }
    if (const auto opacity = x.cardinal(window, a[kWmWindowOpacity])) {
      entry.alpha = static_cast<double>(*opacity & 0xFFFFFFFFul) / 4294967295.0;
    }
    entry.bounds = WindowBounds{static_cast<double>(attributes.width), static_cast<double>(attributes.height)};
    facts.frontToBack.push_back(entry);
    if (isFrontAppWindow(entry, app)) break;
  }
  return facts;
}

}  // namespace tarnwick::platform
