#include "support/Observable.h"

#include <algorithm>

namespace tarnwick {

namespace {
thread_local ReadTracker* gActiveTracker = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    list_ = std::move(other.list_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::reset() {
  if (id_ == 0) return;
  if (auto list = list_.lock()) list->remove(id_);
  list_.reset();
  id_ = 0;
}

bool Subscription::isActive() const { return id_ != 0 && !list_.expired(); }

namespace detail {

uint64_t ObserverList::add(std::function<void()> callback) {
  const uint64_t id = nextId_++;
  entries_.push_back({id, std::make_shared<std::function<void()>>(std::move(callback))});
  return id;
}

void ObserverList::remove(uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it != entries_.end()) {
    // The callback stays alive while it runs: notify() holds its own reference.
    entries_.erase(it);
  }
}

void ObserverList::notify() {
  if (entries_.empty()) return;
  // Observers may subscribe or unsubscribe while being told; work on a
  // snapshot and skip those removed meanwhile.
  std::vector<Entry> snapshot = entries_;
  for (const Entry& entry : snapshot) {
    const bool stillSubscribed = std::any_of(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return e.id == entry.id; });
    if (stillSubscribed) (*entry.callback)();
  }
}

}  // namespace detail

Subscription ObservableBase::observe(std::function<void()> onChange) const {
  const uint64_t id = observers_->add(std::move(onChange));
  return Subscription(observers_, id);
}

void ObservableBase::noteRead() const {
  if (gActiveTracker) ReadTracker::noteRead(*this);
}

ReadTracker::ReadTracker() : previous_(gActiveTracker) { gActiveTracker = this; }

ReadTracker::~ReadTracker() { gActiveTracker = previous_; }

void ReadTracker::noteRead(const ObservableBase& observable) {
  ReadTracker* tracker = gActiveTracker;
  if (!tracker) return;
  const auto& list = observable.observers_;
  for (const auto& seen : tracker->reads_)
    if (seen.lock() == list) return;
  tracker->reads_.push_back(list);
}

std::vector<std::weak_ptr<detail::ObserverList>> ReadTracker::takeReads() { return std::move(reads_); }

TrackedReads::~TrackedReads() = default;

void TrackedReads::fire() {
  if (fired_) return;
  fired_ = true;
  auto onChange = std::move(onChange_);
  // Stop listening before calling out: the callback may write again.
  for (auto& subscription : subscriptions_) subscription.reset();
  if (onChange) onChange();
}

std::unique_ptr<TrackedReads> trackReads(const std::function<void()>& body, std::function<void()> onChange) {
  std::unique_ptr<TrackedReads> result(new TrackedReads());
  std::vector<std::weak_ptr<detail::ObserverList>> reads;
  {
    ReadTracker tracker;
    body();
    reads = tracker.takeReads();
  }
  result->onChange_ = std::move(onChange);
  TrackedReads* raw = result.get();
  for (auto& weak : reads) {
    if (auto list = weak.lock()) {
      const uint64_t id = list->add([raw] { raw->fire(); });
      result->subscriptions_.emplace_back(list, id);
    }
  }
  return result;
}

}  // namespace tarnwick
