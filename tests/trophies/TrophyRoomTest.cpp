// The trophy room's rules: category and secrecy by goal, the filtered and
// sorted lists, the next milestone, the percentage and the grouped counts,
// the hidden count and the empty states; and the same rules over a model.

#include <gtest/gtest.h>

#include <map>

#include "model/ModelFixture.h"
#include "trophies/TrophyRoom.h"

namespace tarnwick::trophies {
namespace {

using Kind = Achievement::Goal::Kind;

// The model's visibility rule over a hand-made set of ids and progress.
TrophyInputs inputs(std::set<std::string> unlocked, std::map<std::string, std::int64_t> progress = {}) {
  TrophyInputs in;
  in.catalog = Achievement::catalog();
  for (const Achievement& a : in.catalog)
    if (!isSecret(a.goal.kind) || unlocked.contains(a.id)) in.visible.push_back(a);
  in.unlocked = std::move(unlocked);
  in.progress = [progress](const Achievement& a) {
    auto it = progress.find(a.id);
    return it == progress.end() ? std::int64_t{0} : it->second;
  };
  return in;
}

std::set<std::string> idsOf(Kind kind) {
  std::set<std::string> ids;
  for (const Achievement& a : Achievement::catalog())
    if (a.goal.kind == kind) ids.insert(a.id);
  return ids;
}

TEST(TrophyRulesTest, CategoryAndSecrecyFollowTheGoal) {
  struct Case { Kind kind; TrophyCategory category; bool secret; };
  for (const Case& c : {Case{Kind::bosses, TrophyCategory::combat, false},
                        Case{Kind::attacks, TrophyCategory::combat, false},
                        Case{Kind::weapons, TrophyCategory::combat, false},
                        Case{Kind::keyPresses, TrophyCategory::keyboard, false},
                        Case{Kind::alphabet, TrophyCategory::keyboard, true},
                        Case{Kind::key, TrophyCategory::keyboard, true}}) {
    EXPECT_EQ(category(c.kind), c.category) << static_cast<int>(c.kind);
    EXPECT_EQ(isSecret(c.kind), c.secret) << static_cast<int>(c.kind);
  }
  EXPECT_EQ(filterLabel(AchievementFilter::keyboard), "Keyboard");
  EXPECT_EQ(filterSymbol(AchievementFilter::all), "square.grid.2x2.fill");
  EXPECT_EQ(filterSymbol(AchievementFilter::combat), "");
}

TEST(TrophyRulesTest, FractionAndPercentUseOneBelowATargetOfTwo) {
  struct Case { std::int64_t v, t; double fraction; std::int64_t percent; };
  for (const Case& c : {Case{999, 1000, 0.999, 99}, Case{0, 0, 0, 0}, Case{1, 1, 1, 100},
                        Case{1, 0, 1, 100}, Case{3, 2, 1, 150}, Case{1, 3, 1.0 / 3, 33},
                        Case{-4, 10, 0, -40}}) {
    EXPECT_DOUBLE_EQ(progressFraction(c.v, c.t), c.fraction) << c.v << "/" << c.t;
    EXPECT_EQ(progressPercent(c.v, c.t), c.percent) << c.v << "/" << c.t;
  }
}

TEST(TrophyRoomTest, NewGameShowsThirteenInProgressAndThirtyThreeHidden) {
  const TrophyRoom room = trophyRoom(inputs({}), AchievementFilter::all, false);
  EXPECT_EQ(room.headerText, "0 / 46");
  EXPECT_EQ(room.headerAccessibility, "0 of 46 trophies unlocked");
  EXPECT_EQ(room.rows.size(), 13u);
  EXPECT_EQ(room.inProgressCount, 13);
  EXPECT_EQ(room.unlockedInCategory, 0);
  EXPECT_EQ(room.subheading, "Closest milestones first");
  EXPECT_EQ(room.hiddenText, "33 hidden");
  ASSERT_FALSE(room.rows.empty());
  EXPECT_TRUE(room.rows[0].next);
  EXPECT_TRUE(room.rows[0].highlighted());
  EXPECT_EQ(std::count_if(room.rows.begin(), room.rows.end(), [](auto& r) { return r.next; }), 1);
  // Every ratio is 0: catalogue order holds.
  std::vector<std::string> ids, expected;
  for (const auto& r : room.rows) ids.push_back(r.achievement.id);
  for (const Achievement& a : Achievement::catalog())
    if (!isSecret(a.goal.kind)) expected.push_back(a.id);
  EXPECT_EQ(ids, expected);

  const TrophyRoom earned = trophyRoom(inputs({}), AchievementFilter::all, true);
  EXPECT_TRUE(earned.rows.empty());
  EXPECT_EQ(earned.subheading, "Your earned trophies");
  EXPECT_EQ(earned.hiddenText, "33 hidden");
  EXPECT_EQ(earned.emptySymbol, "trophy");
  EXPECT_EQ(earned.emptyTitle, "Your first trophy awaits");
  EXPECT_EQ(earned.emptyMessage, "Keep fighting and typing to earn trophies in this category.");
}

TEST(TrophyRoomTest, CombatHidesNothingAndKeyboardTellsOfHiddenOnes) {
  EXPECT_EQ(trophyRoom(inputs({}), AchievementFilter::combat, false).hiddenText, "");

  std::set<std::string> combat;
  for (Kind k : {Kind::bosses, Kind::attacks, Kind::weapons}) combat.merge(idsOf(k));
  const TrophyRoom allCombat = trophyRoom(inputs(combat), AchievementFilter::combat, false);
  EXPECT_TRUE(allCombat.rows.empty());
  EXPECT_EQ(allCombat.emptySymbol, "checkmark.seal.fill");
  EXPECT_EQ(allCombat.emptyTitle, "Every revealed trophy earned");
  EXPECT_EQ(allCombat.emptyMessage, "Every trophy in this category is in your collection.");

  const std::set<std::string> presses = idsOf(Kind::keyPresses);
  ASSERT_EQ(presses.size(), 3u);
  const TrophyRoom keyboard = trophyRoom(inputs(presses), AchievementFilter::keyboard, false);
  EXPECT_TRUE(keyboard.rows.empty());
  EXPECT_EQ(keyboard.hiddenText, "33 hidden");
  EXPECT_EQ(keyboard.emptyMessage, "Keep playing to discover the remaining hidden trophies.");
  EXPECT_EQ(keyboard.headerText, "3 / 46");
}

TEST(TrophyRoomTest, ClosestMilestoneFirstWithGroupedCounts) {
  // A press-count trophy at 999 of 1000, another at half; the rest at 0.
  const Achievement* thousand = nullptr;
  const Achievement* other = nullptr;
  for (const Achievement& a : Achievement::catalog()) {
    if (a.goal.kind != Kind::keyPresses) continue;
    if (a.target == 1000) thousand = &a;
    else if (!other) other = &a;
  }
  ASSERT_NE(thousand, nullptr);
  ASSERT_NE(other, nullptr);
  const TrophyInputs in = inputs({}, {{thousand->id, 999}, {other->id, other->target / 2}});
  const TrophyRoom room = trophyRoom(in, AchievementFilter::keyboard, false);
  ASSERT_GE(room.rows.size(), 2u);
  const TrophyRow& top = room.rows[0];
  EXPECT_EQ(top.achievement.id, thousand->id);
  EXPECT_TRUE(top.next);
  EXPECT_EQ(top.percentText, "99%");
  EXPECT_EQ(top.progressText, "999 / 1,000");
  EXPECT_EQ(top.remainingText, "1 to go");
  EXPECT_EQ(top.accessibilityValue, "999 of 1000");
  EXPECT_EQ(room.rows[1].achievement.id, other->id);
  EXPECT_FALSE(room.rows[1].next);
  EXPECT_FALSE(room.rows[1].highlighted());
}

TEST(TrophyRoomTest, UnlockedRowsAreHighlightedWithoutTheMilestoneAndBadgesMatchLists) {
  std::set<std::string> some = idsOf(Kind::bosses);
  const std::string letter = *idsOf(Kind::key).begin();
  some.insert(letter);  // a revealed secret joins the unlocked list and leaves the hidden count
  const TrophyInputs in = inputs(some, {{letter, 0}});
  for (AchievementFilter f : kAllFilters) {
    const TrophyRoom progress = trophyRoom(in, f, false);
    const TrophyRoom earned = trophyRoom(in, f, true);
    EXPECT_EQ(progress.inProgressCount, static_cast<int>(progress.rows.size()));
    EXPECT_EQ(earned.unlockedInCategory, static_cast<int>(earned.rows.size()));
    EXPECT_EQ(progress.unlockedInCategory, earned.unlockedInCategory);
    for (const TrophyRow& r : earned.rows) {
      EXPECT_TRUE(r.unlocked);
      EXPECT_TRUE(r.highlighted());
      EXPECT_FALSE(r.next);
      EXPECT_EQ(r.percentText, "");
      EXPECT_EQ(r.accessibilityValue, "Unlocked");
      EXPECT_EQ(r.shownProgress, r.achievement.target);  // the target, not the stored progress
    }
  }
  EXPECT_EQ(trophyRoom(in, AchievementFilter::all, true).hiddenText, "32 hidden");
  // Unlocked rows keep catalogue order.
  const TrophyRoom earned = trophyRoom(in, AchievementFilter::all, true);
  for (std::size_t i = 1; i < earned.rows.size(); ++i) {
    auto index = [](const std::string& id) {
      auto cat = Achievement::catalog();
      return std::find_if(cat.begin(), cat.end(), [&](auto& a) { return a.id == id; }) - cat.begin();
    };
    EXPECT_LT(index(earned.rows[i - 1].achievement.id), index(earned.rows[i].achievement.id));
  }
}

class TrophyModelTest : public testing_model::ModelTest {};

TEST_F(TrophyModelTest, ReadsTheModel) {
  GameViewModel& m = build();
  TrophyInputs in = trophyInputs(m);
  in.localeId = "en_US";
  const TrophyRoom fresh = trophyRoom(in, AchievementFilter::all, false);
  EXPECT_EQ(fresh.headerText, "0 / 46");
  EXPECT_EQ(fresh.rows.size(), 13u);

  m.lifetimeKeyPresses.set(999);
  m.checkAchievements(std::nullopt, false);
  in = trophyInputs(m);
  in.localeId = "en_US";
  const TrophyRoom later = trophyRoom(in, AchievementFilter::keyboard, false);
  ASSERT_FALSE(later.rows.empty());
  EXPECT_EQ(later.rows[0].progressText, "999 / 1,000");
  EXPECT_EQ(later.unlockedCount, static_cast<int>(m.unlockedAchievementIDs.peek().size()));
}

}  // namespace
}  // namespace tarnwick::trophies
