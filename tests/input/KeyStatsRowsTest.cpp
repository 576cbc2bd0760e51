// The keys tab's rows and counters over real session statistics: the launch
// state, a click alone, shares and bars, the last minute falling without
// input, Reset, and the two key names this desktop calls otherwise.

#include <gtest/gtest.h>

#include "input/KeyStatsRows.h"

namespace tarnwick {
namespace {

InputEvent click(InputEventType type, int button = 0) {
  InputEvent e;
  e.type = type;
  e.buttonNumber = button;
  return e;
}

std::vector<std::int64_t> values(const KeyStatsScreen& s) {
  std::vector<std::int64_t> v;
  for (const auto& c : s.counters) v.push_back(c.value);
  return v;
}

TEST(KeyStatsRowsTest, AtLaunchEverythingIsZeroAndResetIsOff) {
  KeyStatistics stats;
  const KeyStatsScreen s = keyStatsScreen(stats, Date{0}, "en_US");
  EXPECT_EQ(s.lastKeyText, "—");
  ASSERT_EQ(s.counters.size(), 3u);
  EXPECT_EQ(s.counters[0].title, "SESSION PRESSES");
  EXPECT_EQ(s.counters[1].title, "LAST 60 SEC");
  EXPECT_EQ(s.counters[2].title, "UNIQUE KEYS");
  EXPECT_EQ(values(s), (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_TRUE(s.rows.empty());
  EXPECT_FALSE(s.resetEnabled);
}

TEST(KeyStatsRowsTest, OneClickRanksTheMouseAtFullShare) {
  KeyStatistics stats;
  ASSERT_TRUE(stats.recordClick(click(InputEventType::leftMouseDown)));
  const KeyStatsScreen s = keyStatsScreen(stats, Date{0}, "en_US");
  EXPECT_EQ(values(s), (std::vector<std::int64_t>{0, 0, 0}));
  ASSERT_EQ(s.rows.size(), 1u);
  EXPECT_TRUE(s.rows[0].isMouse);
  EXPECT_EQ(s.rows[0].chipText, "Left");
  EXPECT_EQ(s.rows[0].mouseHelp, "Left mouse button");
  EXPECT_EQ(s.rows[0].shareText, "100%");
  EXPECT_EQ(s.rows[0].accessibilityLabel, "Rank 1, Left mouse button, 1 clicks");
  EXPECT_TRUE(s.resetEnabled);
  EXPECT_EQ(s.lastKeyText, "—");
}

TEST(KeyStatsRowsTest, SharesAndBarsFollowTheCounts) {
  KeyStatistics stats;
  for (int i = 0; i < 3; ++i) stats.record("A", Date{1});
  stats.record("B", Date{2});
  const KeyStatsScreen s = keyStatsScreen(stats, Date{2}, "en_US");
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0].chipText, "A");
  EXPECT_EQ(s.rows[0].shareText, "75%");
  EXPECT_EQ(s.rows[1].shareText, "25%");
  EXPECT_DOUBLE_EQ(s.rows[0].barFraction, 1.0);
  EXPECT_DOUBLE_EQ(s.rows[1].barFraction, 1.0 / 3);
  EXPECT_EQ(s.rows[0].accessibilityLabel, "Rank 1, A key, 3 presses");
  EXPECT_EQ(s.lastKeyText, "B");
  EXPECT_EQ(values(s), (std::vector<std::int64_t>{4, 4, 2}));
}

TEST(KeyStatsRowsTest, GroupedCountsAndTheLastMinuteFallWithoutInput) {
  KeyStatistics stats;
  for (int i = 0; i < 1204; ++i) stats.record("Return", Date{100});
  KeyStatsScreen s = keyStatsScreen(stats, Date{100}, "en_US");
  EXPECT_EQ(s.counters[0].text, "1,204");
  EXPECT_EQ(s.rows[0].countText, "1,204");
  EXPECT_EQ(s.rows[0].accessibilityLabel, "Rank 1, Return key, 1204 presses");
  EXPECT_EQ(keyStatsScreen(stats, Date{159}, "en_US").counters[1].value, 1204);
  EXPECT_EQ(keyStatsScreen(stats, Date{160}, "en_US").counters[1].value, 0);
}

TEST(KeyStatsRowsTest, ResetEmptiesTheSession) {
  KeyStatistics stats;
  stats.record("A", Date{0});
  stats.recordClick(click(InputEventType::rightMouseDown));
  stats.resetSession();
  const KeyStatsScreen s = keyStatsScreen(stats, Date{0}, "en_US");
  EXPECT_EQ(values(s), (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_TRUE(s.rows.empty());
  EXPECT_FALSE(s.resetEnabled);
  EXPECT_EQ(s.lastKeyText, "—");
}

TEST(KeyStatsRowsTest, PlatformKeyNamesReadAsThisDesktopNamesThem) {
  struct Case { const char* label; const char* shown; };
  for (const Case& c : {Case{"Command", "Super"}, Case{"Option", "Alt"}, Case{"Control", "Control"},
                        Case{"Shift", "Shift"}, Case{"A", "A"}})
    EXPECT_EQ(shownKeyName(c.label), c.shown) << c.label;

  KeyStatistics stats;
  stats.record("Command", Date{0});
  const KeyStatsScreen s = keyStatsScreen(stats, Date{0}, "en_US");
  EXPECT_EQ(s.lastKeyText, "Super");
  EXPECT_EQ(s.rows[0].chipText, "Super");
  EXPECT_EQ(s.rows[0].accessibilityLabel, "Rank 1, Super key, 1 presses");
  EXPECT_TRUE(stats.counts().peek().contains("Command"));  // counted under its own label
}

}  // namespace
}  // namespace tarnwick
