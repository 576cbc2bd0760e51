#include "platform/qt/QtScheduler.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cmath>
#include <ctime>
#include <limits>

namespace tarnwick::platform {

double monotonicUptime() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

namespace {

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
  QtFdWatch(int fd, Closure onReadable)
      : notifier_(static_cast<qintptr>(fd), QSocketNotifier::Read),
        onReadable_(std::make_shared<Closure>(std::move(onReadable))) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
      auto callback = onReadable_;
      (*callback)();
    });
  }
  void setEnabled(bool enabled) override { notifier_.setEnabled(enabled); }

 private:
  QSocketNotifier notifier_;
  std::shared_ptr<Closure> onReadable_;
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
  return std::make_unique<QtTimerSource>(std::move(onFire));
}

std::unique_ptr<FdWatch> QtScheduler::watchReadable(int fd, Closure onReadable) {
  return std::make_unique<QtFdWatch>(fd, std::move(onReadable));
}

}  // namespace tarnwick::platform
