// Proof that an accepted classic keystroke through the whole model allocates
// nothing on the main thread, whatever the boss is called: a name of 16
// bytes or more no longer fits a string's own buffer, so any copy of it on
// the way (the encounter's name, the bestiary's key) would allocate.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/AllocationCounter.h"
#include "common/OfflineModelArguments.h"
#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

TEST(StrokeAllocationTest, AClassicStrokeAllocatesNothingForAShortOrALongBossName) {
  ASSERT_TRUE(testing::allocationCountingIsLive());
  MemoryPreferencesStore store;
  store.setBool(kFirstRunCompleteKey, true);
  ManualScheduler clock;
  GameViewModel::Arguments args = testing::offlineModelArguments(store, clock);
  // The calendar is asked once per wall-clock minute; the minute stays.
  const Date now = clock.now();
  args.missionDate = [now] { return now; };
  GameViewModel model(std::move(args));
  model.leaderboardRecording = true;
  model.startClassicRush(RoguelikeHero::lookup("knight"), false);

  // The first level whose boss has a short name and the first with a long one.
  int shortLevel = 0, longLevel = 0;
  const auto& names = model.encounterNames.peek();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!shortLevel && names[i].size() < 15) shortLevel = static_cast<int>(i) + 1;
    if (!longLevel && names[i].size() >= 16) longLevel = static_cast<int>(i) + 1;
  }
  ASSERT_GT(shortLevel, 0);
  ASSERT_GT(longLevel, 0);

  double uptime = 1000;
  for (int level : {shortLevel, longLevel}) {
    SCOPED_TRACE(model.encounterNames.peek()[static_cast<std::size_t>(level - 1)]);
    model.bossLevel.set(level);
    model.bossMaxHP.set(std::numeric_limits<double>::max());
    model.bossCurrentHP.set(std::numeric_limits<double>::max());
    const auto stroke = [&] {
      uptime += 0.07;
      model.registerAttack(false, "K", false, false, uptime);
    };
    // Past the first hundred attacks, whose trophy is news once.
    for (int warmUp = 0; warmUp < 128; ++warmUp) stroke();
    const std::size_t before = testing::allocationCount();
    for (int i = 0; i < 200; ++i) stroke();
    EXPECT_EQ(testing::allocationCount() - before, 0u);
  }
}

}  // namespace
}  // namespace tarnwick
