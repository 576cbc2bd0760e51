#include "platform/qt/QtScheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <glib.h>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>

namespace tarnwick::platform {

namespace {

double secondsOf(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

double monotonicUptime() { return secondsOf(CLOCK_MONOTONIC); }

double continuousTime() { return secondsOf(CLOCK_BOOTTIME); }

namespace {

// Calls its closure whenever a descriptor is readable, on the main loop.
//
// Where Qt runs its loop on GLib's main context (as it does on the main
// thread of a desktop session), the descriptor is a source of that context
// of its own, whose callback GLib calls directly: a QSocketNotifier is
// delivered as an event through the application's notify and every
// application-wide event filter the game's screens install, which cost
// more than reading the key itself on every wake-up while the player
// types elsewhere. Anywhere else (Qt's own dispatcher) it is a
// QSocketNotifier.
bool runsOnGlibMainContext() {
  const QCoreApplication* app = QCoreApplication::instance();
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  return app && QThread::currentThread() == app->thread() && dispatcher &&
         dispatcher->inherits("QEventDispatcherGlib");
}

class ReadWatch {
 public:
  ReadWatch(int fd, Closure onReadable) : onReadable_(std::make_shared<Closure>(std::move(onReadable))) {
    if (runsOnGlibMainContext()) {
      source_ = reinterpret_cast<Source*>(g_source_new(&kFuncs, sizeof(Source)));
      new (&source_->callback) std::shared_ptr<Closure>(onReadable_);
      source_->fd = fd;
      source_->tag = g_source_add_unix_fd(&source_->base, fd, kEvents);
      // A nested loop (a menu or dialog run from a callback) still reads.
      g_source_set_can_recurse(&source_->base, TRUE);
      g_source_attach(&source_->base, g_main_context_default());
      return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(static_cast<qintptr>(fd), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [callback = onReadable_] { (*callback)(); });
  }
  ~ReadWatch() {
    if (source_) {
      g_source_destroy(&source_->base);
      g_source_unref(&source_->base);
    }
  }
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  void setEnabled(bool enabled) {
    if (source_) {
      // Taken out of the poll while disabled, where a hung-up descriptor
      // would still wake it.
      if (!enabled && source_->tag) {
        g_source_remove_unix_fd(&source_->base, source_->tag);
        source_->tag = nullptr;
      } else if (enabled && !source_->tag) {
        source_->tag = g_source_add_unix_fd(&source_->base, source_->fd, kEvents);
      }
    } else {
      notifier_->setEnabled(enabled);
    }
  }

 private:
  struct Source {
    GSource base;
    int fd;
    gpointer tag;
    std::shared_ptr<Closure> callback;
  };
  static constexpr GIOCondition kEvents = static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR);

  static gboolean dispatch(GSource* source, GSourceFunc, gpointer) {
    auto* self = reinterpret_cast<Source*>(source);
    if (!self->tag || (g_source_query_unix_fd(source, self->tag) & kEvents) == 0) return G_SOURCE_CONTINUE;
    // The callback may destroy the watch: GLib keeps the source alive until
    // this returns, and the closure is kept here.
    const std::shared_ptr<Closure> callback = self->callback;
    (*callback)();
    return G_SOURCE_CONTINUE;
  }
  static void finalize(GSource* source) { reinterpret_cast<Source*>(source)->callback.~shared_ptr(); }
  static inline GSourceFuncs kFuncs = {nullptr, nullptr, &ReadWatch::dispatch, &ReadWatch::finalize, nullptr,
                                       nullptr};

  std::shared_ptr<Closure> onReadable_;
  Source* source_ = nullptr;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// A deadline on the loop's own clock: a source of GLib's main context that
// tells the loop how long it may sleep and is due once the context's time
// (CLOCK_MONOTONIC, the clock of monotonicUptime) reaches the deadline.
// Arming, parking and firing it cost no system call and no descriptor in
// the poll. (A GLib ready time would do the same but wakes the loop through
// its eventfd every time it is set.) Main thread only: the loop sees a new
// deadline when it next prepares, which a sleeping loop would not.
class LoopDeadline {
 public:
  explicit LoopDeadline(Closure onDue) {
    source_ = reinterpret_cast<Source*>(g_source_new(&kFuncs, sizeof(Source)));
    source_->due = -1;
    new (&source_->callback) std::shared_ptr<Closure>(std::make_shared<Closure>(std::move(onDue)));
    g_source_set_can_recurse(&source_->base, TRUE);
    g_source_attach(&source_->base, g_main_context_default());
  }
  ~LoopDeadline() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
  }
  LoopDeadline(const LoopDeadline&) = delete;
  LoopDeadline& operator=(const LoopDeadline&) = delete;

  // Due at the first turn at or after `uptime`, counted in whole
  // microseconds rounded up, so the callback never sees an uptime before it.
  void set(double uptime) { source_->due = static_cast<gint64>(std::ceil(uptime * 1e6)); }
  void clear() { source_->due = -1; }

 private:
  struct Source {
    GSource base;
    gint64 due;  // microseconds of CLOCK_MONOTONIC, or -1
    std::shared_ptr<Closure> callback;
  };
  static gboolean prepare(GSource* source, gint* timeout) {
    const gint64 due = reinterpret_cast<Source*>(source)->due;
    if (due < 0) {
      *timeout = -1;
      return FALSE;
    }
    const gint64 left = due - g_source_get_time(source);
    if (left <= 0) {
      *timeout = 0;
      return TRUE;
    }
    // Whole milliseconds rounded up: the loop never wakes before it is due.
    *timeout = static_cast<gint>(std::min<gint64>((left + 999) / 1000, G_MAXINT));
    return FALSE;
  }
  static gboolean check(GSource* source) {
    const gint64 due = reinterpret_cast<Source*>(source)->due;
    return due >= 0 && g_source_get_time(source) >= due;
  }
  static gboolean dispatch(GSource* source, GSourceFunc, gpointer) {
    // Due once: the callback may set it again, or destroy it (GLib keeps the
    // source alive until this returns, and the closure is kept here).
    auto* self = reinterpret_cast<Source*>(source);
    self->due = -1;
    const std::shared_ptr<Closure> callback = self->callback;
    (*callback)();
    return G_SOURCE_CONTINUE;
  }
  static void finalize(GSource* source) { reinterpret_cast<Source*>(source)->callback.~shared_ptr(); }
  static inline GSourceFuncs kFuncs = {&LoopDeadline::prepare, &LoopDeadline::check, &LoopDeadline::dispatch,
                                       &LoopDeadline::finalize, nullptr, nullptr};

  Source* source_ = nullptr;
};

// A deadline at most this far ahead is kept on the loop's clock instead of
// the timerfd: the swing's steps and the frames of an animation are re-armed
// several times a keystroke, and each arming and firing of the timerfd is a
// system call. A suspend can make such a deadline late by at most this long
// after the wake.
constexpr double kLoopDeadlineSeconds = 1.0;

// A timer on the continuous clock: a timerfd of CLOCK_BOOTTIME, whose
// deadline keeps counting through a suspend, so that a save due during the
// sleep runs as soon as the machine wakes. The requested uptime becomes a
// deadline the same distance ahead on that clock. A near deadline goes on
// the loop's clock instead where Qt's loop runs on GLib.
class ContinuousTimerSource final : public TimerSource {
 public:
  ContinuousTimerSource(int fd, Closure onFire)
      : fd_(fd), watch_(fd, [this] { onReadable(); }), onFire_(std::make_shared<Closure>(std::move(onFire))) {
    // Out of the poll until a far deadline arms it.
    watch_.setEnabled(false);
    if (runsOnGlibMainContext()) near_ = std::make_unique<LoopDeadline>([this] { onDue(); });
  }
  ~ContinuousTimerSource() override {
    watch_.setEnabled(false);
    ::close(fd_);
  }

  void fireAt(double uptime) override {
    fireTime_ = uptime;
    armed_ = true;
    const double ahead = uptime - monotonicUptime();
    if (near_ && ahead <= kLoopDeadlineSeconds) {
      if (onFd_) disarmFd();
      near_->set(uptime);
      return;
    }
    if (near_) near_->clear();
    const double deadline = continuousTime() + std::max(0.0, ahead);
    itimerspec spec{};
    // An absolute deadline is never 0 (that would disarm): the clock counts
    // from boot.
    spec.it_value.tv_sec = static_cast<time_t>(std::floor(deadline));
    spec.it_value.tv_nsec = static_cast<long>((deadline - std::floor(deadline)) * 1e9);
    if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) spec.it_value.tv_nsec = 1;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
    if (!onFd_) watch_.setEnabled(true);
    onFd_ = true;
  }
  void park() override {
    // A timer that fired, or was parked, has nothing left to disarm: the
    // swing parks its timer at the end of every stroke's frames.
    if (!armed_) return;
    armed_ = false;
    if (near_) near_->clear();
    if (onFd_) disarmFd();
  }
  bool isArmed() const override { return armed_; }
  double fireTime() const override { return fireTime_; }

 private:
  // Setting the timerfd again also drops an expiry not read yet.
  void disarmFd() {
    const itimerspec disarmed{};
    timerfd_settime(fd_, 0, &disarmed, nullptr);
    watch_.setEnabled(false);
    onFd_ = false;
  }

  void onReadable() {
    std::uint64_t expirations = 0;
    if (::read(fd_, &expirations, sizeof expirations) != static_cast<ssize_t>(sizeof expirations)) return;
    if (!onFd_) return;
    watch_.setEnabled(false);
    onFd_ = false;
    onDue();
  }

  void onDue() {
    if (!armed_) return;
    armed_ = false;
    // The callback may destroy this timer: keep the closure alive ourselves
    // and touch nothing of `this` afterwards.
    auto callback = onFire_;
    (*callback)();
  }

  int fd_;
  ReadWatch watch_;
  std::shared_ptr<Closure> onFire_;
  std::unique_ptr<LoopDeadline> near_;
  bool armed_ = false;
  // The timerfd holds the deadline (and its descriptor is polled).
  bool onFd_ = false;
  double fireTime_ = 0;
};

// The stand-in where the kernel offers no boot-time timer: a QTimer, which
// counts monotonic time only.

class QtTimerSource final : public TimerSource {
 public:
  explicit QtTimerSource(Closure onFire) : onFire_(std::make_shared<Closure>(std::move(onFire))) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
  }

  void fireAt(double uptime) override {
    fireTime_ = uptime;
    armed_ = true;
    startForRemainingTime();
  }
  void park() override {
    armed_ = false;
    timer_.stop();
  }
  bool isArmed() const override { return armed_; }
  double fireTime() const override { return fireTime_; }

 private:
  // QTimer counts whole milliseconds in an int: a far date is reached in
  // several hops, and a wake-up that came early waits for the rest.
  void startForRemainingTime() {
    const double remainingMs = std::max(0.0, (fireTime_ - monotonicUptime()) * 1000.0);
    const double hopMs = std::min(remainingMs, 24.0 * 3600.0 * 1000.0);
    timer_.start(static_cast<int>(std::ceil(hopMs)));
  }

  void onTimeout() {
    if (!armed_) return;
    if (monotonicUptime() < fireTime_ - 0.0005) {
      startForRemainingTime();
      return;
    }
    armed_ = false;
    // The callback may destroy this timer: keep the closure alive ourselves
    // and touch nothing of `this` afterwards.
    auto callback = onFire_;
    (*callback)();
  }

  std::shared_ptr<Closure> onFire_;
  QTimer timer_;
  bool armed_ = false;
  double fireTime_ = 0;
};

class QtFdWatch final : public FdWatch {
 public:
  QtFdWatch(int fd, Closure onReadable) : watch_(fd, std::move(onReadable)) {}
  void setEnabled(bool enabled) override { watch_.setEnabled(enabled); }

 private:
  ReadWatch watch_;
};

}  // namespace

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) { adoptCurrentThreadAsMain(); }

QtScheduler::~QtScheduler() { dropDelayedCalls(); }

double QtScheduler::uptime() const { return monotonicUptime(); }

Date QtScheduler::now() const { return systemNow(); }

void QtScheduler::post(Closure task) {
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

std::unique_ptr<TimerSource> QtScheduler::createTimer(Closure onFire) {
  const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd >= 0) return std::make_unique<ContinuousTimerSource>(fd, std::move(onFire));
  return std::make_unique<QtTimerSource>(std::move(onFire));
}

std::unique_ptr<FdWatch> QtScheduler::watchReadable(int fd, Closure onReadable) {
  return std::make_unique<QtFdWatch>(fd, std::move(onReadable));
}

}  // namespace tarnwick::platform
