// CostCache: a thread-safe memory cache bounded by the total cost of its
// entries, evicting the least recently used ones.
//
// The artwork code keeps decoded pictures in caches like this one: what was
// evicted can always be made again, so a miss only means more work. Each
// entry carries a cost (usually its bytes); inserting an entry evicts the
// least recently used ones until the total fits the limit again. Reading an
// entry makes it the most recently used. An entry that alone costs more than
// the limit is not kept, and what was cached before stays.
//
// Any thread may use it. Values are copied out under a lock, so they should
// be cheap to copy (shared pointers, small records); evicted values are
// released after the lock is dropped.
//
//   CostCache<std::string, BitmapRef> images(48 * kMebibyte);
//   images.insert("dungeon_01", bitmap, bitmap->byteCount());
//   if (auto hit = images.get("dungeon_01")) draw(*hit);
//   images.removeAll();  // what memory pressure does; tests evict this way
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarnwick {

inline constexpr std::size_t kMebibyte = 1024 * 1024;

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class CostCache {
 public:
  explicit CostCache(std::size_t totalCostLimit) : limit_(totalCostLimit) {}
  CostCache(const CostCache&) = delete;
  CostCache& operator=(const CostCache&) = delete;

  std::size_t totalCostLimit() const {
    std::lock_guard lock(mutex_);
    return limit_;
  }

  // A new limit; a lower one evicts from the least recently used end at once
  // until the total fits it.
  void setTotalCostLimit(std::size_t limit) {
    std::vector<Value> released;  // destroyed after the lock is dropped
    std::lock_guard lock(mutex_);
    limit_ = limit;
    evictToFit(released);
  }

  // The value under `key`, now the most recently used; nothing on a miss.
  std::optional<Value> get(const Key& key) {
    std::lock_guard lock(mutex_);
    auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->value;
  }

  bool contains(const Key& key) const {
    std::lock_guard lock(mutex_);
    return index_.contains(key);
  }

  // Stores `value` under `key` (replacing what was there) as the most
  // recently used entry, then evicts from the least recently used end until
  // the total cost fits the limit. Returns false when the entry alone costs
  // more than the limit; it is then not stored and the cache is unchanged.
  bool insert(Key key, Value value, std::size_t cost) {
    std::vector<Value> released;  // destroyed after the lock is dropped
    {
      std::lock_guard lock(mutex_);
      if (cost > limit_) return false;
      if (auto found = index_.find(key); found != index_.end()) {
        total_ -= found->second->cost;
        released.push_back(std::move(found->second->value));
        entries_.erase(found->second);
        index_.erase(found);
      }
      entries_.push_front(Entry{key, std::move(value), cost});
      index_.emplace(std::move(key), entries_.begin());
      total_ += cost;
      evictToFit(released);
    }
    return true;
  }

  void remove(const Key& key) {
    std::optional<Value> released;
    std::lock_guard lock(mutex_);
    auto found = index_.find(key);
    if (found == index_.end()) return;
    total_ -= found->second->cost;
    released = std::move(found->second->value);
    entries_.erase(found->second);
    index_.erase(found);
  }

  // Empties the cache, as the system may at any time under memory pressure.
  void removeAll() {
    std::list<Entry> released;
    std::lock_guard lock(mutex_);
    released.swap(entries_);
    index_.clear();
    total_ = 0;
  }

  std::size_t totalCost() const {
    std::lock_guard lock(mutex_);
    return total_;
  }
  std::size_t count() const {
    std::lock_guard lock(mutex_);
    return index_.size();
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  using Entries = std::list<Entry>;

  // Under the lock: the least recently used entries go until the total fits.
  void evictToFit(std::vector<Value>& released) {
    while (total_ > limit_) {
      Entry& oldest = entries_.back();
      total_ -= oldest.cost;
      index_.erase(oldest.key);
      released.push_back(std::move(oldest.value));
      entries_.pop_back();
    }
  }

  std::size_t limit_;
  mutable std::mutex mutex_;
  Entries entries_;  // most recently used first
  std::unordered_map<Key, typename Entries::iterator, Hash, KeyEqual> index_;
  std::size_t total_ = 0;
};

}  // namespace tarnwick
