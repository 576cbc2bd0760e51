#include "platform/qt/PolledActivations.h"

#include <utility>
#include <vector>

namespace tarnwick::platform {

PolledActivations::PolledActivations(FrontWindowSource frontWindow, int intervalMs)
    : frontWindow_(std::move(frontWindow)) {
  timer_.setInterval(intervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
}

PolledActivations::~PolledActivations() = default;

std::optional<std::uint64_t> PolledActivations::addActivationObserver(Handler handler) {
  if (!frontWindow_ || !handler) return std::nullopt;
  const std::uint64_t token = nextToken_++;
  observers_.emplace(token, std::move(handler));
  if (!timer_.isActive()) {
    known_ = false;
    poll();
    timer_.start();
  }
  return token;
}

void PolledActivations::removeObserver(std::uint64_t token) {
  observers_.erase(token);
  if (observers_.empty()) timer_.stop();
}

void PolledActivations::poll() {
  const std::optional<FrontWindow> front = frontWindow_();
  std::optional<std::string> app;
  if (front && !front->app.empty()) app = front->app;
  const bool changed = known_ && app != lastApp_;
  known_ = true;
  lastApp_ = app;
  if (!changed || !app) return;
  // A handler may remove observers; call a copy of the list.
  std::vector<Handler> handlers;
  handlers.reserve(observers_.size());
  for (const auto& [token, handler] : observers_) handlers.push_back(handler);
  for (const Handler& handler : handlers) handler(app);
}

}  // namespace tarnwick::platform
