// A keyring that puts up a prompt nobody answers: every call blocks until
// the test releases it, as a call that never ends would block for good.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "server/TokenStores.h"

namespace tarnwick::testing {

class UnansweredKeyring final : public SecretKeyring {
 public:
  std::optional<std::string> find(const std::string&, const std::string&) override {
    hang();
    return std::nullopt;
  }
  bool store(const std::string&, const std::string&, const std::string&) override {
    hang();
    return false;
  }
  void erase(const std::string&, const std::string&) override { hang(); }

  // Lets every call come back (the test's end; nothing else does).
  void release() {
    {
      std::lock_guard hold(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  int calls() const {
    std::lock_guard hold(mutex_);
    return calls_;
  }
  // Runs `onCall` at the start of every call, on the call's thread.
  std::function<void()> onCall;

 private:
  void hang() {
    if (onCall) onCall();
    std::unique_lock lock(mutex_);
    ++calls_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int calls_ = 0;
  bool released_ = false;
};

}  // namespace tarnwick::testing
