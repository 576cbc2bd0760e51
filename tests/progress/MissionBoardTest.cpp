#include "progress/MissionBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/CalendarIn.h"

namespace tarnwick {
namespace {

using Goal = Mission::Goal;
using Kind = MissionPeriodKind;

using testing::calendarIn;

// Wednesday 2024-01-03 15:30 in New York (20:30 UTC); its day starts at
// 05:00 UTC, its ISO week on Monday 2024-01-01 05:00 UTC.
constexpr Date kWednesdayAfternoon{726006600};
constexpr Date kWednesdayStart{725950800};
constexpr Date kThursdayStart{726037200};
constexpr Date kMondayStart{725778000};
constexpr Date kNextMondayStart{726382800};

std::vector<std::string> idsOf(const MissionPeriod& period) {
  std::vector<std::string> ids;
  for (const Mission& mission : period.missions) ids.push_back(mission.id);
  return ids;
}

// A period of today holding the given missions, far from full.
MissionPeriod periodWith(std::vector<Mission> missions) {
  MissionPeriod period;
  period.startsAt = kWednesdayStart;
  period.expiresAt = kThursdayStart;
  period.missions = std::move(missions);
  return period;
}

Mission missionOf(Goal goal, std::int64_t target = 1'000'000, std::string id = "") {
  Mission mission;
  mission.id = id.empty() ? "d-1-" + std::string(goalName(goal)) : std::move(id);
  mission.goal = goal;
  mission.target = target;
  mission.reward = 6;
  return mission;
}

// ------------------------------------------------------------ generation

TEST(MissionGeneration, DailyPeriodIsTheLocalDayWithTheDaysRotation) {
  const auto period =
      MissionPeriod::generate(Kind::daily, 3, kWednesdayAfternoon, calendarIn("America/New_York"), 5);
  EXPECT_EQ(period.startsAt, kWednesdayStart) << "local midnight";
  EXPECT_EQ(period.expiresAt, kThursdayStart) << "the next local midnight";
  // Day 738,890 of the era: 738890 mod 4, 11, 5 = 2, 9, 0.
  EXPECT_EQ(idsOf(period), (std::vector<std::string>{"d-1704258000-keyboard-crusade",
                                                     "d-1704258000-twin-blades",
                                                     "d-1704258000-siege-breaker"}));
  ASSERT_EQ(period.missions.size(), 3u);
  const Mission& siege = period.missions[2];
  EXPECT_EQ(siege.goal, Goal::damage);
  EXPECT_EQ(siege.target, 3000 * 7) << "a damage of 5 uses the least factor, 7";
  EXPECT_EQ(siege.name, "Siege Breaker");
  EXPECT_EQ(period.missions[0].target, 4000);
  EXPECT_EQ(period.missions[1].target, 2400);
  for (const Mission& mission : period.missions) {
    EXPECT_EQ(mission.reward, 6) << "level 3 pays 2 x 3";
    EXPECT_EQ(mission.progress, 0);
    EXPECT_FALSE(mission.claimed);
  }
  EXPECT_EQ(period.damageRemainder, 0);
  EXPECT_FALSE(period.balancedCounts);
  EXPECT_FALSE(period.activeMinuteStart);
  EXPECT_FALSE(period.activeMinuteAttacks);
}

TEST(MissionGeneration, WeeklyPeriodRunsMondayToMondayWithTheWeeksRotation) {
  const LocalCalendar newYork = calendarIn("America/New_York");
  const auto period = MissionPeriod::generate(Kind::weekly, 7, kWednesdayAfternoon, newYork, 5);
  EXPECT_EQ(period.startsAt, kMondayStart);
  EXPECT_EQ(period.expiresAt, kNextMondayStart);
  // Monday's ordinal 738,888 / 7 = 105,555: mod 4, 11, 5 = 3, 10, 0.
  EXPECT_EQ(idsOf(period), (std::vector<std::string>{"w-1704085200-long-watch",
                                                     "w-1704085200-vowel-oath",
                                                     "w-1704085200-siege-breaker"}));
  EXPECT_EQ(period.missions[0].target, 150);
  EXPECT_EQ(period.missions[1].target, 750);
  EXPECT_EQ(period.missions[2].target, 15000 * 7);
  EXPECT_EQ(period.missions[0].reward, 35) << "5 x level 7";

  // A Sunday belongs to the week of the Monday before it: Sunday 2021-01-03,
  // in week 53 of 2020, opens on 2020-12-28 (ordinal 737,789; / 7 = 105,398).
  const auto sunday =
      MissionPeriod::generate(Kind::weekly, 1, Date{631368000}, LocalCalendar::utc(), 7);
  EXPECT_EQ(sunday.startsAt, Date{630806400});
  EXPECT_EQ(sunday.expiresAt, Date{631411200});
  EXPECT_EQ(idsOf(sunday), (std::vector<std::string>{"w-1609113600-keyboard-crusade",
                                                     "w-1609113600-high-ground",
                                                     "w-1609113600-vowel-flare"}));
}

TEST(MissionGeneration, ConsecutiveDaysStepThroughEachFamily) {
  const LocalCalendar newYork = calendarIn("America/New_York");
  const auto today = MissionPeriod::generate(Kind::daily, 1, kWednesdayAfternoon, newYork, 7);
  const auto tomorrow = MissionPeriod::generate(Kind::daily, 1, kThursdayStart, newYork, 7);
  EXPECT_EQ(tomorrow.startsAt, today.expiresAt);
  EXPECT_EQ(idsOf(tomorrow), (std::vector<std::string>{"d-1704344400-long-watch",
                                                      "d-1704344400-vowel-oath",
                                                      "d-1704344400-titan-fall"}));
}

TEST(MissionGeneration, RewardsFollowTheClampedLevel) {
  struct Case {
    std::int64_t level;
    std::int64_t daily;
    std::int64_t weekly;
  };
  const std::vector<Case> cases{
      {-3, 5, 20}, {0, 5, 20}, {1, 5, 20}, {2, 5, 20}, {3, 6, 20},
      {4, 8, 20},  {7, 14, 35}, {99, 198, 495}, {150, 198, 495},
  };
  const LocalCalendar utc = LocalCalendar::utc();
  for (const Case& c : cases) {
    const auto daily = MissionPeriod::generate(Kind::daily, c.level, Date{0}, utc, 7);
    const auto weekly = MissionPeriod::generate(Kind::weekly, c.level, Date{0}, utc, 7);
    for (const Mission& mission : daily.missions) EXPECT_EQ(mission.reward, c.daily) << c.level;
    for (const Mission& mission : weekly.missions) EXPECT_EQ(mission.reward, c.weekly) << c.level;
  }
}

TEST(MissionGeneration, DamageTargetsScaleByTheClampedDamage) {
  struct Case {
    double damage;
    std::int64_t target;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases{
      {5, 3000 * 7},      {7, 3000 * 7},       {7.25, 21750},       {7.0001, 21001},
      {10000, 3000 * 8005}, {nan, 3000 * 7},   {inf, 3000 * 7},     {-inf, 3000 * 7},
  };
  for (const Case& c : cases) {
    const auto period = MissionPeriod::generate(Kind::daily, 1, kWednesdayAfternoon,
                                                calendarIn("America/New_York"), c.damage);
    ASSERT_EQ(period.missions.size(), 3u);
    EXPECT_EQ(period.missions[2].target, c.target) << c.damage;
    EXPECT_EQ(period.missions[0].target, 4000) << "other families never scale";
  }
}

TEST(MissionGeneration, DaylightSavingDaysAreShortOrLong) {
  // 2021-03-14 in New York lasts 23 hours.
  const auto period =
      MissionPeriod::generate(Kind::daily, 1, Date{637416000}, calendarIn("America/New_York"), 7);
  EXPECT_EQ(period.startsAt, Date{637390800});
  EXPECT_EQ(period.expiresAt.secondsSince(period.startsAt), 23 * 3600.0);
}

TEST(MissionGeneration, AnUnreadableDateStillGivesAWholeUtcDay) {
  const auto period = MissionPeriod::generate(Kind::weekly, 1, Date{std::nan("")},
                                              LocalCalendar::utc(), 7);
  EXPECT_EQ(period.startsAt, Date{0}) << "Monday 2001-01-01";
  EXPECT_EQ(period.expiresAt, Date{7 * 86400.0});
  EXPECT_EQ(period.missions.size(), 3u);
  EXPECT_TRUE(encodeJsonText(period)) << "nothing unsaveable in it";
}

// ------------------------------------------------------------ rebalancing

TEST(MissionRebalance, LowersEarlierTargetsToTheCurrentBalance) {
  struct Case {
    const char* what;
    Kind kind;
    Mission before;
    std::int64_t target;
    std::int64_t progress;
  };
  const std::vector<Case> cases{
      {"long-watch: target and progress come down",
       Kind::daily, {"d-1-long-watch", Goal::activeMinutes, 360, 6, "The Long Watch", 200, false}, 30, 30},
      {"damage keeps its factor 7",
       Kind::daily, {"d-1-siege-breaker", Goal::damage, 100000 * 7, 6, "Siege Breaker", 5, false}, 21000, 5},
      {"weekly damage with factor 12.5",
       Kind::weekly, {"w-1-titan-fall", Goal::damage, 750000 * 25 / 2, 20, {}, 0, false}, 250000, 0},
      {"an old '-letters' id is letter-legion",
       Kind::weekly, {"w-1-letters", Goal::letterAttacks, 300000, 20, {}, 299999, true}, 14000, 14000},
      {"an old '-damage' id is siege-breaker",
       Kind::daily, {"d-1-damage", Goal::damage, 100000 * 9, 5, {}, 0, false}, 27000, 0},
      {"a target already lower stays",
       Kind::daily, {"d-1-long-watch", Goal::activeMinutes, 20, 6, {}, 5, false}, 20, 5},
      {"an equal target stays",
       Kind::daily, {"d-1-relentless", Goal::attacks, 5000, 6, {}, 7, false}, 5000, 7},
      {"an unknown id stays",
       Kind::daily, {"d-1-mystery", Goal::attacks, 999999, 6, {}, 7, false}, 999999, 7},
  };
  for (const Case& c : cases) {
    MissionPeriod period = periodWith({c.before});
    period.rebalance(c.kind);
    const Mission& after = period.missions.front();
    EXPECT_EQ(after.target, c.target) << c.what;
    EXPECT_EQ(after.progress, c.progress) << c.what;
    EXPECT_EQ(after.id, c.before.id) << c.what;
    EXPECT_EQ(after.reward, c.before.reward) << c.what;
    EXPECT_EQ(after.name, c.before.name) << c.what;
    EXPECT_EQ(after.claimed, c.before.claimed) << c.what;
  }
}

TEST(MissionRebalance, BalancedCountsAreCappedAtTheNewShare) {
  MissionPeriod period = periodWith({{"w-1-twin-blades", Goal::balancedHands, 360000, 20, {}, 7010, false}});
  period.balancedCounts = std::map<std::string, std::int64_t>{{"left", 7000}, {"right", 10}};
  period.rebalance(Kind::weekly);
  EXPECT_EQ(period.missions[0].target, 12000);
  EXPECT_EQ(period.balancedCounts, (std::map<std::string, std::int64_t>{{"left", 6000}, {"right", 10}}))
      << "a share of 12000 / 2";
  EXPECT_EQ(period.missions[0].progress, 6010);

  period.missions[0] = {"d-1-vowel-oath", Goal::balancedVowels, 15000, 5, {}, 2520, false};
  period.balancedCounts = std::map<std::string, std::int64_t>{{"A", 2000}, {"E", 500}, {"U", 20}};
  period.rebalance(Kind::daily);
  EXPECT_EQ(period.missions[0].target, 150);
  EXPECT_EQ(period.balancedCounts, (std::map<std::string, std::int64_t>{{"A", 30}, {"E", 30}, {"U", 20}}));
  EXPECT_EQ(period.missions[0].progress, 80) << "the sum of the capped counts";
}

// ------------------------------------------------------------ recording

TEST(MissionRecording, EachGoalCountsItsKeys) {
  const std::vector<Goal> goals{
      Goal::attacks,   Goal::letterAttacks, Goal::keyboardAttacks, Goal::vowels,
      Goal::consonants, Goal::spaces,       Goal::digits,          Goal::punctuation,
      Goal::homeRow,   Goal::upperRow,      Goal::lowerRow,        Goal::damage,
      Goal::letterDamage, Goal::vowelDamage, Goal::consonantDamage,
  };
  struct Case {
    std::optional<std::string> label;
    // attacks letter keyboard vowel consonant space digit punct home upper lower
    // damage letterDmg vowelDmg consonantDmg, for an attack of 3 hit points
    std::vector<std::int64_t> steps;
  };
  const std::vector<Case> cases{
      {"A", {1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 3, 3, 3, 0}},
      {"E", {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 3, 3, 3, 0}},
      {"J", {1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 3, 3, 0, 3}},
      {"Q", {1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 3, 3, 0, 3}},
      {"M", {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 3, 0, 3}},
      {"Space", {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"1", {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"!", {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}},
      {"+", {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}},
      {"€", {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}},
      {"a", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"É", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      // One character whose first scalar is "A": a letter, but not the vowel
      // "A" itself, and no row holds it.
      {"A\xCC\x81", {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3}},
      {"Tab", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"!!", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"12", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {std::nullopt, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Mission> missions;
    for (const Goal goal : goals) missions.push_back(missionOf(goal));
    MissionPeriod period = periodWith(std::move(missions));
    period.recordAttack(c.label, kWednesdayAfternoon, 3);
    for (std::size_t i = 0; i < goals.size(); ++i) {
      EXPECT_EQ(period.missions[i].progress, c.steps[i])
          << "label " << c.label.value_or("(none)") << ", goal " << goalName(goals[i]);
    }
  }
}

TEST(MissionRecording, WholeDamageCarriesItsFraction) {
  MissionPeriod period = periodWith({missionOf(Goal::damage)});
  std::vector<std::int64_t> progress;
  for (int i = 0; i < 3; ++i) {
    period.recordAttack(std::nullopt, kWednesdayAfternoon, 0.4);
    progress.push_back(period.missions[0].progress);
  }
  EXPECT_EQ(progress, (std::vector<std::int64_t>{0, 0, 1}));
  EXPECT_NEAR(period.damageRemainder, 0.2, 1e-12);

  // Bad damage is neutralised: nothing for not-a-number or below zero, at
  // most a billion.
  period = periodWith({missionOf(Goal::damage, 1'000'000'000'000)});
  period.recordAttack("A", kWednesdayAfternoon, std::nan(""));
  period.recordAttack("A", kWednesdayAfternoon, -5);
  EXPECT_EQ(period.missions[0].progress, 0);
  period.recordAttack("A", kWednesdayAfternoon, std::numeric_limits<double>::infinity());
  EXPECT_EQ(period.missions[0].progress, 0);
  period.recordAttack("A", kWednesdayAfternoon, 5e9);
  EXPECT_EQ(period.missions[0].progress, 1'000'000'000);
}

TEST(MissionRecording, TheRemainderMovesOnlyWhenADamageMissionCounts) {
  MissionPeriod period = periodWith({missionOf(Goal::letterDamage), missionOf(Goal::attacks)});
  period.damageRemainder = 0.5;
  period.recordAttack("1", kWednesdayAfternoon, 2.25);
  EXPECT_EQ(period.damageRemainder, 0.5) << "a digit is no letter";
  period.recordAttack("B", kWednesdayAfternoon, 2.25);
  EXPECT_EQ(period.missions[0].progress, 2);
  EXPECT_EQ(period.damageRemainder, 0.75);

  period.missions[0].claimed = true;
  period.recordAttack("B", kWednesdayAfternoon, 2.25);
  EXPECT_EQ(period.damageRemainder, 0.75) << "a claimed mission counts nothing";
  EXPECT_EQ(period.missions[0].progress, 2);
  EXPECT_EQ(period.missions[1].progress, 3);
}

TEST(MissionRecording, ProgressStopsAtTheTargetAndOutsideThePeriod) {
  MissionPeriod period = periodWith({missionOf(Goal::attacks, 2), missionOf(Goal::damage, 10)});
  for (int i = 0; i < 5; ++i) period.recordAttack("A", kWednesdayAfternoon, 4);
  EXPECT_EQ(period.missions[0].progress, 2);
  EXPECT_EQ(period.missions[1].progress, 10);
  EXPECT_EQ(period.readyCount(), 2);

  MissionPeriod fresh = periodWith({missionOf(Goal::attacks)});
  fresh.recordAttack("A", kWednesdayStart.addingSeconds(-1), 1);
  fresh.recordAttack("A", kThursdayStart, 1);
  EXPECT_EQ(fresh.missions[0].progress, 0) << "before the start and at the expiry";
  fresh.recordAttack("A", kWednesdayStart, 1);
  EXPECT_EQ(fresh.missions[0].progress, 1) << "the start itself belongs to the period";

  MissionPeriod empty = periodWith({});
  empty.recordAttack("A", kWednesdayAfternoon, 1);
  EXPECT_EQ(empty, periodWith({}));
}

TEST(MissionRecording, AMinuteCountsOnItsSixtiethAttack) {
  const Date minute = kWednesdayAfternoon;  // 20:30:00 UTC, a whole minute
  MissionPeriod period = periodWith({missionOf(Goal::activeMinutes)});
  for (int i = 0; i < 59; ++i) period.recordAttack(std::nullopt, minute.addingSeconds(i * 0.9), 1);
  EXPECT_EQ(period.missions[0].progress, 0);
  EXPECT_EQ(period.activeMinuteAttacks, 59);
  period.recordAttack(std::nullopt, minute.addingSeconds(59.5), 1);
  EXPECT_EQ(period.missions[0].progress, 1);
  period.recordAttack(std::nullopt, minute.addingSeconds(59.9), 1);
  EXPECT_EQ(period.missions[0].progress, 1) << "the 61st adds nothing";
  EXPECT_EQ(period.activeMinuteAttacks, 60);

  // 59 in one minute and one in the next add nothing.
  MissionPeriod split = periodWith({missionOf(Goal::activeMinutes)});
  for (int i = 0; i < 59; ++i) split.recordAttack(std::nullopt, minute.addingSeconds(i), 1);
  split.recordAttack(std::nullopt, minute.addingSeconds(60), 1);
  EXPECT_EQ(split.missions[0].progress, 0);
  EXPECT_EQ(split.activeMinuteStart, minute.addingSeconds(60));
  EXPECT_EQ(split.activeMinuteAttacks, 1);

  // An attack stamped in an earlier minute neither counts nor resets.
  split.recordAttack(std::nullopt, minute.addingSeconds(30), 1);
  EXPECT_EQ(split.activeMinuteStart, minute.addingSeconds(60));
  EXPECT_EQ(split.activeMinuteAttacks, 1);
}

TEST(MissionRecording, BalancedGoalsRewardEvenness) {
  MissionPeriod hands = periodWith({missionOf(Goal::balancedHands, 10)});
  for (int i = 0; i < 6; ++i) hands.recordAttack("A", kWednesdayAfternoon, 1);
  hands.recordAttack("J", kWednesdayAfternoon, 1);
  hands.recordAttack("1", kWednesdayAfternoon, 1);
  hands.recordAttack(std::nullopt, kWednesdayAfternoon, 1);
  EXPECT_EQ(hands.balancedCounts, (std::map<std::string, std::int64_t>{{"left", 5}, {"right", 1}}));
  EXPECT_EQ(hands.missions[0].progress, 6);
  EXPECT_EQ(hands.balanceSummary(hands.missions[0], "en_US"), "Left: 5 · Right: 1");

  MissionPeriod vowels = periodWith({missionOf(Goal::balancedVowels, 7)});
  for (const char* key : {"A", "A", "U", "B", "O"}) vowels.recordAttack(key, kWednesdayAfternoon, 1);
  EXPECT_EQ(vowels.balancedCounts, (std::map<std::string, std::int64_t>{{"A", 1}, {"O", 1}, {"U", 1}}))
      << "a share of 7 / 5 = 1 per vowel; B is no vowel";
  EXPECT_EQ(vowels.missions[0].progress, 3);
  EXPECT_EQ(vowels.balanceSummary(vowels.missions[0], "en_US"), "A: 1 · E: 0 · I: 0 · O: 1 · U: 1");

  EXPECT_FALSE(vowels.balanceSummary(missionOf(Goal::attacks)));
  EXPECT_EQ(periodWith({}).balanceSummary(missionOf(Goal::balancedHands), "en_US"), "Left: 0 · Right: 0");
}

// ------------------------------------------------------------ claims

TEST(MissionClaims, AReadyMissionPaysOnce) {
  Mission ready = missionOf(Goal::attacks, 5, "d-1-relentless");
  ready.progress = 5;
  ready.reward = 14;
  MissionPeriod period = periodWith({missionOf(Goal::vowels, 5, "d-1-vowel-volley"), ready});
  EXPECT_EQ(period.readyCount(), 1);
  EXPECT_EQ(period.claim("d-1-vowel-volley"), std::nullopt) << "not finished";
  EXPECT_EQ(period.claim("d-1-nothing"), std::nullopt);
  EXPECT_EQ(period.claim("d-1-relentless"), 14);
  EXPECT_TRUE(period.missions[1].claimed);
  EXPECT_EQ(period.claim("d-1-relentless"), std::nullopt) << "the second claim pays nothing";
  EXPECT_EQ(period.readyCount(), 0);
}

struct BoardFixture : ::testing::Test {
  LocalCalendar newYork = calendarIn("America/New_York");
  MissionBoard board = MissionBoard::generate(3, kWednesdayAfternoon, newYork, 5);

  // Finishes the board's daily mission at `index`.
  std::string finishDaily(std::size_t index) {
    Mission& mission = board.daily.missions.at(index);
    mission.progress = mission.target;
    return mission.id;
  }
};

TEST_F(BoardFixture, AFreshBoardIsCurrentAndNeedsNoUpkeep) {
  EXPECT_EQ(board.balanceVersion, 2);
  EXPECT_EQ(board.daily.startsAt, kWednesdayStart);
  EXPECT_EQ(board.weekly.startsAt, kMondayStart);
  const MissionBoard before = board;
  EXPECT_FALSE(board.bringUpToDate(kWednesdayAfternoon, 3, newYork, 5));
  EXPECT_EQ(board, before);
}

TEST_F(BoardFixture, UpkeepRenewsOnlyTheExpiredPeriod) {
  const MissionPeriod weekly = board.weekly;
  EXPECT_TRUE(board.bringUpToDate(kThursdayStart.addingSeconds(1), 9, newYork, 5));
  EXPECT_EQ(board.daily.startsAt, kThursdayStart);
  EXPECT_EQ(board.daily.missions[0].reward, 18) << "made for the level of now";
  EXPECT_EQ(board.weekly, weekly);

  EXPECT_TRUE(board.bringUpToDate(kNextMondayStart, 9, newYork, 5));
  EXPECT_EQ(board.weekly.startsAt, kNextMondayStart);
  EXPECT_EQ(board.daily.startsAt, kNextMondayStart);
}

TEST_F(BoardFixture, AnOlderBoardIsRebalancedOnce) {
  board.balanceVersion.reset();
  board.daily.missions[0] = {"d-1-long-watch", Goal::activeMinutes, 360, 6, {}, 200, false};
  EXPECT_TRUE(board.bringUpToDate(kWednesdayAfternoon, 3, newYork, 5));
  EXPECT_EQ(board.balanceVersion, 2);
  EXPECT_EQ(board.daily.missions[0].target, 30);
  EXPECT_EQ(board.readyCount(), 1);
  EXPECT_FALSE(board.bringUpToDate(kWednesdayAfternoon, 3, newYork, 5));

  board.balanceVersion = 1;
  EXPECT_TRUE(board.bringUpToDate(kWednesdayAfternoon, 3, newYork, 5)) << "any other version too";
  EXPECT_EQ(board.balanceVersion, 2);
}

TEST_F(BoardFixture, AttacksCountIntoBothPeriods) {
  board.recordAttack("Space", kWednesdayAfternoon, 12);
  EXPECT_EQ(board.daily.missions[0].progress, 1) << "keyboard-crusade";
  EXPECT_EQ(board.daily.missions[2].progress, 12) << "siege-breaker";
  EXPECT_EQ(board.weekly.missions[2].progress, 12) << "siege-breaker, weekly";
  EXPECT_EQ(board.weekly.missions[0].progress, 0) << "one attack is no active minute";
}

TEST_F(BoardFixture, AClaimPaysTheDailyOrTheWeeklyMissionOnce) {
  const std::string id = finishDaily(1);
  Mission& weekly = board.weekly.missions[1];
  weekly.progress = weekly.target;
  EXPECT_EQ(board.readyCount(), 2);

  const MissionClaim paid = board.claim(id, kWednesdayAfternoon, 3, newYork, 5);
  EXPECT_EQ(paid.reward, 6);
  EXPECT_TRUE(paid.boardChanged);
  EXPECT_EQ(paid.eventProperties(), Json({{"reward", 6}}));
  EXPECT_EQ(MissionClaim::kEventName, "mission_claimed");
  EXPECT_EQ(board.readyCount(), 1);

  const MissionClaim again = board.claim(id, kWednesdayAfternoon, 3, newYork, 5);
  EXPECT_EQ(again.reward, std::nullopt);
  EXPECT_FALSE(again.boardChanged);

  EXPECT_EQ(board.claim(weekly.id, kWednesdayAfternoon, 3, newYork, 5).reward, 20);
  EXPECT_EQ(board.readyCount(), 0);
  EXPECT_EQ(board.claim("w-0-nothing", kWednesdayAfternoon, 3, newYork, 5).reward, std::nullopt);
}

TEST_F(BoardFixture, AClaimAfterExpiryRenewsThePeriodAndPaysNothing) {
  const std::string id = finishDaily(0);
  const MissionClaim late = board.claim(id, kThursdayStart, 3, newYork, 5);
  EXPECT_EQ(late.reward, std::nullopt);
  EXPECT_TRUE(late.boardChanged);
  EXPECT_EQ(board.daily.startsAt, kThursdayStart);
  EXPECT_EQ(board.readyCount(), 0) << "the finished mission went with its period";
}

TEST_F(BoardFixture, AClockSetBackBeforeThePeriodPaysNothingUntilItReturns) {
  const std::string id = finishDaily(2);
  const MissionClaim early = board.claim(id, kWednesdayStart.addingSeconds(-60), 3, newYork, 5);
  EXPECT_EQ(early.reward, std::nullopt);
  EXPECT_FALSE(early.boardChanged);
  EXPECT_EQ(board.daily.startsAt, kWednesdayStart) << "a period is not renewed backwards";
  EXPECT_EQ(board.claim(id, kWednesdayStart, 3, newYork, 5).reward, 6);

  // Nothing pays while now is before the weekly period's start either.
  board = MissionBoard::generate(3, kWednesdayAfternoon, newYork, 5);
  const std::string again = finishDaily(2);
  board.weekly.startsAt = kWednesdayAfternoon.addingSeconds(1);
  EXPECT_EQ(board.claim(again, kWednesdayAfternoon, 3, newYork, 5).reward, std::nullopt);
}

// ------------------------------------------------------------ JSON

TEST(MissionJson, PeriodsAndBoardsRoundTripWithOptionalKeysOnlyWhenPresent) {
  MissionBoard board = MissionBoard::generate(1, Date{0}, LocalCalendar::utc(), 7);
  const auto fresh = encodeJsonText(board);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->find("balancedCounts"), std::string::npos);
  EXPECT_EQ(fresh->find("activeMinuteStart"), std::string::npos);
  EXPECT_EQ(fresh->find("activeMinuteAttacks"), std::string::npos);
  EXPECT_EQ(fresh->rfind(R"({"balanceVersion":2,"daily":{"startsAt":0.0,"expiresAt":86400.0,"missions":[)", 0), 0u);
  EXPECT_EQ(decodeJsonText<MissionBoard>(*fresh).value(), board);

  board.daily.balancedCounts = std::map<std::string, std::int64_t>{{"left", 3}};
  board.daily.activeMinuteStart = Date{600};
  board.daily.activeMinuteAttacks = 12;
  board.daily.damageRemainder = 0.25;
  board.balanceVersion.reset();
  const auto full = encodeJsonText(board);
  ASSERT_TRUE(full);
  EXPECT_NE(full->find(R"("damageRemainder":0.25,"balancedCounts":{"left":3},"activeMinuteStart":600.0,)"
                       R"("activeMinuteAttacks":12})"),
            std::string::npos);
  EXPECT_EQ(full->find("balanceVersion"), std::string::npos);
  EXPECT_EQ(decodeJsonText<MissionBoard>(*full).value(), board);
}

TEST(MissionJson, StoredProgressIsReadWithinZeroToTheTarget) {
  struct Case {
    const char* progress;
    std::int64_t read;
  };
  const Case cases[] = {
      {"-9223372036854775808", 0},
      {"-1", 0},
      {"4", 4},
      {"9223372036854775807", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    const std::string text = std::string(R"({"startsAt":725950800,"expiresAt":726037200,"missions":[)") +
                             R"({"id":"d-1-twin-blades","goal":"balancedHands","target":10,"reward":6,"progress":)" +
                             c.progress + R"(,"claimed":false}],"damageRemainder":0})";
    auto period = decodeJsonText<MissionPeriod>(text);
    ASSERT_TRUE(period);
    EXPECT_EQ(period->missions[0].progress, c.read);
    // Evenness is the sum of the hands' counts: one left key so far.
    period->recordAttack("A", kWednesdayAfternoon, 1);
    EXPECT_EQ(period->missions[0].progress, 1);
  }
}

TEST(MissionJson, ATargetBelowOneIsRefused) {
  for (const char* target : {"0", "-1", "-9223372036854775808"}) {
    SCOPED_TRACE(target);
    const std::string text = std::string(R"({"id":"d-1-relentless","goal":"attacks","target":)") + target +
                             R"(,"reward":6,"progress":0,"claimed":false})";
    EXPECT_FALSE(decodeJsonText<Mission>(text));
  }
  EXPECT_TRUE(decodeJsonText<Mission>(R"({"id":"d","goal":"attacks","target":1,"reward":6,"progress":0,"claimed":false})"));
}

// Whatever play does to a board, it reads back as it was saved.
TEST(MissionJson, APlayedBoardReadsBackAsItWasSaved) {
  const LocalCalendar newYork = calendarIn("America/New_York");
  const char* const keys[] = {"A", "E", "I", "O", "U", "Q", "P", "Z", "Space", "1", ",", "Return", "é", ""};
  std::uint64_t seed = 11;
  const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
  for (int day = 0; day < 21; ++day) {
    Date now = kWednesdayStart.addingSeconds(day * 86400.0 + 600);
    MissionBoard board = MissionBoard::generate(3, now, newYork, 5.3);
    for (int stroke = 0; stroke < 400; ++stroke) {
      now = now.addingSeconds(static_cast<double>(next() % 900) / 1000.0 + 0.01);
      const char* key = keys[next() % std::size(keys)];
      board.bringUpToDate(now, 3, newYork, 5.3);
      board.recordAttack(*key ? std::optional<std::string_view>(key) : std::nullopt, now,
                         static_cast<double>(next() % 4000) / 100.0);
    }
    const auto text = encodeJsonText(board);
    ASSERT_TRUE(text);
    const auto back = decodeJsonText<MissionBoard>(*text);
    ASSERT_TRUE(back) << *text;
    EXPECT_EQ(*back, board) << "day " << day;
  }
}

TEST(MissionJson, APeriodWithoutItsRemainderOrABoardWithoutAPeriodFails) {
  EXPECT_FALSE(decodeJsonText<MissionPeriod>(R"({"startsAt":0,"expiresAt":86400,"missions":[]})"));
  EXPECT_TRUE(decodeJsonText<MissionPeriod>(
      R"({"startsAt":0,"expiresAt":86400,"missions":[],"damageRemainder":0})"));
  EXPECT_FALSE(decodeJsonText<MissionBoard>(
      R"({"balanceVersion":2,"daily":{"startsAt":0,"expiresAt":86400,"missions":[],"damageRemainder":0}})"));
}

}  // namespace
}  // namespace tarnwick
