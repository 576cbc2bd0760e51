// Sets a busy flag of the model for the life of an operation's frame, so
// that it is cleared on every way out, a cancelled task included; never once
// the model is gone.
#pragma once

#include <memory>
#include <utility>

#include "support/Observable.h"

namespace tarnwick {

class BusyFlag {
 public:
  BusyFlag(Observable<bool>& flag, std::weak_ptr<void> alive) : flag_(flag), alive_(std::move(alive)) {
    flag_.set(true);
  }
  // Takes over a flag its caller set already, to clear it at the end.
  struct Adopt {};
  BusyFlag(Observable<bool>& flag, std::weak_ptr<void> alive, Adopt) : flag_(flag), alive_(std::move(alive)) {}
  ~BusyFlag() {
    if (!alive_.expired()) flag_.set(false);
  }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  Observable<bool>& flag_;
  std::weak_ptr<void> alive_;
};

}  // namespace tarnwick
