// The signals that end the game the orderly way: SIGTERM (a logout, a service
// manager, `kill`) and SIGINT (Ctrl+C in a terminal).
//
// Both are blocked for the whole process before any thread starts, so no
// thread ever takes them the default way (which would end the process on the
// spot and lose the progress since the last save). They stay pending until
// the main loop reads them from a signalfd and runs the normal termination:
//
//   int main() {
//     blockTerminationSignals();          // first, before Qt starts threads
//     ...
//     auto watch = TerminationSignalWatch::start(scheduler, [&](int) { quit(); });
//
// A signal that arrives before the watch starts is held and read as soon as
// it does. Threads and child processes inherit the blocked mask; a child that
// should die from SIGTERM must unblock it after fork.
#pragma once

#include <functional>
#include <memory>

#include "support/Scheduler.h"

namespace tarnwick::platform {

// Blocks SIGTERM and SIGINT in the calling thread (and so in every thread it
// starts later). False when the mask could not be changed.
bool blockTerminationSignals();

class TerminationSignalWatch {
 public:
  // Receives the number of each termination signal read, on the main thread.
  using Handler = std::function<void(int signalNumber)>;

  // Watches the blocked termination signals on the scheduler's main loop;
  // null when no signalfd could be made.
  static std::unique_ptr<TerminationSignalWatch> start(Scheduler& scheduler, Handler onSignal);

  ~TerminationSignalWatch();
  TerminationSignalWatch(const TerminationSignalWatch&) = delete;
  TerminationSignalWatch& operator=(const TerminationSignalWatch&) = delete;

 private:
  TerminationSignalWatch(int fd, Handler onSignal);
  void drain();

  int fd_;
  std::shared_ptr<Handler> handler_;
  std::unique_ptr<FdWatch> watch_;
};

}  // namespace tarnwick::platform
