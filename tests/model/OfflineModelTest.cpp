#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/OfflineModelArguments.h"
#include "common/PrivateDataHome.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "model/GameViewModel.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

// Every file under `folder`, by its path from there.
std::vector<std::string> filesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
  return files;
}

// A minute of counted typing that ends in a closed upload window, the way a
// benchmark types.
void typeAMinute(GameViewModel::Arguments args) {
  GameViewModel model(std::move(args));
  model.leaderboardRecording = true;
  for (int i = 0; i < 600; ++i) model.registerAttack(false, "K", false, false, 1000 + i * 0.1);
  model.saveNow();
  model.leaderboardBatcher->closeWindow();
  LeaderboardBatcher::drainWriterQueue();
}

// The process's standard store opens again, under whatever data folder is
// current, and is let go at the end.
class ReopenedStandardStore {
 public:
  ReopenedStandardStore() { PreferencesStore::setStandard(nullptr); }
  ~ReopenedStandardStore() { PreferencesStore::setStandard(nullptr); }
};

TEST(OfflineModelTest, AModelBuiltAsTheBenchmarksBuildItWritesNothingInTheUsersDataFolder) {
  // The user's folders, as a developer running the benchmarks has them.
  testing::TempDir data, home;
  testing::ScopedEnv dataVariable{"XDG_DATA_HOME", data.path().string()};
  testing::ScopedEnv homeVariable{"HOME", home.path().string()};
  // A benchmark program runs in a data folder of its own, and builds its
  // models with the offline arguments.
  std::optional<testing::PrivateDataHome> benchmarkProgram{std::in_place};
  std::optional<ReopenedStandardStore> standard{std::in_place};

  MemoryPreferencesStore store;
  store.setBool(kFirstRunCompleteKey, true);
  ManualScheduler clock;
  typeAMinute(testing::offlineModelArguments(store, clock));
  EXPECT_TRUE(filesUnder(data.path()).empty()) << filesUnder(data.path()).front();
  EXPECT_TRUE(filesUnder(home.path()).empty()) << filesUnder(home.path()).front();
  standard.reset();
  benchmarkProgram.reset();

  // The same minute in a model left to its own defaults queues its batch
  // there, for the next real game to upload: what the check above would see.
  MemoryPreferencesStore plain;
  plain.setBool(kFirstRunCompleteKey, true);
  GameViewModel::Arguments defaults;
  defaults.saveDefaults = &plain;
  defaults.scheduler = &clock;
  typeAMinute(std::move(defaults));
  EXPECT_FALSE(filesUnder(data.path()).empty());
}

}  // namespace
}  // namespace tarnwick
