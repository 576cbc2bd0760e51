// A stand-in for the model's resolveSaveConflict that records each choice and
// holds the request open until the test answers it.
//
//   testing::HeldResolve resolve(clock);
//   SaveConflictSource source{&conflict, &online, resolve.function()};
//   ... chooser.keep();  clock.runUntilIdle();
//   resolve.answer(fail(SaveSyncError::server));   clock.runUntilIdle();
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "cloudsave/SaveConflict.h"
#include "cloudsave/SaveTransport.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick::testing {

class HeldResolve {
 public:
  explicit HeldResolve(Scheduler& scheduler) : scheduler_(scheduler) {}

  std::function<Async<Status<SaveSyncError>>(SaveConflictChoice)> function() {
    return [this](SaveConflictChoice choice) {
      asked.push_back(choice);
      auto [promise, future] = makePromise<Status<SaveSyncError>>(scheduler_);
      pending_ = promise;
      return awaitAnswer(std::move(future));
    };
  }
  // Answers the request that is open; false when none is.
  bool answer(Status<SaveSyncError> settled) {
    if (!pending_) return false;
    pending_->fulfill(std::move(settled));
    pending_.reset();
    return true;
  }
  bool isOpen() const { return pending_.has_value(); }

  std::vector<SaveConflictChoice> asked;

 private:
  static Async<Status<SaveSyncError>> awaitAnswer(Future<Status<SaveSyncError>> future) {
    co_return co_await future;
  }
  Scheduler& scheduler_;
  std::optional<Promise<Status<SaveSyncError>>> pending_;
};

}  // namespace tarnwick::testing
