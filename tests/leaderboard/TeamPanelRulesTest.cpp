// The clan picker's and the new-clan panel's rules.
#include "leaderboard/TeamPanelRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"

namespace tarnwick::testing_leaderboard {
namespace {

using namespace teamPanel;
using Kind = groupPanel::FieldLine::Kind;

const std::vector<LeaderboardTeam> kClans = {{"c1", "Design", 3}, {"c2", "Sales", 1}};

TEST(TeamPickerRulesTest, TheChoiceTheButtonAndTheTitlesForEachStartingPoint) {
  const LeaderboardGroup noClan = guild("g1", "Tea Club", kClans);
  const LeaderboardGroup inDesign = guild("g1", "Tea Club", kClans, "c1");
  const LeaderboardGroup gone = guild("g1", "Tea Club", kClans, "c9");
  const LeaderboardGroup empty = guild("g1", "Tea Club", std::vector<LeaderboardTeam>{});
  struct Case {
    const char* what;
    LeaderboardGroup group;
    std::optional<std::string> choice;
    bool working;
    std::optional<std::string> chosen;
    bool current;
    std::string title;
    bool enabled;
  };
  const std::vector<Case> cases = {
      {"no clan, nothing tapped", noClan, std::nullopt, false, std::nullopt, false, "Join clan", false},
      {"no clan, a clan tapped", noClan, "c2", false, "c2", false, "Join Sales", true},
      {"in a clan, nothing tapped", inDesign, std::nullopt, false, "c1", true, "You're on Design", false},
      {"in a clan, its own tapped", inDesign, "c1", false, "c1", true, "You're on Design", false},
      {"in a clan, another tapped", inDesign, "c2", false, "c2", false, "Switch to Sales", true},
      {"while joining", inDesign, "c2", true, "c2", false, "Joining\u2026", false},
      {"an own clan no longer listed", gone, std::nullopt, false, std::nullopt, false, "Join clan", false},
      {"no clans at all", empty, std::nullopt, false, std::nullopt, false, "Join clan", false},
      {"a tapped clan that is gone", noClan, "c7", false, std::nullopt, false, "Join clan", false},
  };
  for (const Case& c : cases) {
    const std::optional<LeaderboardTeam> chosen = chosenTeam(c.group, c.choice);
    EXPECT_EQ(chosen ? std::optional<std::string>(chosen->id) : std::nullopt, c.chosen) << c.what;
    EXPECT_EQ(choiceIsCurrent(c.group, c.choice), c.current) << c.what;
    EXPECT_EQ(joinTitle(c.group, c.choice, c.working), c.title) << c.what;
    EXPECT_EQ(canJoin(c.group, c.choice, c.working), c.enabled) << c.what;
  }
  EXPECT_EQ(pickerTitle(inDesign), "Switch clan");
  EXPECT_EQ(pickerClose(inDesign), "Cancel");
  for (const LeaderboardGroup& group : {noClan, gone}) {
    EXPECT_EQ(pickerTitle(group), "Pick your clan");
    EXPECT_EQ(pickerClose(group), "Not now");
  }
  EXPECT_EQ(pickerSubtitle(noClan),
            "Your score counts for one clan in Tea Club. Switch any time; your week comes with you.");
  LeaderboardGroup owned = noClan;
  owned.role = LeaderboardGroup::Role::owner;
  EXPECT_TRUE(offersNewTeam(owned));
  EXPECT_FALSE(offersNewTeam(noClan));
}

TEST(CreateTeamRulesTest, TheLineUnderTheNameAndTheButton) {
  const LeaderboardGroup withClans = guild("g1", "Tea Club", kClans);
  const LeaderboardGroup withoutClans = guild("g1", "Tea Club");
  struct Case {
    const char* what;
    std::string name;
    std::optional<std::string> error;
    groupPanel::FieldLine line;
    bool canCreate;
  };
  const std::vector<Case> cases = {
      {"empty", "", std::nullopt, {Kind::hint, "Already here: Design, Sales."}, false},
      {"spaces only", "   ", std::nullopt, {Kind::error, "Use at least 3 characters."}, false},
      {"33 characters", std::string(33, 'a'), std::nullopt, {Kind::error, "Use at most 32 characters."}, false},
      {"a leading dash", "-Ops", std::nullopt, {Kind::error, "Start with a letter or number."}, false},
      {"a good name", "Support", std::nullopt, {Kind::hint, "Already here: Design, Sales."}, true},
      {"the last failure", "Support", "Only the owner can do that.", {Kind::error, "Only the owner can do that."},
       true},
      {"a problem over the failure", "x", "Only the owner can do that.", {Kind::error, "Use at least 3 characters."},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(createLine(c.name, c.error, withClans), c.line) << c.what;
    EXPECT_EQ(canCreate(c.name, false), c.canCreate) << c.what;
  }
  EXPECT_EQ(createLine("", std::nullopt, withoutClans),
            (groupPanel::FieldLine{Kind::hint, "Members then see Pick your clan on the Tea Club board."}));
  EXPECT_FALSE(canCreate("Support", true));
  EXPECT_EQ(createButtonTitle(true), "Creating\u2026");
  EXPECT_EQ(createButtonTitle(false), "Create clan");
  EXPECT_EQ(createTitle("Tea Club"), "New clan in Tea Club");
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
