#include "platform/desktop/FrontWindowActivations.h"

#include <utility>
#include <vector>

namespace tarnwick::platform {

FrontWindowActivations::FrontWindowActivations(Scheduler& scheduler, FrontWindowSource frontWindow,
                                               std::function<bool()> noticesArrive, double pollSeconds)
    : frontWindow_(std::move(frontWindow)),
      noticesArrive_(std::move(noticesArrive)),
      pollSeconds_(pollSeconds),
      poll_(scheduler, [this] {
        read();
        pollUnlessNoticed();
      }) {}

std::optional<std::uint64_t> FrontWindowActivations::addActivationObserver(Handler handler) {
  if (!frontWindow_ || !handler) return std::nullopt;
  const bool first = observers_.empty();
  const std::uint64_t token = nextToken_++;
  observers_.emplace(token, std::move(handler));
  if (first) {
    known_ = false;
    read();
    pollUnlessNoticed();
  }
  return token;
}

void FrontWindowActivations::removeObserver(std::uint64_t token) {
  observers_.erase(token);
  if (observers_.empty()) poll_.park();
}

void FrontWindowActivations::frontMayHaveChanged() {
  if (!observers_.empty()) read();
}

void FrontWindowActivations::pollUnlessNoticed() {
  if (observers_.empty() || (noticesArrive_ && noticesArrive_())) {
    poll_.park();
  } else {
    poll_.schedule(pollSeconds_);
  }
}

void FrontWindowActivations::read() {
  std::optional<FrontWindow> front = frontWindow_();
  if (front && front->app.empty()) front.reset();
  const bool changed = known_ && front != last_;
  known_ = true;
  last_ = front;
  // A bare desktop is no activation; the window after it is one.
  if (!changed || !front) return;
  // A handler may remove observers; call a copy of the list.
  std::vector<Handler> handlers;
  handlers.reserve(observers_.size());
  for (const auto& [token, handler] : observers_) handlers.push_back(handler);
  const std::optional<std::string> app = front->app;
  for (const Handler& handler : handlers) handler(app);
}

}  // namespace tarnwick::platform
