#include "platform/posix/TerminationSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

namespace tarnwick::platform {

namespace {

sigset_t terminationSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

bool blockTerminationSignals() {
  const sigset_t set = terminationSet();
  return pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
}

std::unique_ptr<TerminationSignalWatch> TerminationSignalWatch::start(Scheduler& scheduler, Handler onSignal) {
  const sigset_t set = terminationSet();
  const int fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd < 0) return nullptr;
  std::unique_ptr<TerminationSignalWatch> watch(new TerminationSignalWatch(fd, std::move(onSignal)));
  TerminationSignalWatch* self = watch.get();
  watch->watch_ = scheduler.watchReadable(fd, [self] { self->drain(); });
  // A signal already pending (sent during start-up) makes the descriptor
  // readable at once, so the watch reports it on its first turn.
  return watch;
}

TerminationSignalWatch::TerminationSignalWatch(int fd, Handler onSignal)
    : fd_(fd), handler_(std::make_shared<Handler>(std::move(onSignal))) {}

TerminationSignalWatch::~TerminationSignalWatch() {
  watch_.reset();
  ::close(fd_);
}

void TerminationSignalWatch::drain() {
  std::vector<int> received;
  for (;;) {
    signalfd_siginfo info{};
    const ssize_t n = ::read(fd_, &info, sizeof info);
    if (n == static_cast<ssize_t>(sizeof info)) {
      received.push_back(static_cast<int>(info.ssi_signo));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // EAGAIN: nothing more pending
  }
  // The handler may end the watch (and this object); keep it alive ourselves.
  auto handler = handler_;
  for (int signalNumber : received) (*handler)(signalNumber);
}

}  // namespace tarnwick::platform
