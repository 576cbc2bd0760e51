// Observation: values that tell their observers when they change.
//
// Observable<T> holds one value of the model. A write that leaves the value
// equal notifies nobody; a did-set hook, when given, runs after every write,
// changed or not. Reads through get() are recorded by an active ReadTracker,
// which is how the renderer's feed learns what a closure depends on.
//
//   Observable<int64_t> gold{100};
//   auto sub = gold.observe([&] { repaint(); });  // unsubscribes when destroyed
//   gold.set(100);   // equal: nothing happens
//   gold.set(150);   // repaint()
//
//   auto tracking = trackReads([&] { draw(gold.get(), level.get()); },
//                              [&] { scheduleRedraw(); });   // fires once
//
// Main thread only. Observers run synchronously inside the write, in the order
// they subscribed; an observer may unsubscribe itself or others.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwick {

namespace detail {
class ObserverList;
}

// Keeps an observation alive; destroying or reset() ends it.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ObserverList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }
  void reset();
  bool isActive() const;

 private:
  std::weak_ptr<detail::ObserverList> list_;
  uint64_t id_ = 0;
};

namespace detail {

class ObserverList {
 public:
  uint64_t add(std::function<void()> callback);
  void remove(uint64_t id);
  void notify();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<std::function<void()>> callback;
  };
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace detail

class ObservableBase {
 public:
  ObservableBase() : observers_(std::make_shared<detail::ObserverList>()) {}
  // Copies carry the value only, never the observers.
  ObservableBase(const ObservableBase&) : ObservableBase() {}
  ObservableBase& operator=(const ObservableBase&) { return *this; }

  // Calls `onChange` after every change of the value.
  Subscription observe(std::function<void()> onChange) const;

 protected:
  void noteRead() const;
  void notifyChanged() const { observers_->notify(); }

 private:
  friend class ReadTracker;
  std::shared_ptr<detail::ObserverList> observers_;
};

template <class T>
class Observable : public ObservableBase {
 public:
  using DidSet = std::function<void(const T& oldValue)>;

  Observable() : value_() {}
  explicit Observable(T initial) : value_(std::move(initial)) {}
  Observable(const Observable& other) : ObservableBase(other), value_(other.value_) {}
  Observable& operator=(const Observable& other) {
    set(other.value_);
    return *this;
  }

  // Reads the value and records the read for an active tracker.
  const T& get() const {
    noteRead();
    return value_;
  }
  // Reads without recording (for the model's own bookkeeping).
  const T& peek() const { return value_; }

  // Writes the value: notifies only when it changed, then runs the did-set hook.
  void set(T newValue) {
    if (newValue == value_) {
      if (didSet_) didSet_(value_);
      if (afterWrite_) afterWrite_();
      return;
    }
    T old = std::exchange(value_, std::move(newValue));
    notifyChanged();
    if (didSet_) didSet_(old);
    if (afterWrite_) afterWrite_();
  }

  // Edits a copy of the value and writes it back through set().
  template <class F>
  void modify(F&& edit) {
    T copy = value_;
    edit(copy);
    set(std::move(copy));
  }

  // Edits a large value in place when the edit tells whether it changed it
  // (a counter in a map): no copy of the value is made. `edit` returns true
  // when it changed the value; observers are told only then. With a did-set
  // hook, which needs the old value, this falls back to modify().
  template <class F>
  void mutate(F&& edit) {
    if (didSet_) {
      bool changed = false;
      modify([&](T& v) { changed = edit(v); });
      return;
    }
    if (edit(value_)) notifyChanged();
    if (afterWrite_) afterWrite_();
  }

  // A step that runs after every write, changed or not.
  void setDidSet(DidSet hook) { didSet_ = std::move(hook); }
  // The same for a step that needs no old value, which lets mutate() edit a
  // large value in place.
  void setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

 private:
  T value_;
  DidSet didSet_;
  std::function<void()> afterWrite_;
};

// Records which observables a closure reads.
class ReadTracker {
 public:
  ReadTracker();
  ~ReadTracker();
  ReadTracker(const ReadTracker&) = delete;
  ReadTracker& operator=(const ReadTracker&) = delete;

  static void noteRead(const ObservableBase& observable);
  std::vector<std::weak_ptr<detail::ObserverList>> takeReads();

 private:
  ReadTracker* previous_;
  std::vector<std::weak_ptr<detail::ObserverList>> reads_;
};

// The result of trackReads: fires its change callback at most once.
class TrackedReads {
 public:
  ~TrackedReads();
  TrackedReads(const TrackedReads&) = delete;
  TrackedReads& operator=(const TrackedReads&) = delete;
  // True once a read value changed (the callback has run).
  bool hasFired() const { return fired_; }
  std::size_t readCount() const { return subscriptions_.size(); }

 private:
  friend std::unique_ptr<TrackedReads> trackReads(const std::function<void()>&, std::function<void()>);
  TrackedReads() = default;
  void fire();

  std::vector<Subscription> subscriptions_;
  std::function<void()> onChange_;
  bool fired_ = false;
};

// Runs `body` now, recording the observables it reads; `onChange` runs once,
// synchronously, on the first change of any of them. Destroying the result
// before then cancels the callback.
std::unique_ptr<TrackedReads> trackReads(const std::function<void()>& body, std::function<void()> onChange);

}  // namespace tarnwick
