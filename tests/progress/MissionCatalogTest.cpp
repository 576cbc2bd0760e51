#include "progress/MissionCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Family = MissionCatalog::Family;
using Goal = Mission::Goal;

std::vector<std::string> pickedIDs(std::int64_t index) {
  std::vector<std::string> ids;
  for (const auto* entry : MissionCatalog::pick(index)) ids.emplace_back(entry->id);
  return ids;
}

TEST(MissionCatalog, TemplatesFormThreeFamiliesWithFiveFoldWeeklyTargets) {
  const auto templates = MissionCatalog::templates();
  ASSERT_EQ(templates.size(), 20u);
  std::map<Family, int> sizes;
  for (const auto& entry : templates) {
    ++sizes[entry.family];
    EXPECT_EQ(entry.weekly, 5 * entry.daily) << entry.id;
    EXPECT_EQ(entry.scalesDamage, entry.family == Family::damage) << entry.id;
    EXPECT_TRUE(MissionCatalog::legacyTargets(entry.id)) << entry.id;
  }
  EXPECT_EQ(sizes[Family::workload], 4);
  EXPECT_EQ(sizes[Family::typing], 11);
  EXPECT_EQ(sizes[Family::damage], 5);

  EXPECT_EQ(templates[3].id, "long-watch");
  EXPECT_EQ(templates[3].name, "The Long Watch");
  EXPECT_EQ(templates[3].goal, Goal::activeMinutes);
  EXPECT_EQ(templates[3].daily, 30);
  EXPECT_EQ(templates[19].id, "iron-chorus");
  EXPECT_EQ(templates[19].goal, Goal::consonantDamage);
  EXPECT_EQ(templates[19].weekly, 8000);
}

TEST(MissionCatalog, LegacyTargetsHoldTheEarlierBalance) {
  using Legacy = MissionCatalog::LegacyTargets;
  EXPECT_EQ(MissionCatalog::legacyTargets("steady-assault"), (Legacy{75000, 450000}));
  EXPECT_EQ(MissionCatalog::legacyTargets("long-watch"), (Legacy{360, 1800})) << "five-fold, not six";
  EXPECT_EQ(MissionCatalog::legacyTargets("vowel-oath"), (Legacy{15000, 100000}));
  EXPECT_EQ(MissionCatalog::legacyTargets("siege-breaker"), (Legacy{100000, 600000}));
  EXPECT_FALSE(MissionCatalog::legacyTargets("attacks"));
  EXPECT_FALSE(MissionCatalog::legacyTargets(""));
}

TEST(MissionCatalog, RotationTakesTheNonNegativeRemainderInEachFamily) {
  using IDs = std::vector<std::string>;
  EXPECT_EQ(pickedIDs(0), (IDs{"steady-assault", "letter-legion", "siege-breaker"}));
  EXPECT_EQ(pickedIDs(1000), (IDs{"steady-assault", "vowel-oath", "siege-breaker"}));
  EXPECT_EQ(pickedIDs(1), (IDs{"relentless", "vowel-volley", "titan-fall"}));
  EXPECT_EQ(pickedIDs(-1), (IDs{"long-watch", "vowel-oath", "iron-chorus"}));
  EXPECT_EQ(pickedIDs(738890), (IDs{"keyboard-crusade", "twin-blades", "siege-breaker"}));
  // The families cycle independently, with their own sizes 4, 11 and 5.
  EXPECT_EQ(pickedIDs(44), (IDs{"steady-assault", "letter-legion", "iron-chorus"}));
  EXPECT_EQ(pickedIDs(220), pickedIDs(0));
}

