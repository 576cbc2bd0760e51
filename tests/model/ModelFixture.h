// A game model over a memory store, in virtual time, with analytics recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/ScopedEnv.h"
#include "common/FakeWorldEventTransport.h"
#include "common/TempDir.h"
#include "model/GameViewModel.h"
#include "support/Analytics.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick::testing_model {

// A memory store that counts the writes and removals of each key.
class CountingStore final : public PreferencesStore {
 public:
  std::optional<PrefValue> object(std::string_view key) const override { return inner_.object(key); }
  bool contains(std::string_view key) const override { return inner_.contains(key); }
  std::vector<std::string> keys() const override { return inner_.keys(); }
  bool isPersistent() const override { return false; }

  int writesOf(std::string_view key) const {
    auto it = writes.find(std::string(key));
    return it == writes.end() ? 0 : it->second;
  }
  void resetCounts() {
    writes.clear();
    removals.clear();
    batches = 0;
  }

  std::map<std::string, int> writes;
  std::map<std::string, int> removals;
  int batches = 0;  // transactions of more than one change count once here

 protected:
  Status<PreferencesError> storeValue(std::string_view key, PrefValue value) override {
    ++writes[std::string(key)];
    return inner_.trySet(key, std::move(value));
  }
  Status<PreferencesError> removeValue(std::string_view key) override {
    ++removals[std::string(key)];
    return inner_.tryRemove(key);
  }
  Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) override {
    ++batches;
    for (const PreferenceChange& change : changes) ++(change.value ? writes : removals)[change.key];
    return inner_.tryApply(std::move(changes));
  }

 private:
  MemoryPreferencesStore inner_;
};

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferencesStore::setStandard(standard);
    Analytics::setClient(analytics);
  }
  void TearDown() override {
    model.reset();
    // The process's wardrobe was attached to this test's store.
    HeroWardrobe::resetSharedForTesting();
    Analytics::setClient(nullptr);
    PreferencesStore::setStandard(nullptr);
  }

  GameViewModel::Arguments arguments(PreferencesStore* defaults) {
    GameViewModel::Arguments args;
    args.saveDefaults = defaults;
    args.scheduler = &clock;
    args.missionDate = [this] { return clock.now(); };
    args.worldEventTransport = worldEventScript;
    return args;
  }

  GameViewModel& build() { return build(arguments(&store)); }
  GameViewModel& build(GameViewModel::Arguments args) {
    model.reset();
    model = std::make_unique<GameViewModel>(std::move(args));
    return *model;
  }

  void putData(std::string_view key, std::string_view text) {
    store.setData(key, PrefValue::Data(text.begin(), text.end()));
  }
  std::optional<std::string> data(std::string_view key) const {
    auto d = store.dataValue(key);
    if (!d) return std::nullopt;
    return std::string(d->begin(), d->end());
  }
  Json json(std::string_view key) const {
    auto text = data(key);
    if (!text) return Json();
    auto parsed = parseJson(*text);
    return parsed ? *parsed : Json();
  }
  // The saved game with only its required keys, plus `extra` merged in.
  static std::string savedGameText(const Json& extra = Json::object()) {
    Json game = {{"version", 1},
                 {"gold", 100},
                 {"bossLevel", 1},
                 {"bossCurrentHP", 500},
                 {"purchasedWeaponIDs", {"Rusty Dagger"}},
                 {"equippedWeaponName", "Rusty Dagger"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
      if (it.value().is_null()) {
        game.erase(it.key());
      } else {
        game[it.key()] = it.value();
      }
    }
    return game.dump();
  }
  std::size_t captures(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& call : analytics->calls())
      if (call.name == name) ++n;
    return n;
  }
  std::size_t errorCaptures(std::string_view context) const {
    std::size_t n = 0;
    for (const auto& call : analytics->calls())
      if (call.kind == RecordingAnalyticsClient::Call::Kind::captureError && call.properties &&
          call.properties->value("context", "") == context)
        ++n;
    return n;
  }

  // The model's files (the batch queue, the token's copy) go to a folder of
  // the test's own, never the user's.
  testing::TempDir dataHome;
  testing::ScopedEnv dataHomeVariable{"XDG_DATA_HOME", dataHome.path().string()};
  std::shared_ptr<MemoryPreferencesStore> standard = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  ManualScheduler clock;
  // The world-event server every model built here talks to.
  std::shared_ptr<testing::FakeWorldEventTransport> worldEventScript =
      std::make_shared<testing::FakeWorldEventTransport>();
  CountingStore store;
  std::unique_ptr<GameViewModel> model;
};

}  // namespace tarnwick::testing_model
