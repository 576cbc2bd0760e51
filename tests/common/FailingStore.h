// A memory store whose writes can be made to fail, as a full disk or a
// read-only file fails them: while `failing` is set every write and batch
// changes nothing and reports `error`. Counts the transactions it took.
#pragma once

#include <string>
#include <vector>

#include "support/PreferencesStore.h"

namespace tarnwick::testing {

class FailingStore final : public PreferencesStore {
 public:
  bool failing = false;
  PreferencesError error{PreferencesError::Code::write, "Could not store (test): database or disk is full",
                         "No space left on device"};
  int transactions = 0;  // committed ones: each set, remove or batch
  std::vector<std::vector<std::string>> batches;  // the keys of each committed batch

  std::optional<PrefValue> object(std::string_view key) const override { return inner_.object(key); }
  bool contains(std::string_view key) const override { return inner_.contains(key); }
  std::vector<std::string> keys() const override { return inner_.keys(); }
  bool isPersistent() const override { return true; }

 protected:
  Status<PreferencesError> storeValue(std::string_view key, PrefValue value) override {
    if (failing) return fail(error);
    ++transactions;
    return inner_.trySet(key, std::move(value));
  }
  Status<PreferencesError> removeValue(std::string_view key) override {
    if (failing) return fail(error);
    ++transactions;
    return inner_.tryRemove(key);
  }
  Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) override {
    if (failing) return fail(error);
    ++transactions;
    std::vector<std::string> keys;
    for (const PreferenceChange& change : changes) keys.push_back(change.key);
    batches.push_back(std::move(keys));
    return inner_.tryApply(std::move(changes));
  }

 private:
  MemoryPreferencesStore inner_;
};

}  // namespace tarnwick::testing