TEST(MissionCatalog, StoredIDsFindTheirTemplate) {
  struct Case {
    const char* missionID;
    const char* templateID;  // nullptr: none
  };
  const std::vector<Case> cases{
      {"d-1704258000-number-forge", "number-forge"},
      {"w-1704085200-vowel-oath", "vowel-oath"},
      {"d-978307200-attacks", "steady-assault"},
      {"w-978307200-letters", "letter-legion"},
      {"d-978307200-damage", "siege-breaker"},
      {"relentless", nullptr},  // the template id needs a "-" before it
      {"d-1-unrelentless", nullptr},
      {"d-1-mystery", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto* entry = MissionCatalog::templateForMissionID(c.missionID);
    if (c.templateID == nullptr) {
      EXPECT_EQ(entry, nullptr) << c.missionID;
    } else {
      ASSERT_NE(entry, nullptr) << c.missionID;
      EXPECT_EQ(entry->id, c.templateID) << c.missionID;
    }
  }
}

TEST(MissionTexts, ObjectivesShowTheTargetOrTheBalancedShare) {
  struct Case {
    Goal goal;
    std::int64_t target;
    const char* locale;
    const char* text;
  };
  const std::vector<Case> cases{
      {Goal::attacks, 3000, "en_US", "Land 3,000 attacks"},
      {Goal::attacks, 15000, "en_US", "Land 15K attacks"},
      {Goal::activeMinutes, 150, "en_US", "Fight through 150 active minutes"},
      {Goal::letterDamage, 21000, "en_US", "Deal 21K damage using A–Z keys"},
      {Goal::punctuation, 750, "en_US", "Land 750 punctuation or symbol attacks"},
      {Goal::balancedHands, 2400, "en_US", "Land 1,200 attacks with each hand"},
      {Goal::balancedHands, 2400, "de_DE", "Land 1.200 attacks with each hand"},
      {Goal::balancedVowels, 150, "en_US", "Use each vowel 30 times"},
      {Goal::balancedVowels, 7, "en_US", "Use each vowel 1 times"},
  };
  for (const Case& c : cases) {
    Mission mission;
    mission.goal = c.goal;
    mission.target = c.target;
    EXPECT_EQ(mission.objectiveText(c.locale), c.text);
  }
}

TEST(MissionTexts, HintsBelongToTheirGoals) {
  Mission mission;
  for (const Goal goal : {Goal::attacks, Goal::letterDamage, Goal::spaces, Goal::consonantDamage}) {
    mission.goal = goal;
    EXPECT_FALSE(mission.hint()) << goalName(goal);
  }
  mission.goal = Goal::activeMinutes;
  EXPECT_EQ(mission.hint(), "A minute counts after 60 accepted attacks; idle time doesn’t count.");
  mission.goal = Goal::balancedHands;
  EXPECT_EQ(mission.hint(), "Left: Q W E R T A S D F G Z X C V B · Right: Y U I O P H J K L N M");
  mission.goal = Goal::vowelDamage;
  EXPECT_EQ(mission.hint(), "Vowels: A E I O U.");
  mission.goal = Goal::homeRow;
  EXPECT_EQ(mission.hint(), "A S D F G H J K L");
}

TEST(MissionJson, GoalsAreStoredByCaseNameAndUnknownOnesFail) {
  Mission mission{"d-1-twin-blades", Goal::balancedHands, 2400, 6, "Twin Blades", 12, false};
  const auto text = encodeJsonText(mission);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            R"({"id":"d-1-twin-blades","goal":"balancedHands","target":2400,"reward":6,)"
            R"("name":"Twin Blades","progress":12,"claimed":false})");
  EXPECT_EQ(decodeJsonText<Mission>(*text).value(), mission);

  const auto withoutName = decodeJsonText<Mission>(
      R"({"id":"d-1-attacks","goal":"attacks","target":75000,"reward":5,"progress":0,"claimed":true})");
  ASSERT_TRUE(withoutName);
  EXPECT_FALSE(withoutName->name);
  EXPECT_EQ(encodeJsonText(*withoutName)->find("name"), std::string::npos);

  EXPECT_FALSE(decodeJsonText<Mission>(
      R"({"id":"x","goal":"sprints","target":1,"reward":5,"progress":0,"claimed":false})"));
  EXPECT_FALSE(decodeJsonText<Mission>(
      R"({"id":"x","goal":"Attacks","target":1,"reward":5,"progress":0,"claimed":false})"));
}

}  // namespace
}  // namespace tarnwick
