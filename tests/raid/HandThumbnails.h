// A thumbnail source for the raid screen tests: thumbnails in memory are
// what the test puts in `cache`; every other request waits until the test
// fulfils its promise (`pending`, in the order asked).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "raid/screens/ItemArtwork.h"
#include "support/Scheduler.h"

namespace tarnwick::testing {

// A thumbnail source whose thumbnails arrive when the test says so.
struct HandThumbnails final : screens::ItemThumbnails {
  explicit HandThumbnails(Scheduler& s) : scheduler(s) {}
  BitmapRef cachedThumbnail(std::string_view name, int size) override {
    auto it = cache.find(std::string(name) + "@" + std::to_string(size));
    return it == cache.end() ? nullptr : it->second;
  }
  Async<BitmapRef> thumbnail(std::string name, int size) override {
    asked.push_back(name + "@" + std::to_string(size));
    auto [promise, future] = makePromise<BitmapRef>(scheduler);
    pending.push_back(promise);
    co_return co_await future;
  }
  const ObservableBase& revision() const override { return revisionValue; }
  const ObservableBase& failures() const override { return revisionValue; }

  Scheduler& scheduler;
  std::map<std::string, BitmapRef> cache;
  std::vector<std::string> asked;
  std::vector<Promise<BitmapRef>> pending;
  Observable<int> revisionValue{0};
};

}  // namespace tarnwick::testing
